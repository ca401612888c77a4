#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "libraries/kx-library/KXImageDownload.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/TextureCache.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

/// Answers every connection on 127.0.0.1 with one fixed reply.
class OneReplyServer {
public:
    explicit OneReplyServer(std::string reply) : reply_(std::move(reply)) {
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
    ~OneReplyServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            std::string request;
            char buffer[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
                if (count <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(count));
            }
            ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string reply(int code, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string pngOf2x2() {
    const std::vector<unsigned char> rgba(2 * 2 * 4, 200);
    const std::vector<unsigned char> png = stage::Image::encodePng(rgba.data(), 2, 2);
    return std::string(png.begin(), png.end());
}

class ImageDownload : public ::testing::Test {
protected:
    ~ImageDownload() override {
        stage::HttpClient::destroyInstance();
        stage::TextureCache::getInstance()->removeAllTextures();
    }

    /// Steps frames until the callback has run (the reply comes from another thread).
    stage::Texture2D* download(const std::string& url) {
        bool called = false;
        stage::Texture2D* received = nullptr;
        kx::downloadImage(url, [&](stage::Texture2D* texture) {
            called = true;
            received = texture;
        });
        for (int frame = 0; frame < 1000 && !called; ++frame) {
            kit.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(called) << url;
        return received;
    }

    stage::StageTestKit kit;
};

TEST_F(ImageDownload, APictureIsCachedUnderItsUrlAndThenGivenAtOnce) {
    OneReplyServer server(reply(200, pngOf2x2()));
    const std::string url = server.url("/event.png");
    stage::Texture2D* texture = download(url);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(stage::TextureCache::getInstance()->getTextureForKey(url), texture);

    stage::Texture2D* again = nullptr;
    kx::downloadImage(url, [&](stage::Texture2D* cached) { again = cached; });
    EXPECT_EQ(again, texture) << "from the cache, without a frame";
}

TEST_F(ImageDownload, RepliesThatAreNoPictureGiveNull) {
    for (const std::string& answer : {reply(404, pngOf2x2()), reply(200, "GIF89a-and-more"), reply(200, "ab"),
                                      reply(200, "not a picture at all")}) {
        OneReplyServer server(answer);
        EXPECT_EQ(download(server.url("/x.png")), nullptr) << answer.substr(0, 20);
    }
}

} // namespace
