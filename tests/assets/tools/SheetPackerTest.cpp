/*
 * Packs generated frames into sheets and checks the result from the outside, by rebuilding each
 * frame from the texture and its description. The frames carry a pattern that depends on position,
 * so a shifted, mirrored or wrongly turned frame shows up as different bytes. Further tests cover
 * overlap, independence from input order, refused input and the sign of the trim offsets.
 */
#include "assets/tools/SheetPacker.h"
#include "assets/tools/SheetPlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace assets {
namespace {

// A frame whose every pixel is different, with a transparent border of the given widths.
SourceFrame patterned(const std::string& name, int w, int h, int left = 0, int top = 0, int right = 0, int bottom = 0) {
    SourceFrame frame{name, PngImage(w, h)};
    for (int y = top; y < h - bottom; ++y) {
        for (int x = left; x < w - right; ++x) {
            // Packs the pixel as red, green, blue, alpha from the top byte down. Blue holds x and
            // green holds y, which makes each position unique at these sizes, and red adds a value
            // from the length of the name. Borders are left unset; when they cover the whole
            // picture, as for empty.png, the loops write nothing.
            frame.image.setPixel(x, y, (static_cast<std::uint32_t>(name.size() * 31 + x) << 24) |
                                           (static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(x) << 8) | 0xff);
        }
    }
    return frame;
}

// Rebuilds a drawn frame from its sheet as a reader of the plist must.
PngImage unpack(const PlacedFrame& f, const PngImage& sheet) {
    // Starts at the full drawn size and fills only the trimmed part, so the border that was cut
    // away returns as untouched pixels.
    PngImage image(f.sourceWidth, f.sourceHeight);
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            // A rotated frame is stored turned clockwise: its top row runs down the right edge of
            // its place in the sheet. For a 20 x 70 frame, pixel (0, 0) lies at f.x + 69, f.y and
            // pixel (19, 69) at f.x, f.y + 19.
            int sx = f.rotated ? f.x + (f.height - 1 - y) : f.x + x;
            int sy = f.rotated ? f.y + x : f.y + y;
            image.setPixel(f.trimX + x, f.trimY + y, sheet.pixel(sx, sy));
        }
    }
    return image;
}

std::vector<SourceFrame> sampleFrames() {
    // Even after trimming, the opaque areas add up to more than 11000 pixels, above the 10000 of a
    // 100 x 100 sheet, so at least two sheets are needed whatever the arrangement.
    return {patterned("wide.png", 90, 20), patterned("big.png", 70, 60), patterned("tall.png", 20, 70), patterned("square.png", 40, 40),
            patterned("trimmed.png", 30, 30, 3, 5, 7, 1), patterned("button.png", 60, 24),
            patterned("badge.png", 33, 17), patterned("empty.png", 8, 8, 8, 8, 0, 0)};
}

TEST(SheetPacker, EveryFrameComesBackFromItsSheetThroughThePlist) {
    std::vector<SourceFrame> frames = sampleFrames();
    std::vector<Sheet> sheets = SheetPacker({.maxSize = 100, .padding = 2}).pack(frames);
    ASSERT_GT(sheets.size(), 1u) << "the frames do not fit one sheet of 100 x 100";

    auto folder = std::filesystem::temp_directory_path() / "sheet-packer-test";
    std::filesystem::create_directories(folder);
    std::size_t found = 0;
    bool sawRotated = false;
    for (const Sheet& sheet : sheets) {
        EXPECT_LE(std::max(sheet.texture.width(), sheet.texture.height()), 100);
        // The same file is rewritten for each sheet. The temporary stream closes before the next
        // line reads it back, so the comparison covers what the plist stores and not the packer's
        // own values.
        std::ofstream((folder / "pack.plist").string()) << writeSheetPlist(sheet, "pack.png");
        SheetDescription description = readSheetPlist((folder / "pack.plist").string());
        EXPECT_EQ(description.textureFileName, "pack.png");
        EXPECT_EQ(description.width, sheet.texture.width());
        for (const PlacedFrame& placed : description.frames) {
            auto source = std::find_if(frames.begin(), frames.end(), [&](auto& s) { return s.name == placed.name; });
            ASSERT_NE(source, frames.end()) << placed.name;
            EXPECT_EQ(unpack(placed, sheet.texture).bytes(), source->image.bytes()) << placed.name;
            sawRotated = sawRotated || placed.rotated;
            ++found;
        }
    }
    // The loop only visits frames that were placed, so a frame dropped by the packer would show up
    // here as a short count.
    EXPECT_EQ(found, frames.size());
    EXPECT_TRUE(sawRotated) << "a tall frame in a crowded sheet is expected to be turned";
    std::filesystem::remove_all(folder);
}

