/*
 * Cuts each frame to its opaque pixels, finds places for the cuts and copies them into sheet
 * textures. pack sorts the trimmed frames and fills one sheet per round: packInto asks a fresh
 * FreeSpace for a spot for each frame, drawSheet paints the result, and whatever did not fit goes
 * into the next round. Trimmed frames only point at their source frames, so pack must keep those
 * alive and unmoved until the last sheet is drawn.
 */
#include "assets/tools/SheetPacker.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <tuple>

namespace assets {
namespace {

// right() and bottom() are one past the last pixel, so rectangles that merely touch do not
// intersect. Two equal rectangles contain each other, which occupy has to allow for.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool intersects(const Rect& o) const {
        return o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
    }
};

struct TrimmedFrame {
    const SourceFrame* source = nullptr;
    Rect trim;  // within the source image
};

Rect opaqueBounds(const PngImage& image) {
    // The bounds start inside out, so the first visible pixel sets all four; right is still -1
    // only if there was none. Any alpha above 0 counts as visible. Opaque columns 3 to 7 give left
    // 3 and width 5.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};  // a wholly transparent frame keeps one pixel
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The free space of one sheet as a list of maximal free rectangles; a frame
// goes where it leaves the shortest leftover side.
class FreeSpace {
public:
    FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

    // Tries every free rectangle, upright and turned, and takes the closest fit. For a 10x4 frame
    // in a 12x10 space, upright leaves 2 and 6, turned leaves 8 and 0; the shorter leftover 0
    // wins, so it is turned. placed then holds the turned size, 4x10. If nothing fits, placed and
    // rotated stay untouched.
    bool place(int w, int h, bool allowRotation, Rect& placed, bool& rotated) {
        long bestShort = std::numeric_limits<long>::max(), bestLong = bestShort;
        bool found = false;
        auto consider = [&](const Rect& f, int fw, int fh, bool turn) {
            if (fw > f.w || fh > f.h) {
                return;
            }
            long shortSide = std::min(f.w - fw, f.h - fh), longSide = std::max(f.w - fw, f.h - fh);
            // The strict comparison keeps the first candidate on a tie, so the result depends only
            // on the order of the free list, with upright tried before turned.
            if (std::tie(shortSide, longSide) < std::tie(bestShort, bestLong)) {
                bestShort = shortSide;
                bestLong = longSide;
                placed = {f.x, f.y, fw, fh};
                rotated = turn;
                found = true;
            }
        };
        for (const Rect& f : free_) {
            consider(f, w, h, false);
            if (allowRotation && w != h) {
                consider(f, h, w, true);
            }
        }
        if (found) {
            occupy(placed);
        }
        return found;
    }

private:
    // Replaces each free rectangle that the frame touches by up to four strips around it, each as
    // long as the old rectangle allows. Placing 30x20 in the corner of 100x100 leaves 70x100 on
    // the right and 100x80 below. The strips overlap, which is why every free rectangle must be
    // checked here and not just the chosen one.
    void occupy(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& f : free_) {
            if (!f.intersects(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.right() < f.right()) next.push_back({used.right(), f.y, f.right() - used.right(), f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.bottom() < f.bottom()) next.push_back({f.x, used.bottom(), f.w, f.bottom() - used.bottom()});
        }
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool redundant = false;
            for (std::size_t j = 0; j < next.size() && !redundant; ++j) {
                // Drops a rectangle that lies inside another. Of equal ones the first is kept;
                // without the index test they would eliminate each other and the space would be
                // lost.
                redundant = i != j && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
            }
            if (!redundant) {
                free_.push_back(next[i]);
            }
        }
    }

    std::vector<Rect> free_;
};

void copyFrame(const TrimmedFrame& frame, const PlacedFrame& placed, PngImage& texture) {
    const PngImage& image = frame.source->image;
    for (int y = 0; y < frame.trim.h; ++y) {
        for (int x = 0; x < frame.trim.w; ++x) {
            std::uint32_t rgba = image.pixel(frame.trim.x + x, frame.trim.y + y);
            // Turned 90 degrees clockwise: the frame's left column becomes the top row.
            int tx = placed.rotated ? placed.x + (frame.trim.h - 1 - y) : placed.x + x;
            // In a turned frame 3 wide and 2 high, pixel (0,0) lands at (1,0) from the placed
            // corner, (0,1) at (0,0) and (2,0) at (1,2).
            int ty = placed.rotated ? placed.y + x : placed.y + y;
            texture.setPixel(tx, ty, rgba);
        }
    }
}

Sheet drawSheet(const std::vector<std::pair<TrimmedFrame, PlacedFrame>>& contents) {
    // The texture is only as large as the frames reach, which can be less than the size they were
    // packed for. Turned frames swap width and height here, because PlacedFrame keeps the size
    // before rotation.
    int width = 1, height = 1;
    for (const auto& [frame, placed] : contents) {
        width = std::max(width, placed.x + (placed.rotated ? placed.height : placed.width));
        height = std::max(height, placed.y + (placed.rotated ? placed.width : placed.height));
    }
    Sheet sheet{PngImage(width, height), {}};
    for (const auto& [frame, placed] : contents) {
        copyFrame(frame, placed, sheet.texture);
        sheet.frames.push_back(placed);
    }
    std::sort(sheet.frames.begin(), sheet.frames.end(),
              [](const PlacedFrame& a, const PlacedFrame& b) { return a.name < b.name; });
    return sheet;
}

struct Packing {
    std::vector<std::pair<TrimmedFrame, PlacedFrame>> contents;
    std::vector<TrimmedFrame> leftOver;
};

// Sheet sizes up to the largest, by ascending area, in steps of 64 pixels.
std::vector<std::pair<int, int>> sheetSizes(int maxSize) {
    std::vector<std::pair<int, int>> sizes;
    // Running past maxSize and clamping makes maxSize itself the last step even if it is no
    // multiple of 64: a maximum of 100 gives 64 and 100.
    for (int w = 64; w < maxSize + 64; w += 64) {
        for (int h = 64; h < maxSize + 64; h += 64) {
            sizes.emplace_back(std::min(w, maxSize), std::min(h, maxSize));
        }
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        // For equal areas the lower sheet comes first, so 128x64 is tried before 64x128.
        return std::tuple(a.first * a.second, a.second) < std::tuple(b.first * b.second, b.second);
    });
    return sizes;
}

