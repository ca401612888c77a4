// Any bytes as a picture: decoding never crashes, never throws and never takes more memory than
// the size bound allows; a picture that decodes has the size it says and its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/stage/gl/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stage::Image image;
    if (!image.initWithImageData(data, size)) {
        return 0;
    }
    const auto width = unsigned(image.getWidth()), height = unsigned(image.getHeight());
    if (width == 0 || height == 0 || width > stage::Image::MaxSide || height > stage::Image::MaxSide ||
        image.getDataLength() != std::size_t(width) * height * 4) {
        std::abort();
    }
    return 0;
}