TEST(SheetPacker, FramesNeverOverlapAndStayInsideTheSheet) {
    std::vector<SourceFrame> frames;
    for (int i = 0; i < 40; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        // Widths run from 5 to 41 and heights from 4 to 34, so each frame fits a 128 pixel sheet.
        // The two cycles of 13 and 7 mix the shapes.
        frames.push_back(patterned(name, 5 + i % 13 * 3, 4 + i % 7 * 5));
    }
    for (const Sheet& sheet : SheetPacker({.maxSize = 128, .padding = 1}).pack(frames)) {
        // One cell for each texture pixel, holding -1 while free and afterwards the index of the
        // frame that covers it. A second claim on a cell is an overlap, and the stored index names
        // the other frame.
        std::vector<int> owner(static_cast<std::size_t>(sheet.texture.width() * sheet.texture.height()), -1);
        for (std::size_t n = 0; n < sheet.frames.size(); ++n) {
            const PlacedFrame& f = sheet.frames[n];
            int w = f.rotated ? f.height : f.width, h = f.rotated ? f.width : f.height;
            // These must stop the test and not merely record a failure, because the loops below
            // index the owner grid with the same bounds.
            ASSERT_LE(f.x + w, sheet.texture.width());
            ASSERT_LE(f.y + h, sheet.texture.height());
            for (int y = f.y; y < f.y + h; ++y) {
                for (int x = f.x; x < f.x + w; ++x) {
                    int& cell = owner[static_cast<std::size_t>(y * sheet.texture.width() + x)];
                    ASSERT_EQ(cell, -1) << f.name << " overlaps " << sheet.frames[static_cast<std::size_t>(cell)].name;
                    cell = static_cast<int>(n);
                }
            }
        }
    }
}

TEST(SheetPacker, TheOrderOfTheFramesDoesNotChangeTheSheets) {
    std::vector<SourceFrame> frames = sampleFrames();
    std::vector<Sheet> first = SheetPacker({.maxSize = 100}).pack(frames);
    // The fixed seed gives the same shuffle in each run, so a failure can be repeated.
    std::shuffle(frames.begin(), frames.end(), std::mt19937(7));
    std::vector<Sheet> second = SheetPacker({.maxSize = 100}).pack(frames);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t n = 0; n < first.size(); ++n) {
        EXPECT_EQ(first[n].texture.bytes(), second[n].texture.bytes());
        EXPECT_EQ(writeSheetPlist(first[n], "x.png"), writeSheetPlist(second[n], "x.png"));
    }
}

TEST(SheetPacker, RefusesAFrameLargerThanASheetAndANameUsedTwice) {
    // One pixel over the limit in one direction is enough to be refused. The two frames below
    // share a name but not a size, so the name alone must cause the error.
    EXPECT_THROW(SheetPacker({.maxSize = 64}).pack({patterned("huge.png", 65, 10)}), std::runtime_error);
    EXPECT_THROW(SheetPacker({.maxSize = 64}).pack({patterned("a.png", 5, 5), patterned("a.png", 6, 6)}),
                 std::runtime_error);
}

TEST(SheetPacker, OffsetPointsFromTheDrawnCentreToTheTrimmedCentreWithYUp) {
    // 30 x 30 drawn, opaque from x 3 to 22 and y 5 to 28: trimmed 20 x 24.
    Sheet sheet = SheetPacker({.maxSize = 64}).pack({patterned("t.png", 30, 30, 3, 5, 7, 1)}).at(0);
    const PlacedFrame& f = sheet.frames.at(0);
    EXPECT_EQ(f.width, 20);
    EXPECT_EQ(f.height, 24);
    // The trimmed centre lies left of the drawn centre, hence a negative x. It also lies lower,
    // and because y points up that is negative too.
    EXPECT_DOUBLE_EQ(f.offsetX(), -2);  // 3 + 10 - 15
    EXPECT_DOUBLE_EQ(f.offsetY(), -2);  // 15 - (5 + 12)
}

}  // namespace
}  // namespace assets
