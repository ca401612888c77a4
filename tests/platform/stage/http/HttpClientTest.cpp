/*
 * Drives the HTTP client against small servers on the loopback address, so no test needs an
 * outside network. Each server sends a canned answer or stays silent, and the fixture's get()
 * sends one request, then steps engine frames until the callback has run or the wait is over. The
 * callback copies the response into a plain record that the test examines afterwards. The cases
 * cover delivery, error status, refusal, timeout, size limit and redirects.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/stage/http/HttpClient.h"
#include "platform/stage/http/HttpRequest.h"
#include "platform/stage/http/HttpResponse.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/support/LoopbackServer.h"

namespace stage {
namespace {

using testsupport::LoopbackServer;

// A port on the loopback address where nobody listens.
int closedPort() {
  // The address below keeps port 0, so bind picks a free port and getsockname reads back which
  // one. Closing the socket then leaves that port without a listener.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

// Holds copies of what the callback saw, so a test can read them after the response is gone. The
// defaults describe a callback that never ran, which is why tests check called before relying on
// the rest.
struct Received {
  bool called = false;
  bool onEngineThread = false;
  bool succeeded = false;
  long code = 0;
  std::string body;
  std::string error;
  std::string tag;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // The client is a single shared instance, so it is dropped after each test to keep its state out
  // of the next one. This runs before the fixture's members are destroyed, while the kit still
  // exists.
  void TearDown() override { HttpClient::destroyInstance(); }

  // Sends a GET and steps frames until its response arrives (at most about 10 s).
  Received get(const std::string& url, const std::vector<std::string>& headers = {}, int timeout = 0,
               size_t maxBytes = 0) {
    Received received;
    // The test body itself plays the engine thread: it is the one that steps the frames.
    const auto engineThread = std::this_thread::get_id();
    HttpRequest* request = HttpRequest::create();
    request->setRequestType(HttpRequest::Type::Get);
    request->setUrl(url);
    request->setTag("picture.png");
    request->setHeaders(headers);
    request->setTimeout(timeout);
    // 0, the default here, does not cut a reply short: tests that pass no limit still expect their
    // whole body.
    request->setMaxResponseBytes(maxBytes);
    // Captures the local record by reference and fills it while get() is still looping below.
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
      received.called = true;
      received.onEngineThread = std::this_thread::get_id() == engineThread;
      received.succeeded = response->isSucceed();
      received.code = response->getResponseCode();
      received.body = response->getResponseDataString();
      received.error = response->getErrorBuffer();
      received.tag = response->getHttpRequest()->getTag();
    });
    HttpClient::getInstance()->send(request);
    // The callback has to run on this thread, so waiting without stepping would never see it. The
    // sleep gives the transfer real time: 1000 frames of 10 ms make the limit of about 10 s.
    for (int frame = 0; frame < 1000 && !received.called; ++frame) {
      kit_.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return received;
  }

  StageTestKit kit_;
};

TEST_F(HttpClientTest, GetSendsTheHeaderLinesAndDeliversBodyAndCodeOnTheEngineThread) {
  // Content-Length counts the final newline too: ten characters of JSON and one line feed make 11.
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"Code\":0}\n");
  Received received = get(server.url("/qrev/verify?partner=vorga"),
                          {"INFO|Pixel 7|abc", "Content-Type: application/json; charset=utf-8"});
  ASSERT_TRUE(received.called);
  EXPECT_TRUE(received.onEngineThread);
  EXPECT_TRUE(received.succeeded);
  EXPECT_EQ(received.code, 200);
  EXPECT_EQ(received.body, "{\"Code\":0}\n");
  EXPECT_EQ(received.tag, "picture.png");
  const std::vector<std::string> requests = server.requests();
  ASSERT_FALSE(requests.empty());
  const std::string request = requests.back();
  // rfind with position 0 can match only at the very start, so this tests that the request line
  // comes first.
  EXPECT_EQ(request.rfind("GET /qrev/verify?partner=vorga HTTP/1.1\r\n", 0), 0u) << request;
  // A line without a colon goes out as a header with an empty value.
  EXPECT_NE(request.find("\r\nINFO|Pixel 7|abc:\r\n"), std::string::npos) << request;
  EXPECT_NE(request.find("\r\nContent-Type: application/json; charset=utf-8\r\n"), std::string::npos) << request;
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsBodyButIsNotASuccess) {
  // The transfer itself works here, so the case separates a finished exchange from a successful
  // one: the status decides, and the body is still delivered.
  LoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
  Received received = get(server.url("/missing.png"));
  ASSERT_TRUE(received.called);
  EXPECT_FALSE(received.succeeded);
  EXPECT_EQ(received.code, 404);
  EXPECT_EQ(received.body, "gone");
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailureWithAnErrorText) {
  Received received = get("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  ASSERT_TRUE(received.called);
  EXPECT_TRUE(received.onEngineThread);
  EXPECT_FALSE(received.succeeded);
  // No HTTP answer came back, so there is no status and the code stays 0.
  EXPECT_EQ(received.code, 0);
  EXPECT_FALSE(received.error.empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsInATimeoutFailure) {
  LoopbackServer server(LoopbackServer::Silent{});
  // The timeout must be well under the 10 s that get() waits, or the loop would give up before the
  // failure is reported.
  Received received = get(server.url("/slow"), {}, 1);
  ASSERT_TRUE(received.called);
  EXPECT_FALSE(received.succeeded);
  EXPECT_NE(received.error.find("timed out"), std::string::npos) << received.error;
}

TEST_F(HttpClientTest, AReplyLongerThanTheCallerTakesFailsAndKeepsNoBody) {
  LoopbackServer server(LoopbackServer::reply(200, std::string(5000, 'x')));
  // The limit is one byte below the 5000 byte body, so this checks the boundary from above; the
  // request after it, with a limit of exactly 5000, must pass.
  Received tooLong = get(server.url("/big.png"), {}, 0, 4999);
  ASSERT_TRUE(tooLong.called);
  EXPECT_FALSE(tooLong.succeeded);
  EXPECT_TRUE(tooLong.body.empty());
  EXPECT_NE(tooLong.error.find("longer than 4999"), std::string::npos) << tooLong.error;
  Received exact = get(server.url("/big.png"), {}, 0, 5000);
  EXPECT_TRUE(exact.succeeded);
  EXPECT_EQ(exact.body.size(), 5000u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToWebAddresses) {
  LoopbackServer target(LoopbackServer::reply(200, "moved here"));
  // The redirect names the second server by its full address, so the body can arrive only if the
  // client opens the new address.
  LoopbackServer toWeb("HTTP/1.1 302 Found\r\nLocation: " + target.url("/new") +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  Received followed = get(toWeb.url("/old"));
  EXPECT_TRUE(followed.succeeded);
  EXPECT_EQ(followed.body, "moved here");

  // libcurl would follow ftp by itself; the client refuses before any connection is tried.
  LoopbackServer toFtp("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1:" + std::to_string(closedPort()) +
                       "/x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  Received refused = get(toFtp.url("/old"));
  ASSERT_TRUE(refused.called);
  EXPECT_FALSE(refused.succeeded);
  // The text must name the scheme, which tells a refused redirect from some other failure.
  EXPECT_NE(refused.error.find("ftp"), std::string::npos) << refused.error;
}

TEST_F(HttpClientTest, AnEndlessChainOfRedirectsFailsAfterAFewHops) {
  // A relative address: every answer sends the client back to the same server.
  LoopbackServer loop("HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  Received looped = get(loop.url("/again"));
  ASSERT_TRUE(looped.called);
  EXPECT_FALSE(looped.succeeded);
  // The first request is not a redirect, so the server sees one more than the limit: a limit of 5
  // would give 6 requests.
  EXPECT_EQ(loop.requests().size(), size_t(HttpClient::MaxRedirects) + 1);
}

}  // namespace
}  // namespace stage
