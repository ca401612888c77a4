#pragma once

#include <string>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

class HttpRequest;

// What came back for one request. Made on the HTTP worker, handed to the request's
// callback on the engine thread.
class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeeded_; }
  long getResponseCode() const { return code_; }
  std::vector<char>* getResponseData() { return &body_; }
  std::string getResponseDataString() const { return std::string(body_.begin(), body_.end()); }
  std::vector<char>* getResponseHeader() { return &header_; }
  const char* getErrorBuffer() const { return error_.c_str(); }

  void setSucceed(bool succeeded) { succeeded_ = succeeded; }
  void setResponseCode(long code) { code_ = code; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  HttpRequest* request_;
  bool succeeded_ = false;
  long code_ = 0;
  std::vector<char> body_;
  std::vector<char> header_;
  std::string error_;
};

}  // namespace stage
