/*
 * Gets the screen as an image in two ways and can turn an image into a sprite. The pixel capture
 * waits for the view to deliver the next frame, while the point capture draws the running scene
 * again into a render texture at once. The blurred capture chains the second way with the blur and
 * the sprite conversion, and gives up with null as soon as a step yields nothing.
 */
#include "libraries/kx-library/KXScreenCapture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXImageBlur.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/RenderTexture.h"
#include "platform/stage/gl/Texture2D.h"

namespace kx {
namespace {

// True from an accepted request until its frame arrives; one flag for all callers, so a second
// request in that time is dropped and its callback never runs.
bool capturePending = false;

} // namespace

void captureScreenInPixels(std::function<void(stage::Image*)> callback) {
    if (capturePending) {
        return;
    }
    // The engine's view reads the frame just before it is shown; after that the frame buffer
    // no longer holds it.
    auto* view = dynamic_cast<stage::GLView*>(stage::Director::getInstance()->getView());
    // Also covers a view of another type, for which the cast gives null. Leaving before the flag
    // is set keeps later requests possible.
    if (view == nullptr) {
        return;
    }
    capturePending = true;
    view->captureNextFrame([callback = std::move(callback)](stage::Image* image) {
        // Cleared before the callback, so that the callback can itself ask for another capture.
        capturePending = false;
        callback(image);
    });
}

stage::Image* captureScreenInPoints(float scale) {
    stage::Director* director = stage::Director::getInstance();
    stage::Scene* scene = director->getRunningScene();
    if (scene == nullptr || director->getRenderer() == nullptr) {
        return nullptr;
    }
    const stage::Size window = director->getWinSize();
    // Each side is rounded to the nearest whole number, halves upwards: a 375 by 667 window at
    // scale 0.5 gives 188 by 334.
    stage::RefPtr<stage::RenderTexture> target = stage::RenderTexture::create(
        static_cast<int>(std::lround(window.width * scale)), static_cast<int>(std::lround(window.height * scale)));
    if (!target) {
        return nullptr;
    }
    target->setKeepMatrix(true);
    target->begin();
    scene->visit(*director->getRenderer(), stage::Mat4::identity(), 0);
    target->end();
    return target->newImage();
}

stage::Sprite* captureBlurredScreenInPoints(float scale, float radius, int passes) {
    stage::Image* image = captureScreenInPoints(scale);
    if (image == nullptr) {
        return nullptr;
    }
    // The blur counts in pixels: a radius of 4 points at a content scale factor of 2 becomes 8.
    const float pixelRadius = radius * stage::Director::getInstance()->getContentScaleFactor();
    image::tentBlur1D(image, static_cast<int>(std::lround(pixelRadius)), passes);
    return createSpriteFromImage(image);
}

stage::Sprite* createSpriteFromImage(stage::Image* image, const std::function<void(stage::Image*)>& modifier) {
    if (image == nullptr) {
        return nullptr;
    }
    // The modifier must run before the upload, since the texture is filled from the image as it is
    // at that moment.
    if (modifier) {
        modifier(image);
    }
    stage::RefPtr<stage::Texture2D> texture = stage::Texture2D::create();
    if (!texture->initWithImage(image)) {
        return nullptr;
    }
    return stage::Sprite::createWithTexture(texture.get());
}

namespace image {

void tentBlur1D(stage::Image* image, int radius, int passes) {
    if (image == nullptr || image->isEmpty()) {
        return;
    }
    const int width = image->getWidth();
    const int height = image->getHeight();
    // The raw form works on 32-bit pixels, so the bytes are copied out and back. The image must
    // hold four bytes per pixel: 100 by 50 makes 5000 pixels and 20000 bytes each way.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels.data(), image->getData(), pixels.size() * sizeof(std::uint32_t));
    tentBlur1D(pixels.data(), width, height, radius, passes);
    std::memcpy(image->getData(), pixels.data(), pixels.size() * sizeof(std::uint32_t));
}

} // namespace image

} // namespace kx
