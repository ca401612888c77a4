#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/stage/gl/Image.h"

namespace stage {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextRGBA {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Everything that decides how one label's text looks, in pixels.
struct TextStyle {
  std::string fontFile;  // full path of a TrueType font
  float pixelSize = 12;
  TextRGBA color;
  TextHAlignment hAlignment = TextHAlignment::Left;
  TextVAlignment vAlignment = TextVAlignment::Top;
  float areaWidth = 0;   // 0: as wide as the longest line, no wrapping
  float areaHeight = 0;  // 0: as high as the lines
  bool wrap = true;      // wrap words at areaWidth
  bool outline = false;
  float outlineSize = 0;
  TextRGBA outlineColor{0, 0, 0, 255};
  bool shadow = false;
  float shadowOffsetX = 0;  // y grows upwards, as on screen
  float shadowOffsetY = 0;
  int shadowBlur = 0;
  TextRGBA shadowColor{0, 0, 0, 255};
};

// Lays UTF-8 text out in lines with FreeType and draws it, with its outline and shadow,
// into one straight-alpha RGBA picture.
class TextRasterizer {
 public:
  // The size of the picture that render makes, and its margins for the outline and shadow
  // around the text box.
  struct PictureSize {
    int width = 0;
    int height = 0;
    int marginX = 0;
    int marginY = 0;
  };

  // Lays the text out without drawing it; false when the font cannot be read.
  static bool measure(const std::string& utf8, const TextStyle& style, PictureSize& out);
  static bool render(const std::string& utf8, const TextStyle& style, Image& out);
  static std::vector<char32_t> decodeUtf8(const std::string& utf8);
};

}  // namespace stage
