#pragma once

#include "assets/tools/PngImage.h"

#include <string>

namespace assets {

// Whole pictures named ".jpg". JPEG has no alpha: a picture is flattened onto
// black first, so it should be drawn opaque.
void writeJpeg(const PngImage& image, const std::string& path, int quality = 90);  // throws std::runtime_error
PngImage readJpeg(const std::string& path);                                       // throws std::runtime_error

}  // namespace assets
