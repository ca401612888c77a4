/*
 * Creates requests that belong to the autorelease pool until someone retains them.
 */
#include "platform/stage/http/HttpRequest.h"

namespace stage {

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

}  // namespace stage
