#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// An HTTP server on 127.0.0.1 for tests of code that talks to the network. It serves one
// connection at a time on a thread of its own: it reads the request (head, and the body its
// Content-Length announces), keeps it whole, and answers with one fixed reply (status line,
// headers and body as given), then closes the connection. A silent server reads the request and
// never answers; it holds the connection until the client gives up or the server ends.
class LoopbackServer {
public:
    struct Silent {};

    explicit LoopbackServer(std::string reply);
    explicit LoopbackServer(Silent);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>", and the same with a path after it.
    std::string base() const;
    std::string url(const std::string& path) const;

    // The requests received so far, in order.
    std::vector<std::string> requests() const;
    // The requests, once there are at least `count` of them or `patience` has passed.
    std::vector<std::string> waitForRequests(std::size_t count,
                                             std::chrono::seconds patience = std::chrono::seconds(30)) const;

    // A whole response with the given status and body; a Content-Type line when a type is given.
    static std::string reply(int status, const std::string& body, const std::string& contentType = "");
    // The first line of a request, and what follows its head.
    static std::string requestLine(const std::string& request);
    static std::string body(const std::string& request);

private:
    LoopbackServer(std::string reply, bool silent);
    void serve();
    std::string readRequest(int connection) const;
    void keepSilentUntilClosed(int connection) const;

    const std::string reply_;
    const bool silent_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable received_;
    std::vector<std::string> requests_;
    int connection_ = -1;  // the one being served, so that the end of the server can cut it
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace testsupport
