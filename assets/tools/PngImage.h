#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// An RGBA picture with 8 bits per channel, rows from the top.
class PngImage {
public:
    PngImage() = default;
    PngImage(int width, int height);

    static PngImage read(const std::string& path);  // throws std::runtime_error
    void write(const std::string& path) const;      // throws std::runtime_error

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
    void setPixel(int x, int y, std::uint32_t rgba);
    std::uint8_t alpha(int x, int y) const { return pixels_[index(x, y) + 3]; }

    const std::vector<std::uint8_t>& bytes() const { return pixels_; }

private:
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assets
