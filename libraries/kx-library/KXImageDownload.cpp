/*
 * Fetches a picture as a texture, from the texture cache or over HTTP. A reply is checked and
 * decoded in the response callback, and the image is then handed to the engine thread, where the
 * texture is made and the caller is told. Failures at any of these steps reach the caller as a
 * null texture.
 */
#include "libraries/kx-library/KXImageDownload.h"

#include <cstring>
#include <utility>

#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/TextureCache.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/http/HttpRequest.h"
#include "platform/stage/http/HttpResponse.h"

namespace kx {
namespace {

bool isAccepted(stage::HttpResponse* response) {
    if (response == nullptr || !response->isSucceed() || response->getResponseCode() != 200) {
        return false;
    }
    const std::vector<char>& body = *response->getResponseData();
    // The size test comes first, so that the comparison never reads past a shorter body.
    return body.size() >= 3 && std::memcmp(body.data(), "GIF", 3) != 0;
}

stage::RefPtr<stage::Image> decode(stage::HttpResponse* response) {
    const std::vector<char>& body = *response->getResponseData();
    stage::RefPtr<stage::Image> image = stage::Image::create();
    if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        return {};
    }
    return image;
}

} // namespace

void downloadImage(const std::string& url, std::function<void(stage::Texture2D*)> callback) {
    // On a cache hit the callback runs before this function returns, so callers must be ready for
    // that.
    if (stage::Texture2D* cached = stage::TextureCache::getInstance()->getTextureForKey(url)) {
        callback(cached);
        return;
    }
    stage::HttpRequest* request = stage::HttpRequest::create();
    request->setRequestType(stage::HttpRequest::Type::Get);
    request->setUrl(url);
    request->setMaxResponseBytes(MaxPictureBytes);
    request->setResponseCallback(
        [url, callback = std::move(callback)](stage::HttpClient*, stage::HttpResponse* response) {
            // Decoding happens only for an accepted reply; otherwise the empty pointer travels on,
            // so the callback still runs once.
            stage::RefPtr<stage::Image> image = isAccepted(response) ? decode(response) : stage::RefPtr<stage::Image>();
            stage::Director::getInstance()->getScheduler()->runOnEngineThread([url, callback, image] {
                stage::Texture2D* texture =
                    image ? stage::TextureCache::getInstance()->addImage(image.get(), url) : nullptr;
                callback(texture);
            });
        });
    stage::HttpClient::getInstance()->send(request);
}

} // namespace kx
