#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/plugin/AnalyticsGoogle.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage::plugin {
namespace {

// An HTTP server on 127.0.0.1 that answers 200 to each request and keeps the
// request line and body of each.
class CollectServer {
public:
    CollectServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    ~CollectServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // The requests received, once there are that many (or the server gave up waiting).
    std::vector<std::string> waitForRequests(std::size_t count) {
        std::unique_lock lock(mutex_);
        received_.wait_for(lock, std::chrono::seconds(30), [&] { return requests_.size() >= count; });
        return requests_;
    }

private:
    void serve() {
        for (int connection; (connection = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(connection)) {
            std::string request = readRequest(connection);
            {
                const std::lock_guard lock(mutex_);
                requests_.push_back(request.substr(0, request.find("\r\n")) + " " +
                                    request.substr(request.find("\r\n\r\n") + 4));
            }
            received_.notify_all();
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    static std::string readRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (true) {
            const std::size_t headerEnd = request.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const std::size_t lengthAt = request.find("Content-Length: ");
                const std::size_t length =
                    lengthAt == std::string::npos ? 0 : std::stoul(request.substr(lengthAt + 16));
                if (request.size() >= headerEnd + 4 + length) {
                    return request;
                }
            }
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return request;
            }
            request.append(buffer, static_cast<std::size_t>(count));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable received_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

TEST(AnalyticsGoogleHttpTest, PostsEachHitThroughTheEnginesHttpClient) {
    CollectServer server;
    StageTestKit kit;
    AnalyticsGoogleSettings settings;
    settings.endpoint = server.url();
    settings.clientId = "desk";
    settings.post = AnalyticsGoogleSettings::engineHttpPost();
    AnalyticsGoogle analytics(settings);
    analytics.callFuncWithParam("configureTracker", {PluginParam("UA-9")});
    analytics.callFuncWithParam("sendHit", {PluginParam(PluginParam::StringMap{{"&t", "screenview"}})});
    analytics.callFuncWithParam("sendHit", {PluginParam(PluginParam::StringMap{{"&t", "event"}, {"&ev", "3"}})});

    EXPECT_EQ(server.waitForRequests(2), (std::vector<std::string>{"POST /collect HTTP/1.1 v=1&cid=desk&t=screenview&tid=UA-9",
                                                           "POST /collect HTTP/1.1 v=1&cid=desk&ev=3&t=event&tid=UA-9"}));
    HttpClient::destroyInstance(); // its worker is done: every response waits for the engine thread
    kit.step(2);
}

} // namespace
} // namespace stage::plugin
