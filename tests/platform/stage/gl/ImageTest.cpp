/*
 * Checks that Image decodes PNG and JPEG data to RGBA rows from the top, and that it refuses bad
 * input and stays empty. Pictures are encoded in memory, by Image itself for PNG and by libjpeg
 * for JPEG. The two "claiming" helpers then patch the size fields of a valid small file, so that
 * only the claimed size is wrong.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <zlib.h>

#include "platform/stage/gl/Image.h"

namespace stage {
namespace {

// Each pixel differs from its neighbours and carries its coordinates in green and blue, so swapped
// rows, columns or channels show up. The factor 20 fits a byte up to coordinate 12.
std::vector<unsigned char> checkerboard(int width, int height) {
  std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      bool dark = (x + y) % 2 == 0;
      p[0] = dark ? 10 : 200;
      p[1] = static_cast<unsigned char>(x * 20);
      p[2] = static_cast<unsigned char>(y * 20);
      p[3] = dark ? 255 : 128;
    }
  return rgba;
}

TEST(ImageTest, PngRoundTripKeepsEveryPixelAndStraightAlpha) {
  auto rgba = checkerboard(5, 3);
  std::vector<unsigned char> png = Image::encodePng(rgba.data(), 5, 3);
  Image image;
  ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
  EXPECT_EQ(image.getWidth(), 5);
  EXPECT_EQ(image.getHeight(), 3);
  // Light pixels have colour 200 at alpha 128; premultiplying would turn that into about 100, so
  // exact equality proves that alpha stays straight.
  EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + image.getDataLength()), rgba);
  // Red is in the top byte and alpha in the lowest: 200, 20, 0, 128 are C8, 14, 00, 80.
  EXPECT_EQ(image.pixelAt(1, 0), 0xC8140080u);  // top row first: (1, 0) is light, half transparent
}

// Expects tightly packed rows of three bytes per pixel. The standard libjpeg error handler ends
// the process on a fatal error, so there is no failure result to check.
std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& rgb, int width, int height) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself, and the caller must free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(&rgb[size_t(info.next_scanline) * size_t(width) * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the last bytes and sets the final buffer and size, so the copy must come
  // after it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<unsigned char> out(buffer, buffer + size);
  free(buffer);
  return out;
}

TEST(ImageTest, JpegFileDecodesToOpaqueRgba) {
  std::vector<unsigned char> rgb(16 * 8 * 3, 0);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 250;  // red
  auto jpeg = encodeJpeg(rgb, 16, 8);
  auto path = std::filesystem::temp_directory_path() / "stage-image-test.jpg";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // decoded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), long(jpeg.size()));

  Image image;
  ASSERT_TRUE(image.initWithImageFile(path.string()));
  EXPECT_EQ(image.getWidth(), 16);
  EXPECT_EQ(image.getHeight(), 8);
  uint32_t pixel = image.pixelAt(7, 3);
  // JPEG is lossy even at quality 100, so colours get a tolerance of 4, while alpha must be
  // exactly 255.
  EXPECT_NEAR(int(pixel >> 24), 250, 4);
  EXPECT_LE(int(pixel >> 16 & 0xff), 4);
  EXPECT_EQ(pixel & 0xff, 0xffu);
  std::filesystem::remove(path);
}

// A small picture whose header is rewritten to claim another size.
std::vector<unsigned char> pngClaiming(uint32_t width, uint32_t height) {
  auto png = Image::encodePng(checkerboard(4, 4).data(), 4, 4);
  // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), five bytes, CRC (4).
  auto put = [&png](size_t at, uint32_t value) {
    // PNG numbers are big-endian: the first byte takes the top 8 bits, with a shift of 24.
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
  };
  put(16, width);
  put(20, height);
  // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12. It is
  // renewed so that the size is the reason for refusal, not a bad CRC.
  put(29, uint32_t(crc32(crc32(0, nullptr, 0), &png[12], 17)));
  return png;
}

std::vector<unsigned char> jpegClaiming(unsigned width, unsigned height) {
  std::vector<unsigned char> rgb(16 * 8 * 3, 90);
  auto jpeg = encodeJpeg(rgb, 16, 8);
  // The bound keeps i + 8, the last byte patched, inside the data.
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
      // Sizes are 16-bit and big-endian: 65500 is written as FF, DC. This header has no checksum
      // to renew.
      jpeg[i + 5] = static_cast<unsigned char>(height >> 8), jpeg[i + 6] = static_cast<unsigned char>(height);
      jpeg[i + 7] = static_cast<unsigned char>(width >> 8), jpeg[i + 8] = static_cast<unsigned char>(width);
      break;
    }
  }
  return jpeg;
}

TEST(ImageTest, HeadersClaimingHugePicturesAreRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  // A million square would need 4,000,000,000,000 bytes as RGBA. The cases with one long side have
  // a tiny area, so they test the limit on a side by itself.
  const Case cases[] = {
      {"png a million square", pngClaiming(1000000, 1000000)},
      {"png one side too wide", pngClaiming(Image::MaxSide + 1, 2)},
      {"jpeg 65500 square", jpegClaiming(65500, 65500)},
      {"jpeg one side too tall", jpegClaiming(2, Image::MaxSide + 1)},
  };
  for (const Case& c : cases) {
    Image image;
    EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_TRUE(image.isEmpty()) << c.what;
  }
}

TEST(ImageTest, DamagedOrMissingDataIsRefused) {
  Image image;
  const unsigned char notAPicture[] = "GIF89a......";
  EXPECT_FALSE(image.initWithImageData(notAPicture, sizeof notAPicture));
  auto png = Image::encodePng(checkerboard(4, 4).data(), 4, 4);
  // Cutting the file in half keeps the PNG signature but loses the closing chunk.
  png.resize(png.size() / 2);
  EXPECT_FALSE(image.initWithImageData(png.data(), png.size()));
  EXPECT_FALSE(image.initWithImageFile("/nonexistent/picture.png"));
  EXPECT_TRUE(image.isEmpty());
}

}  // namespace
}  // namespace stage
