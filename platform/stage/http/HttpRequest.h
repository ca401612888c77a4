#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Type { Get, Post, Put, Delete, Unknown };
  using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

  static HttpRequest* create();

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  // Seconds the whole transfer may take; 0 leaves it to the client's read timeout.
  void setTimeout(int seconds) { timeout_ = seconds; }
  int getTimeout() const { return timeout_; }
  // Whole header lines, such as "Content-Type: application/json".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  // The most body bytes the caller takes; a longer reply fails without being kept whole in
  // memory. 0 takes any length.
  void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
  size_t getMaxResponseBytes() const { return maxResponseBytes_; }
  void setRequestData(const char* data, size_t length) { data_.assign(data, data + length); }
  const std::vector<char>& getRequestData() const { return data_; }
  void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
  const ResponseCallback& getResponseCallback() const { return callback_; }

 private:
  Type type_ = Type::Unknown;
  std::string url_;
  std::string tag_;
  int timeout_ = 0;
  size_t maxResponseBytes_ = 0;
  std::vector<std::string> headers_;
  std::vector<char> data_;
  ResponseCallback callback_;
};

}  // namespace stage
