/*
 * Turns UTF-8 text into an RGBA picture in two stages. The first, layOut, sets the font size,
 * decodes the text, splits it into lines and works out the text box, the margins and the picture
 * size; measure stops there, and render goes on with the same result, so both agree on the size.
 * Render then draws glyph coverage into separate fill and outline masks, derives the shadow mask
 * from those two, and finally colours and stacks the masks pixel by pixel. The masks are all
 * picture-sized or empty and share one coordinate system with the top row first.
 */
#include "platform/stage/gl/TextRasterizer.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/stage/gl/FontCache.h"

namespace stage {
namespace {

// One coverage mask in a canvas, top row first.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<float> alpha;

  Mask(int w, int h) : width(w), height(h), alpha(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0.f) {}
  // Outside the mask the coverage reads as zero, so the blur and the shifted shadow can sample
  // past the edges, and an empty mask acts as a blank one.
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.f : alpha[size_t(y) * size_t(width) + size_t(x)];
  }
  // Keeps the larger coverage where neighbouring glyphs overlap, so a later glyph's faint edge
  // cannot lighten an earlier one. Pixels off the canvas are dropped, which clips text that
  // overflows.
  void blend(int x, int y, float value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float& a = alpha[size_t(y) * size_t(width) + size_t(x)];
    a = std::max(a, value);
  }
};

struct Glyph {
  char32_t code;
  float advance;
};

struct Line {
  std::vector<char32_t> codes;
  float width = 0;
};

float advanceOf(FT_Face face, char32_t code) {
  if (code == U'\n') return 0;
  if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return 0;
  // FreeType gives advances in 1/64 pixel, so 640 means 10 pixels. Loading replaces the face's
  // current glyph slot.
  return float(face->glyph->advance.x) / 64.f;
}

float widthOf(FT_Face face, const std::vector<char32_t>& codes) {
  float width = 0;
  for (char32_t code : codes) width += advanceOf(face, code);
  return width;
}

// Spaces at a line's end would shift centred and right-aligned text, so the width is measured
// again without them.
void trimTrailingSpaces(Line& line, FT_Face face) {
  while (!line.codes.empty() && line.codes.back() == U' ') line.codes.pop_back();
  line.width = widthOf(face, line.codes);
}

// Splits a paragraph into lines no wider than maxWidth, breaking at spaces and, for a
// word longer than a line, between letters.
void wrapParagraph(FT_Face face, const std::vector<char32_t>& paragraph, float maxWidth, std::vector<Line>& lines) {
  Line current;
  size_t i = 0;
  while (i < paragraph.size()) {
    size_t end = i;
    while (end < paragraph.size() && paragraph[end] != U' ') ++end;
    while (end < paragraph.size() && paragraph[end] == U' ') ++end;
    std::vector<char32_t> word(paragraph.begin() + long(i), paragraph.begin() + long(end));
    std::vector<char32_t> bare = word;
    while (!bare.empty() && bare.back() == U' ') bare.pop_back();
    // The fit is tested without the word's trailing spaces. With 10-pixel characters and a limit
    // of 50, "aa " takes 30 and "bb " still fits, since 30 + 20 is 50, though its space runs past
    // the limit.
    float wordWidth = widthOf(face, bare);
    if (current.width + wordWidth <= maxWidth || current.codes.empty()) {
      if (current.codes.empty() && wordWidth > maxWidth) {
        for (char32_t code : word) {
          float advance = advanceOf(face, code);
          // A line takes at least one character even if that alone is too wide, so the loop always
          // moves on. A space never starts a new line here.
          if (!current.codes.empty() && current.width + advance > maxWidth && code != U' ') {
            trimTrailingSpaces(current, face);
            lines.push_back(current);
            current = Line();
          }
          current.codes.push_back(code);
          current.width += advance;
        }
      } else {
        current.codes.insert(current.codes.end(), word.begin(), word.end());
        current.width += widthOf(face, word);
      }
    } else {
      trimTrailingSpaces(current, face);
      lines.push_back(current);
      current = Line();
      // The index i is not advanced: the same word is tried again on the empty line, where the
      // first branch must accept it.
      continue;
    }
    i = end;
  }
  trimTrailingSpaces(current, face);
  lines.push_back(current);
}