Packing packInto(const std::vector<TrimmedFrame>& pending, int width, int height, const PackOptions& options) {
    // The padding after the last column and row may fall outside the sheet.
    FreeSpace space(width + options.padding, height + options.padding);
    Packing packing;
    // A frame that does not fit is set aside and the smaller ones after it still get their try.
    // leftOver keeps the sorted order, so the next round needs no new sort.
    for (const TrimmedFrame& frame : pending) {
        Rect at;
        bool rotated = false;
        // Padding is added to the right and below only. With padding 2, a sheet 64 wide offers 66,
        // so two frames 31 wide take 33 each and the second ends exactly at 64.
        if (!space.place(frame.trim.w + options.padding, frame.trim.h + options.padding, options.allowRotation, at,
                         rotated)) {
            packing.leftOver.push_back(frame);
            continue;
        }
        PlacedFrame placed{frame.source->name, at.x, at.y, frame.trim.w, frame.trim.h, rotated,
                           frame.source->image.width(), frame.source->image.height(), frame.trim.x, frame.trim.y};
        packing.contents.emplace_back(frame, placed);
    }
    return packing;
}

}  // namespace

std::vector<Sheet> SheetPacker::pack(std::vector<SourceFrame> frames) const {
    std::vector<TrimmedFrame> pending;
    for (const SourceFrame& frame : frames) {
        TrimmedFrame trimmed{&frame, opaqueBounds(frame.image)};
        // This check also makes the packing loop end: each frame fits an empty sheet of the
        // largest size, so every round places at least the first one.
        if (std::max(trimmed.trim.w, trimmed.trim.h) > options_.maxSize) {
            throw std::runtime_error(frame.name + ": larger than a sheet of " + std::to_string(options_.maxSize));
        }
        pending.push_back(trimmed);
    }
    // Largest first, then by name, so that the input order never matters.
    std::sort(pending.begin(), pending.end(), [](const TrimmedFrame& a, const TrimmedFrame& b) {
        int aLong = std::max(a.trim.w, a.trim.h), bLong = std::max(b.trim.w, b.trim.h);
        // The name settles ties of long side and area. As names must be unique, no two frames
        // compare equal and the order is fully determined.
        return std::tuple(-aLong, -a.trim.w * a.trim.h, a.source->name) <
               std::tuple(-bLong, -b.trim.w * b.trim.h, b.source->name);
    });
    std::set<std::string> names;
    for (const TrimmedFrame& frame : pending) {
        if (!names.insert(frame.source->name).second) {
            throw std::runtime_error(frame.source->name + ": two frames of that name");
        }
    }

    std::vector<Sheet> sheets;
    while (!pending.empty()) {
        Packing packing = packInto(pending, options_.maxSize, options_.maxSize, options_);
        // The smallest sheet that takes every frame left, if there is one below the largest.
        for (auto [width, height] : sheetSizes(options_.maxSize)) {
            // If even the largest sheet leaves frames over, its packing is kept and no smaller
            // size is tried.
            if (!packing.leftOver.empty()) break;
            Packing smaller = packInto(pending, width, height, options_);
            if (smaller.leftOver.empty()) {
                packing = std::move(smaller);
                break;
            }
        }
        sheets.push_back(drawSheet(packing.contents));
        pending = std::move(packing.leftOver);
    }
    return sheets;
}

}  // namespace assets
