/*
 * Writes small pictures to temporary files and reads them back, to pin down what JPEG storage does
 * to size, colour and transparency.
 */
#include "assets/tools/JpegFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace assets {
namespace {

int channel(std::uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xff); }

TEST(JpegFile, KeepsTheSizeAndFlattensAlphaOntoBlack) {
    PngImage image(16, 8);
    for (int y = 0; y < 8; ++y) {
        // The left half is opaque and the right half is white at alpha 0x80. Over black that gives
        // 255 * 128 / 255 = 128, or 0x80. The halves meet between two 8 x 8 blocks, and the pixels
        // sampled below lie away from that edge; the tolerance of 8 allows for lossy compression.
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, x < 8 ? 0x2060c0ff : 0xffffff80);
    }
    auto path = std::filesystem::temp_directory_path() / ("jpeg-test-" + std::to_string(::getpid()) + ".jpg");
    writeJpeg(image, path.string(), 95);
    PngImage back = readJpeg(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 16);
    ASSERT_EQ(back.height(), 8);
    std::uint32_t opaque = back.pixel(2, 4), halfClear = back.pixel(13, 4);
    EXPECT_NEAR(channel(opaque, 24), 0x20, 8);
    EXPECT_NEAR(channel(opaque, 8), 0xc0, 8);
    EXPECT_NEAR(channel(halfClear, 16), 0x80, 8) << "white at half alpha over black";
}

TEST(JpegFile, ReportsAFileThatIsNotAJpeg) {
    auto path = std::filesystem::temp_directory_path() / ("not-jpeg-" + std::to_string(::getpid()) + ".jpg");
    // Writes PNG data under a .jpg name, so the refusal has to come from the content.
    PngImage(2, 2).write(path.string());
    EXPECT_THROW(readJpeg(path.string()), std::runtime_error);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace assets
