#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace stage {

class HttpRequest;
class HttpResponse;

// The engine's HTTP client: requests are performed one after another by libcurl on a
// worker thread; each response reaches its request's callback on the engine thread, at
// the start of a later frame.
class HttpClient {
 public:
  // A chain of redirects longer than this fails the request.
  static constexpr long MaxRedirects = 5;

  static HttpClient* getInstance();
  static void destroyInstance();

  // The client keeps the request until its response has been handed over.
  void send(HttpRequest* request);
  void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
  int getTimeoutForConnect() const { return connectTimeout_; }
  void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
  int getTimeoutForRead() const { return readTimeout_; }

 private:
  HttpClient();
  ~HttpClient();

  void work();
  void performAndDeliver(HttpRequest* request);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<HttpRequest*> queue_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connectTimeout_{30};
  std::atomic<int> readTimeout_{60};
  std::thread worker_;
};

}  // namespace stage
