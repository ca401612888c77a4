#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/stage/gl/Texture2D.h"

namespace kx {

/// Calls back with the texture of the picture at the URL, kept in the engine's texture cache
/// under the URL: at once when it is there already, otherwise after a GET on the engine thread.
/// A reply that failed, is not 200, is shorter than 3 bytes or longer than `MaxPictureBytes`, is a
/// GIF or is no picture gives null.
constexpr std::size_t MaxPictureBytes = 2 * 1024 * 1024;

void downloadImage(const std::string& url, std::function<void(stage::Texture2D*)> callback);

} // namespace kx
