/*
 * Checks the transposition and the tent blur on small pictures of packed 32-bit pixels whose
 * results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "libraries/kx-library/KXImageBlur.h"

namespace {

// An opaque grey with the level in the three low bytes: 64 gives 0xff404040.
constexpr std::uint32_t kGrey(std::uint32_t level) {
    return level | level << 8 | level << 16 | 0xff000000u;
}

TEST(ImageBlur, TransposesPicturesLargerThanOneBlockOfEveryShape) {
    for (auto [width, height] : {std::pair{37, 5}, std::pair{5, 37}, std::pair{33, 40}, std::pair{1, 1}}) {
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < source.size(); ++i) {
            // Each pixel holds its own index, so a misplaced one is noticed.
            source[i] = static_cast<std::uint32_t>(i);
        }
        std::vector<std::uint32_t> target(source.size());
        kx::image::transpose(source.data(), target.data(), width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // For 37 x 5, the pixel at x 2, y 1 moves from index 39 to index 11.
                ASSERT_EQ(target[x * height + y], source[y * width + x]) << width << "x" << height;
            }
        }
    }
}

TEST(ImageBlur, SpreadsAPointAlongRowsAndColumnsWithTheTentWeights) {
    std::vector<std::uint32_t> pixels(25, kGrey(0));
    pixels[12] = kGrey(255);
    // The weights are 1, 2, 1 over 4 in each direction. The centre keeps 255 * 4 / 16, rounded to
    // 64, the sides get 32 and the corners 16.
    kx::image::tentBlur1D(pixels.data(), 5, 5, 1, 1);
    EXPECT_EQ(pixels[12], kGrey(64));
    for (int side : {7, 11, 13, 17}) {
        EXPECT_EQ(pixels[side], kGrey(32)) << side;
    }
    for (int corner : {6, 8, 16, 18}) {
        EXPECT_EQ(pixels[corner], kGrey(16)) << corner;
    }
    EXPECT_EQ(pixels[0], kGrey(0));
}

TEST(ImageBlur, KeepsAnEvenPictureAsItIsAtItsEdgesToo) {
    // The four bytes differ, so swapped channels would show as well as darkened edges.
    std::vector<std::uint32_t> pixels(9 * 4, 0x80ff4020u);
    kx::image::tentBlur1D(pixels.data(), 9, 4, 3, 2);
    for (std::uint32_t pixel : pixels) {
        ASSERT_EQ(pixel, 0x80ff4020u);
    }
}

} // namespace
