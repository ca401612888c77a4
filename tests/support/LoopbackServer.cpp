/*
 * Runs a small HTTP server on the loopback interface for tests, giving one fixed reply or staying
 * silent. A background thread accepts one connection at a time, reads the request, records it and
 * then answers. The mutex guards the recorded requests, the stop flag and the current connection,
 * which the test thread and the server thread share. The destructor shuts the sockets down to wake
 * the thread, and joins it before the listener is closed.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace testsupport {
namespace {

constexpr const char* HeadEnd = "\r\n\r\n";

// How many body bytes the head announces (none when it names no length).
std::size_t announcedLength(const std::string& head) {
    // The leading line break ties the name to the start of a header line.
    const std::string field = "\r\nContent-Length: ";
    const std::size_t at = head.find(field);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + field.size()));
}

void sendAll(int connection, const std::string& text) {
    ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply) : LoopbackServer(std::move(reply), false) {}

LoopbackServer::LoopbackServer(Silent) : LoopbackServer("", true) {}

LoopbackServer::LoopbackServer(std::string reply, bool silent) : reply_(std::move(reply)), silent_(silent) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays zero, so the system picks a free one; getsockname below reads back which, and
    // tests can run side by side.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 8);
    // Started last, because serve needs the listening socket.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // serve checks the flag and publishes its connection under the same lock. So a connection
        // is either seen and shut down here, or its thread sees the flag and leaves.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (connection_ >= 0) {
            ::shutdown(connection_, SHUT_RDWR);
        }
    }
    ::shutdown(listener_, SHUT_RDWR);
    // Closing waits for the join, so the thread cannot call accept on a descriptor number that has
    // been reused.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::url(const std::string& path) const { return base() + path; }

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::waitForRequests(std::size_t count, std::chrono::seconds patience) const {
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so requests that came earlier count. On timeout the
    // shorter list is returned, and the caller has to look at its size.
    received_.wait_for(lock, patience, [&] { return requests_.size() >= count; });
    return requests_;
}

std::string LoopbackServer::reply(int status, const std::string& body, const std::string& contentType) {
    const std::string typeLine = contentType.empty() ? "" : "Content-Type: " + contentType + "\r\n";
    // The length counts bytes of the body, and the close header matches serve, which ends each
    // connection after one reply.
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + typeLine +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string LoopbackServer::requestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

std::string LoopbackServer::body(const std::string& request) {
    const std::size_t headEnd = request.find(HeadEnd);
    // The 4 skips the blank line's "\r\n\r\n"; a request without it has an empty body.
    return headEnd == std::string::npos ? "" : request.substr(headEnd + 4);
}

void LoopbackServer::serve() {
    for (;;) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(connection);
                return;
            }
            connection_ = connection;
        }
        std::string request = readRequest(connection);
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        // The request is recorded and announced before the reply goes out, so a client that has
        // its answer finds its request in the list.
        received_.notify_all();
        if (silent_) {
            keepSilentUntilClosed(connection);
        } else {
            sendAll(connection, reply_);
        }
        // Reset and close happen under one lock, so the destructor cannot shut down a descriptor
        // that is already closed.
        const std::lock_guard lock(mutex_);
        connection_ = -1;
        ::close(connection);
    }
}

std::string LoopbackServer::readRequest(int connection) const {
    std::string request;
    char buffer[4096];
    bool continued = false;
    for (;;) {
        const std::size_t headEnd = request.find(HeadEnd);
        if (headEnd != std::string::npos) {
            // The 2 keeps the line break of the last header, so the search for the Expect line
            // also matches when it comes last.
            const std::string head = request.substr(0, headEnd + 2);
            // Complete means head, blank line and announced body: with headEnd 60 and a length of
            // 10, that is 74 bytes.
            if (request.size() >= headEnd + 4 + announcedLength(head)) {
                return request;
            }
            // A client that asks leave to send a large body waits for it.
            if (!continued && head.find("\r\nExpect: 100-continue\r\n") != std::string::npos) {
                sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
                // Leave is given once, though the loop passes here again with each piece of the
                // body.
                continued = true;
            }
        }
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            // On a closed connection or an error, what has arrived so far counts as the request.
            return request;
        }
        request.append(buffer, static_cast<std::size_t>(count));
    }
}

void LoopbackServer::keepSilentUntilClosed(int connection) const {
    char buffer[4096];
    // Input is read and dropped until the client closes or the destructor shuts the connection
    // down, either of which ends recv.
    while (::recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
}

}  // namespace testsupport