// Each newline ends a paragraph and so does the end of the text, so there is always at least one
// line: "a" followed by a newline gives two, the second empty. Without wrapping, a paragraph
// becomes one line of any width.
std::vector<Line> layoutLines(FT_Face face, const std::vector<char32_t>& codes, const TextStyle& style) {
  std::vector<Line> lines;
  std::vector<char32_t> paragraph;
  auto finishParagraph = [&] {
    if (style.wrap && style.areaWidth > 0) {
      wrapParagraph(face, paragraph, style.areaWidth, lines);
    } else {
      Line line;
      line.codes = paragraph;
      line.width = widthOf(face, paragraph);
      lines.push_back(line);
    }
    paragraph.clear();
  };
  for (char32_t code : codes) {
    if (code == U'\n')
      finishParagraph();
    else
      paragraph.push_back(code);
  }
  finishParagraph();
  return lines;
}

void drawBitmap(const FT_Bitmap& bitmap, int left, int top, Mask& mask) {
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned column = 0; column < bitmap.width; ++column) {
      // Rows are pitch bytes apart, which may be more than the bitmap's width.
      unsigned char value = bitmap.buffer[long(row) * bitmap.pitch + long(column)];
      if (value != 0) mask.blend(left + int(column), top + int(row), float(value) / 255.f);
    }
}

// Draws one glyph with its origin at the pen position on the baseline. The outline is made from a
// copy because the fill needs the unstroked shape.
void drawGlyph(FT_Face face, FT_Stroker stroker, char32_t code, float penX, float baseline, Mask& fill, Mask* outline) {
  if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return;
  FT_Glyph filled = glyph;
  if (FT_Glyph_To_Bitmap(&filled, FT_RENDER_MODE_NORMAL, nullptr, 0) == 0) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(filled);
    // The pen is rounded only here, so fractions do not add up along the line. FreeType's top
    // counts upwards from the baseline, hence the subtraction.
    drawBitmap(bitmap->bitmap, int(std::lround(penX)) + bitmap->left, int(std::lround(baseline)) - bitmap->top, fill);
    if (filled != glyph) FT_Done_Glyph(filled);
  }
  if (outline != nullptr && stroker != nullptr && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Glyph stroked = glyph;
    if (FT_Glyph_Copy(glyph, &stroked) == 0) {
      // The outer border is rendered as a solid shape that also covers the glyph's inside, which
      // is why render lays the fill over it. The last argument of each call destroys the glyph it
      // replaces.
      if (FT_Glyph_StrokeBorder(&stroked, stroker, 0, 1) == 0 &&
          FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(stroked);
        drawBitmap(bitmap->bitmap, int(std::lround(penX)) + bitmap->left, int(std::lround(baseline)) - bitmap->top,
                   *outline);
      }
      FT_Done_Glyph(stroked);
    }
  }
  FT_Done_Glyph(glyph);
}

// Averages along rows and then along columns, which equals a square average at less cost. With
// radius 1 a lone pixel of 1 becomes a 3x3 patch of 1/9. Samples beyond the edge count as zero, so
// coverage fades there.
Mask boxBlur(const Mask& source, int radius) {
  if (radius <= 0) return source;
  Mask horizontal(source.width, source.height);
  const float scale = 1.f / float(2 * radius + 1);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += source.at(x + k, y);
      horizontal.alpha[size_t(y) * size_t(source.width) + size_t(x)] = sum * scale;
    }
  Mask out(source.width, source.height);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += horizontal.at(x, y + k);
      out.alpha[size_t(y) * size_t(source.width) + size_t(x)] = sum * scale;
    }
  return out;
}

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "source over destination".
Rgba over(const Rgba& source, const Rgba& destination) {
  Rgba out;
  out.a = source.a + destination.a * (1 - source.a);
  // Nothing visible remains, and the divisions below would be by zero.
  if (out.a <= 0) return Rgba{};
  out.r = (source.r * source.a + destination.r * destination.a * (1 - source.a)) / out.a;
  out.g = (source.g * source.a + destination.g * destination.a * (1 - source.a)) / out.a;
  out.b = (source.b * source.a + destination.b * destination.a * (1 - source.a)) / out.a;
  return out;
}

