#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

// Decoded picture in straight (not premultiplied) RGBA8888, top row first.
class Image : public Ref {
 public:
  // Larger pictures are refused before any pixel memory is taken: a few bytes of header must
  // not be able to ask for gigabytes.
  static constexpr unsigned MaxSide = 4096;

  Image() = default;
  static Image* create();

  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const unsigned char* data, size_t length);
  bool initWithRawData(const unsigned char* rgba, int width, int height);
  bool saveToFile(const std::string& path) const;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const unsigned char* getData() const { return pixels_.data(); }
  unsigned char* getData() { return pixels_.data(); }
  size_t getDataLength() const { return pixels_.size(); }
  bool isEmpty() const { return pixels_.empty(); }

  // RGBA of one pixel, (0, 0) being the top-left corner.
  uint32_t pixelAt(int x, int y) const;

  static std::vector<unsigned char> encodePng(const unsigned char* rgba, int width, int height);

 private:
  bool decodePng(const unsigned char* data, size_t length);
  bool decodeJpeg(const unsigned char* data, size_t length);

  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> pixels_;
};

}  // namespace stage
