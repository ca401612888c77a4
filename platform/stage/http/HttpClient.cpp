/*
 * Carries requests from the caller to one worker thread and the results back. send() retains a
 * request and queues it under mutex_; work() takes it off, and performAndDeliver() runs the
 * transfer with the lock free and collects the result in an Outcome. A function posted to the
 * scheduler then builds the response, calls the callback and gives back the reference from send().
 * The worker reads the request without a lock, so it must not be changed between send() and its
 * callback. Destroying the client aborts the transfer in progress and drops what is still queued.
 */
#include "platform/stage/http/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/stage/Director.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/http/HttpRequest.h"
#include "platform/stage/http/HttpResponse.h"

namespace stage {
namespace {

HttpClient* instance = nullptr;

// What the worker learns of one request; turned into an HttpResponse on the engine
// thread, since reference counts are only touched there.
struct Outcome {
  bool succeeded = false;
  long code = 0;
  std::vector<char> body;
  size_t maxBodyBytes = 0;
  bool bodyTooLong = false;
  std::vector<char> header;
  std::string error;
};

size_t appendBytes(char* data, size_t size, size_t count, void* target) {
  auto* bytes = static_cast<std::vector<char>*>(target);
  bytes->insert(bytes->end(), data, data + size * count);
  return size * count;
}

// Returning less than offered makes libcurl end the transfer with a write error.
size_t appendBodyBytes(char* data, size_t size, size_t count, void* target) {
  auto* outcome = static_cast<Outcome*>(target);
  // With a limit of 100 and 90 bytes held, 10 more are taken but 20 more are refused. A limit of 0
  // switches the check off.
  if (outcome->maxBodyBytes != 0 && outcome->body.size() + size * count > outcome->maxBodyBytes) {
    outcome->bodyTooLong = true;
    return 0;
  }
  return appendBytes(data, size, count, &outcome->body);
}

// Only http and https are ever spoken, and a redirect never leaves https for plain http, so the
// scheme that the caller checked on its address holds for every hop.
const char* redirectProtocolsFor(const std::string& url) {
  return url.rfind("https://", 0) == 0 ? "https" : "http,https";
}

// libcurl drops a line without a colon; it sends "line;" as the line with an empty value, so
// every line the caller gives reaches the server.
std::string headerLine(const std::string& line) { return line.find(':') == std::string::npos ? line + ";" : line; }

// Ends a transfer in progress when the client is being destroyed.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void initializeCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  if (instance == nullptr) instance = new HttpClient();
  return instance;
}

void HttpClient::destroyInstance() {
  delete instance;
  instance = nullptr;
}

HttpClient::HttpClient() {
  initializeCurlOnce();  // before the worker thread exists
  worker_ = std::thread([this] { work(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot test its wait condition just before the change and
    // then sleep through the notification.
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  // The worker has ended, so the queue needs no lock. These requests were not started and their
  // callbacks are not called.
  for (HttpRequest* request : queue_) request->release();
}

void HttpClient::send(HttpRequest* request) {
  if (request == nullptr) return;
  request->retain();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
  }
  wake_.notify_one();
}

void HttpClient::work() {
  for (;;) {
    HttpRequest* request = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = queue_.front();
      queue_.pop_front();
    }
    performAndDeliver(request);
  }
}

void HttpClient::performAndDeliver(HttpRequest* request) {
  auto outcome = std::make_shared<Outcome>();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    outcome->error = "cannot start a transfer";
  } else {
    // Cleared first, because an empty buffer later means that libcurl gave no text of its own.
    char error[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : request->getHeaders())
      headers = curl_slist_append(headers, headerLine(line).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request->getUrl().c_str());
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(connectTimeout_));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT,
                     long(request->getTimeout() > 0 ? request->getTimeout() : readTimeout_.load()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(request->getUrl()));
    // libcurl calls the progress function only with NOPROGRESS off; without it the destructor
    // would wait in join() until the transfer ended or timed out.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    outcome->maxBodyBytes = request->getMaxResponseBytes();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBodyBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, outcome.get());
    // The header lines of every hop are collected, so after a redirect this holds more than one
    // reply's headers.
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &outcome->header);
    switch (request->getRequestType()) {
      case HttpRequest::Type::Post:
      case HttpRequest::Type::Put:
        // libcurl does not copy these bytes; the reference taken in send() keeps them valid. The
        // size is set because the data may hold zero bytes and has no terminator.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request->getRequestData().data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request->getRequestData().size()));
        if (request->getRequestType() == HttpRequest::Type::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
      case HttpRequest::Type::Delete:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
      default:
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        break;
    }
    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome->code);
    // Checked before the result, which is just a write error in this case; the flag gives the
    // caller the real reason.
    if (outcome->bodyTooLong) {
      outcome->body.clear();
      outcome->error = "reply longer than " + std::to_string(outcome->maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
      outcome->error = error[0] != 0 ? error : curl_easy_strerror(result);
    } else {
      // A reply such as 404 counts as failed, but its body is kept for the callback.
      outcome->succeeded = outcome->code >= 200 && outcome->code < 300;
      if (!outcome->succeeded) outcome->error = "HTTP status " + std::to_string(outcome->code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
  }
  Director::getInstance()->getScheduler()->runOnEngineThread([request, outcome] {
    // The new response starts with one reference, which is given back after the callback; a
    // callback that wants to keep the response must retain it.
    auto* response = new HttpResponse(request);
    response->setSucceed(outcome->succeeded);
    response->setResponseCode(outcome->code);
    response->setErrorBuffer(outcome->error);
    *response->getResponseData() = std::move(outcome->body);
    *response->getResponseHeader() = std::move(outcome->header);
    if (const auto& callback = request->getResponseCallback()) callback(instance, response);
    response->release();
    request->release();
  });
}

}  // namespace stage
