/*
 * Blurs a picture in place with a tent-shaped kernel, one direction at a time. The rows are
 * blurred first, then the picture is transposed so that its columns lie in memory as rows, the
 * same row code runs again, and a second transpose restores the layout. Weights and sums are
 * integers, and the division by the weight sum is a fixed-point multiplication.
 */
#include "libraries/kx-library/KXImageBlur.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kx::image {
namespace {

constexpr int kLeafSide = 16;
constexpr int kFixedShift = 24;
constexpr std::uint64_t kFixedOne = std::uint64_t(1) << kFixedShift;
constexpr std::uint64_t kFixedHalf = kFixedOne / 2;

std::uint32_t channel(std::uint32_t pixel, int index) {
    return (pixel >> (8 * index)) & 0xff;
}

/// One pass of the tent kernel over one row; samples outside the row are left out and the
/// weights of those inside renormalised.
void blurRow(const std::uint32_t* source, std::uint32_t* target, int width, int radius) {
    for (int x = 0; x < width; ++x) {
        std::uint64_t sums[4] = {0, 0, 0, 0};
        std::uint64_t weightSum = 0;
        const int first = std::max(0, x - radius);
        const int last = std::min(width - 1, x + radius);
        for (int sample = first; sample <= last; ++sample) {
            // The weight falls from radius + 1 at the pixel itself to 1 at the distance radius.
            // For radius 1 that is 1, 2, 1 (sum 4) inside the row, but only 2, 1 (sum 3) at its
            // left end.
            const std::uint64_t weight = std::uint64_t(radius + 1 - std::abs(sample - x));
            weightSum += weight;
            for (int c = 0; c < 4; ++c) {
                sums[c] += weight * channel(source[sample], c);
            }
        }
        // The pixel itself is always among the samples, so weightSum is at least radius + 1 and
        // never zero.
        const std::uint64_t scale = kFixedOne / weightSum;
        std::uint32_t blurred = 0;
        for (int c = 0; c < 4; ++c) {
            // Adding the half rounds to nearest and makes up for the truncated scale. With radius
            // 2 the sum is 9, and without the half a row of 255 would come out as 254.
            const std::uint64_t value = std::min<std::uint64_t>(255, (sums[c] * scale + kFixedHalf) >> kFixedShift);
            blurred |= std::uint32_t(value) << (8 * c);
        }
        target[x] = blurred;
    }
}

void blurRows(std::uint32_t* pixels, int width, int height, int radius, int passes) {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* line = pixels + static_cast<std::size_t>(y) * width;
        for (int pass = 0; pass < passes; ++pass) {
            // Blurring needs the untouched neighbours, so every pass reads from a copy of the line
            // as the previous pass left it.
            std::copy(line, line + width, row.begin());
            blurRow(row.data(), line, width, radius);
        }
    }
}

/// Transposes the block at (x, y) of size width x height of a picture `stride` pixels wide into
/// a target `targetStride` pixels wide, halving the longer side until the block is small.
void transposeBlock(const std::uint32_t* source, std::uint32_t* target, int x, int y, int width, int height,
                    int stride, int targetStride) {
    // Small blocks keep the reads and the widely spaced writes close together in memory, which
    // spares the cache on large pictures.
    if (width <= kLeafSide && height <= kLeafSide) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                target[static_cast<std::size_t>(column) * targetStride + row] =
                    source[static_cast<std::size_t>(row) * stride + column];
            }
        }
        return;
    }
    if (width >= height) {
        const int half = width / 2;
        transposeBlock(source, target, x, y, half, height, stride, targetStride);
        // The second part takes what is left, so odd sizes lose no column: 33 splits into 16 and
        // 17.
        transposeBlock(source, target, x + half, y, width - half, height, stride, targetStride);
    } else {
        const int half = height / 2;
        transposeBlock(source, target, x, y, width, half, stride, targetStride);
        transposeBlock(source, target, x, y + half, width, height - half, stride, targetStride);
    }
}

} // namespace

// The target's stride is the source's height. The two buffers must not overlap, since pixels not
// yet read would be overwritten.
void transpose(const std::uint32_t* source, std::uint32_t* target, int width, int height) {
    transposeBlock(source, target, 0, 0, width, height, width, height);
}

void tentBlur1D(std::uint32_t* pixels, int width, int height, int radius, int passes) {
    if (pixels == nullptr || width <= 0 || height <= 0 || radius <= 0 || passes <= 0) {
        return;
    }
    blurRows(pixels, width, height, radius, passes);
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(width) * height);
    transpose(pixels, columns.data(), width, height);
    // Width and height trade places here, because a line of this buffer is a column of the
    // picture.
    blurRows(columns.data(), height, width, radius, passes);
    transpose(columns.data(), pixels, height, width);
}

} // namespace kx::image
