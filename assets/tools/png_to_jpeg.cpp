// png_to_jpeg IN.png OUT.jpg [QUALITY]
#include "assets/tools/JpegFile.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: png_to_jpeg IN.png OUT.jpg [QUALITY]\n";
        return 2;
    }
    try {
        // Quality falls back to 90. A QUALITY that is not a number makes stoi throw, which ends in
        // the handler below with exit code 1.
        assets::writeJpeg(assets::PngImage::read(argv[1]), argv[2], argc == 4 ? std::stoi(argv[3]) : 90);
    } catch (const std::exception& error) {
        std::cerr << "png_to_jpeg: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
