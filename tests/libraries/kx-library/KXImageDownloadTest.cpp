/*
 * Fetches pictures from an HTTP server on the loopback interface and checks what the callback of
 * downloadImage receives: a texture cached under its URL, or null when the reply is refused.
 * Replies arrive on another thread and are delivered as frames are stepped, so the tests go
 * through the download helper.
 */
#include <gtest/gtest.h>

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
#include "tests/support/LoopbackServer.h"

namespace {

using testsupport::LoopbackServer;

std::string pngOf2x2() {
    const std::vector<unsigned char> rgba(2 * 2 * 4, 200);
    const std::vector<unsigned char> png = stage::Image::encodePng(rgba.data(), 2, 2);
    // Built from a range and not from a C string, because PNG data contains zero bytes that would
    // cut it short.
    return std::string(png.begin(), png.end());
}

class ImageDownload : public ::testing::Test {
protected:
    // The client and the cached textures go while the kit still lives. An emptied cache also keeps
    // one test's picture from answering the next.
    ~ImageDownload() override {
        stage::HttpClient::destroyInstance();
        stage::TextureCache::getInstance()->removeAllTextures();
    }

    /// Steps frames until the callback has run (the reply comes from another thread).
    stage::Texture2D* download(const std::string& url) {
        // Kept apart from the texture, since null is a valid answer and cannot mean that nothing
        // has come yet.
        bool called = false;
        stage::Texture2D* received = nullptr;
        kx::downloadImage(url, [&](stage::Texture2D* texture) {
            called = true;
            received = texture;
        });
        // Gives up after 1000 frames, at least 5 seconds of sleep, so a lost reply fails the test
        // instead of hanging it.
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
    LoopbackServer server(LoopbackServer::reply(200, pngOf2x2()));
    const std::string url = server.url("/event.png");
    stage::Texture2D* texture = download(url);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(stage::TextureCache::getInstance()->getTextureForKey(url), texture);

    stage::Texture2D* again = nullptr;
    // No frame is stepped after this, so the callback has to run inside the call itself.
    kx::downloadImage(url, [&](stage::Texture2D* cached) { again = cached; });
    EXPECT_EQ(again, texture) << "from the cache, without a frame";
}

TEST_F(ImageDownload, RepliesThatAreNoPictureGiveNull) {
    // The 404 carries a real picture, so there the status alone decides. The others have status
    // 200 and fail by their content, one of them with only two bytes.
    for (const std::string& answer :
         {LoopbackServer::reply(404, pngOf2x2()), LoopbackServer::reply(200, "GIF89a-and-more"),
          LoopbackServer::reply(200, "ab"), LoopbackServer::reply(200, "not a picture at all")}) {
        LoopbackServer server(answer);
        EXPECT_EQ(download(server.url("/x.png")), nullptr) << answer.substr(0, 20);
    }
}

TEST_F(ImageDownload, APictureLongerThanTheCapGivesNull) {
    // A real picture padded past the cap: only the length decides.
    LoopbackServer server(LoopbackServer::reply(200, pngOf2x2() + std::string(kx::MaxPictureBytes, '\0')));
    EXPECT_EQ(download(server.url("/huge.png")), nullptr);
}

} // namespace
