#pragma once

#include "assets/tools/PngImage.h"

#include <string>
#include <vector>

namespace assets {

// One frame as it was drawn, before packing.
struct SourceFrame {
    std::string name;
    PngImage image;
};

// Where a frame landed in its sheet. The stored rectangle is the frame cut to
// its opaque bounding box ("trim"); when rotated, it is stored turned 90 degrees
// clockwise, so it covers height x width pixels of the sheet.
struct PlacedFrame {
    std::string name;
    int x = 0;  // top-left corner in the sheet, in pixels
    int y = 0;
    int width = 0;  // trimmed size, before rotation
    int height = 0;
    bool rotated = false;
    int sourceWidth = 0;  // the frame as drawn
    int sourceHeight = 0;
    int trimX = 0;  // top-left of the trimmed rectangle within the drawn frame
    int trimY = 0;

    // Centre of the trimmed rectangle minus the centre of the drawn frame, in
    // pixels, x to the right and y upwards.
    double offsetX() const { return trimX + width / 2.0 - sourceWidth / 2.0; }
    double offsetY() const { return sourceHeight / 2.0 - (trimY + height / 2.0); }
};

struct Sheet {
    PngImage texture;
    std::vector<PlacedFrame> frames;  // in name order
};

struct PackOptions {
    int maxSize = 2048;  // largest sheet width and height
    int padding = 2;     // transparent pixels between frames
    bool allowRotation = true;
};

// Packs frames into as few sheets as it takes, each at most maxSize square,
// with the same result for the same frames whatever order they come in.
class SheetPacker {
public:
    explicit SheetPacker(PackOptions options) : options_(options) {}

    // Throws std::runtime_error for a frame larger than a sheet or a name used twice.
    std::vector<Sheet> pack(std::vector<SourceFrame> frames) const;

private:
    PackOptions options_;
};

}  // namespace assets
