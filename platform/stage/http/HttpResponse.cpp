/*
 * Retains the request for the response's whole life, so a kept response can still reach it.
 */
#include "platform/stage/http/HttpResponse.h"

#include "platform/stage/http/HttpRequest.h"

namespace stage {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  if (request_ != nullptr) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_ != nullptr) request_->release();
}

}  // namespace stage
