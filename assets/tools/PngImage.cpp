/*
 * Loads and saves PNG files through libpng's simplified interface and gives access to single
 * pixels. The pixels lie in one block of four bytes each without gaps between rows, and reading,
 * writing and index all rely on that.
 */
#include "assets/tools/PngImage.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace assets {

// A new picture is fully transparent black. The cast makes the product a size_t, so a large
// picture does not overflow int.
PngImage::PngImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

PngImage PngImage::read(const std::string& path) {
    png_image image;
    // libpng requires the structure to be zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error(path + ": " + image.message);
    }
    // Asks for conversion to 8-bit RGBA whatever the file holds, which fits the four bytes per
    // pixel of the buffer.
    image.format = PNG_FORMAT_RGBA;
    PngImage result(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows packed without padding, as index expects.
    if (!png_image_finish_read(&image, nullptr, result.pixels_.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error(path + ": " + message);
    }
    return result;
}

void PngImage::write(const std::string& path) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + image.message);
    }
}

// The coordinates are not checked and must lie inside the picture. Bytes 0x12, 0x34, 0x56, 0x78
// give 0x12345678 on any byte order.
std::uint32_t PngImage::pixel(int x, int y) const {
    const std::uint8_t* p = &pixels_[index(x, y)];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PngImage::setPixel(int x, int y, std::uint32_t rgba) {
    std::uint8_t* p = &pixels_[index(x, y)];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

}  // namespace assets