// Coverage scales only the alpha, as straight alpha requires: a colour alpha of 255 with coverage
// 0.5 gives 0.5 and leaves red, green and blue alone.
Rgba tinted(const TextRGBA& color, float coverage) {
  return Rgba{color.r / 255.f, color.g / 255.f, color.b / 255.f, coverage * color.a / 255.f};
}

unsigned char toByte(float value) {
  return static_cast<unsigned char>(std::clamp(std::lround(value * 255.f), 0L, 255L));
}

}  // namespace

// Decodes byte by byte and puts U+FFFD in place of a byte that cannot be used. The bytes E2 82 AC
// give 0x2, then 0x82, then U+20AC.
std::vector<char32_t> TextRasterizer::decodeUtf8(const std::string& utf8) {
  std::vector<char32_t> codes;
  size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    // Also catches a sequence cut off by the end of the text: E2 82 at the end yields two
    // replacement characters.
    if (extra < 0 || i + size_t(extra) >= utf8.size()) {
      codes.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = code << 6 | (next & 0x3F);
    }
    if (!valid) {
      codes.push_back(U'\uFFFD');
      // Only the lead byte is skipped, so E2 41 42 still yields A and B after the replacement
      // character.
      ++i;
      continue;
    }
    codes.push_back(code);
    i += size_t(extra) + 1;
  }
  return codes;
}

namespace {

struct Layout {
  std::vector<Line> lines;
  float ascender = 0, lineHeight = 0, textHeight = 0, boxWidth = 0, boxHeight = 0;
  TextRasterizer::PictureSize size;
};

// Fills the layout and returns the face set to the right size, ready for drawing; null means no
// face or a size that is not positive.
FT_Face layOut(const std::string& utf8, const TextStyle& style, Layout& layout) {
  FT_Face face = FontCache::getInstance().getFace(style.fontFile);
  if (face == nullptr || style.pixelSize <= 0) return nullptr;
  // This must come before the metrics and advances are read, because they follow the face's
  // current size. Sizes that round to zero become 1.
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(1L, std::lround(style.pixelSize))));
  layout.ascender = float(face->size->metrics.ascender) / 64.f;
  layout.lineHeight = float(face->size->metrics.height) / 64.f;
  layout.lines = layoutLines(face, TextRasterizer::decodeUtf8(utf8), style);
  float textWidth = 0;
  for (const Line& line : layout.lines) textWidth = std::max(textWidth, line.width);
  layout.textHeight = layout.lineHeight * float(layout.lines.size());
  // Margins are added on both sides, whichever way the shadow falls. An outline of 1.5 pads 2, and
  // a shadow offset of 3 with blur 2 pads 5, so an area 100 wide gives a picture 114 wide.
  const int outlinePad = style.outline ? int(std::ceil(style.outlineSize)) : 0;
  const int shadowPadX = style.shadow ? int(std::ceil(std::fabs(style.shadowOffsetX))) + style.shadowBlur : 0;
  const int shadowPadY = style.shadow ? int(std::ceil(std::fabs(style.shadowOffsetY))) + style.shadowBlur : 0;
  layout.size.marginX = outlinePad + shadowPadX;
  layout.size.marginY = outlinePad + shadowPadY;
  layout.boxWidth = style.areaWidth > 0 ? style.areaWidth : std::ceil(textWidth);
  layout.boxHeight = style.areaHeight > 0 ? style.areaHeight : std::ceil(layout.textHeight);
  layout.size.width = std::max(1, int(std::ceil(layout.boxWidth)) + 2 * layout.size.marginX);
  layout.size.height = std::max(1, int(std::ceil(layout.boxHeight)) + 2 * layout.size.marginY);
  return face;
}

}  // namespace

