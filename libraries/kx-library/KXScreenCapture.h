#pragma once

#include <functional>

#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Sprite.h"

namespace kx {

/// After the next frame is drawn, calls the callback with its pixels (top row first). Does
/// nothing while a capture is pending or when the view cannot be read.
void captureScreenInPixels(std::function<void(stage::Image*)> callback);

/// Draws the running scene into a picture of the window size times the scale (autoreleased);
/// null without a GL context or a running scene.
stage::Image* captureScreenInPoints(float scale);

/// The capture above, blurred with a tent kernel of the radius (in points) `passes` times, as
/// a sprite; null when nothing could be captured.
stage::Sprite* captureBlurredScreenInPoints(float scale, float radius, int passes);

/// A sprite of the image, after the modifier (when given) has changed the image.
stage::Sprite* createSpriteFromImage(stage::Image* image, const std::function<void(stage::Image*)>& modifier = {});

namespace image {
/// Blurs the image's pixels in place (see the forms on raw pixels).
void tentBlur1D(stage::Image* image, int radius, int passes);
} // namespace image

} // namespace kx