bool TextRasterizer::measure(const std::string& utf8, const TextStyle& style, PictureSize& out) {
  Layout layout;
  if (layOut(utf8, style, layout) == nullptr) return false;
  out = layout.size;
  return true;
}

bool TextRasterizer::render(const std::string& utf8, const TextStyle& style, Image& out) {
  Layout layout;
  FT_Face face = layOut(utf8, style, layout);
  if (face == nullptr) return false;
  const std::vector<Line>& lines = layout.lines;
  const float ascender = layout.ascender, lineHeight = layout.lineHeight, textHeight = layout.textHeight;
  const float boxWidth = layout.boxWidth, boxHeight = layout.boxHeight;
  const int padX = layout.size.marginX, padY = layout.size.marginY;
  const int width = layout.size.width, height = layout.size.height;

  Mask fill(width, height);
  // Stays empty without an outline and then reads as zero in the shadow step.
  Mask outline(style.outline ? width : 0, style.outline ? height : 0);
  FT_Stroker stroker = nullptr;
  if (style.outline && style.outlineSize > 0) {
    FT_Stroker_New(FontCache::getInstance().getLibrary(), &stroker);
    // The stroker's radius is in 1/64 pixel, like the glyph outlines.
    FT_Stroker_Set(stroker, FT_Fixed(style.outlineSize * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  }

  // Text taller than the box makes the added space negative, so centred text overflows at both
  // ends and bottom-aligned text at the top.
  float top = float(padY);
  if (style.vAlignment == TextVAlignment::Center)
    top += (boxHeight - textHeight) / 2;
  else if (style.vAlignment == TextVAlignment::Bottom)
    top += boxHeight - textHeight;
  for (size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    float penX = float(padX);
    if (style.hAlignment == TextHAlignment::Center)
      penX += (boxWidth - line.width) / 2;
    else if (style.hAlignment == TextHAlignment::Right)
      penX += boxWidth - line.width;
    const float baseline = top + lineHeight * float(index) + ascender;
    for (char32_t code : line.codes) {
      drawGlyph(face, stroker, code, penX, baseline, fill, stroker != nullptr ? &outline : nullptr);
      penX += advanceOf(face, code);
    }
  }
  if (stroker != nullptr) FT_Stroker_Done(stroker);

  Mask shadow(0, 0);
  if (style.shadow) {
    Mask body(width, height);
    const int dx = int(std::lround(style.shadowOffsetX));
    // The style's y grows upwards but rows grow downwards: an offset of -2 gives dy = 2, a shadow
    // two rows lower.
    const int dy = -int(std::lround(style.shadowOffsetY));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The shadow is cast by the fill and the outline together, so it follows the outlined
        // shape.
        float value = std::max(fill.at(x - dx, y - dy), outline.at(x - dx, y - dy));
        body.alpha[size_t(y) * size_t(width) + size_t(x)] = value;
      }
    shadow = boxBlur(body, style.shadowBlur);
  }

  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Stacks from the back: shadow, outline, fill. The pixel starts fully transparent, so layers
      // that are switched off add nothing.
      Rgba pixel;
      if (style.shadow) pixel = tinted(style.shadowColor, shadow.at(x, y));
      if (style.outline) pixel = over(tinted(style.outlineColor, outline.at(x, y)), pixel);
      pixel = over(tinted(style.color, fill.at(x, y)), pixel);
      unsigned char* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
      p[0] = toByte(pixel.r);
      p[1] = toByte(pixel.g);
      p[2] = toByte(pixel.b);
      p[3] = toByte(pixel.a);
    }
  return out.initWithRawData(pixels.data(), width, height);
}

}  // namespace stage
