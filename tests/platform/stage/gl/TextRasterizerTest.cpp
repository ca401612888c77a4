/*
 * Renders short strings into images with one fixed font and judges the result by measuring pixels,
 * not by comparing stored pictures. The rendering tests start from the same plain style and change
 * only what they examine. Alignment and accent checks reduce an image to the box its visible
 * pixels fill and compare edges, while the colour check counts pixels by hue. Decoding is tested
 * apart, without a font.
 */
#include <gtest/gtest.h>

#include "platform/stage/gl/TextRasterizer.h"

namespace stage {
namespace {

const char* const Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Rows [top, bottom) and columns [left, right) that hold any pixel with alpha.
struct Ink {
  // Starts inside out, so the first inked pixel sets all four edges through min and max. An image
  // without ink keeps right and bottom at -1.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Looks only at columns [fromX, toX); a negative toX means up to the image's right edge.
Ink inkOf(const Image& image, int fromX = 0, int toX = -1) {
  Ink ink;
  if (toX < 0) toX = image.getWidth();
  for (int y = 0; y < image.getHeight(); ++y)
    for (int x = fromX; x < toX; ++x)
      if ((image.pixelAt(x, y) & 0xff) > 64) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
  return ink;
}

TextStyle style(float size) {
  TextStyle s;
  s.fontFile = Font;
  s.pixelSize = size;
  return s;
}

TEST(TextRasterizerTest, DecodesUtf8IncludingVietnameseAndPlusMinus) {
  EXPECT_EQ(TextRasterizer::decodeUtf8("Ế±a"), (std::vector<char32_t>{0x1EBE, 0xB1, U'a'}));
  // 0xff can start no sequence and gives one replacement character. The last two bytes begin a
  // three-byte sequence that the end cuts off, and give one each. The literal is split because
  // "\xffb" would read the b as another hex digit.
  EXPECT_EQ(TextRasterizer::decodeUtf8("\xff"
                                       "b\xe1\xbb"),
            (std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

TEST(TextRasterizerTest, DiacriticsSitAboveTheirLetter) {
  Image plain, marked;
  ASSERT_TRUE(TextRasterizer::render("E", style(40), plain));
  ASSERT_TRUE(TextRasterizer::render("Ế", style(40), marked));
  Ink e = inkOf(plain), withMarks = inkOf(marked);
  EXPECT_EQ(plain.getHeight(), marked.getHeight());  // same line box
  EXPECT_EQ(withMarks.bottom, e.bottom);             // same baseline
  EXPECT_LT(withMarks.top, e.top - 4);               // the circumflex and acute are drawn above the E
}

TEST(TextRasterizerTest, WrapsAtTheAreaWidthAndAlignsLines) {
  TextStyle s = style(20);
  Image one;
  ASSERT_TRUE(TextRasterizer::render("Xin chào", s, one));
  s.areaWidth = 60;
  Image wrapped;
  ASSERT_TRUE(TextRasterizer::render("Xin chào các bạn", s, wrapped));
  EXPECT_EQ(wrapped.getWidth(), 60);
  // Three lines or more, with one pixel of slack in the height.
  EXPECT_GE(wrapped.getHeight(), 3 * one.getHeight() - 1);

  TextStyle right = style(20);
  right.areaWidth = 200;
  right.hAlignment = TextHAlignment::Right;
  Image aligned;
  ASSERT_TRUE(TextRasterizer::render("ab", right, aligned));
  // The text is far narrower than 50 pixels, so ink beginning past 150 in a 200 wide area means it
  // was pushed right.
  EXPECT_GT(inkOf(aligned).left, 150);
}

TEST(TextRasterizerTest, OutlineAndShadowAreDrawnInTheirColours) {
  TextStyle s = style(40);
  s.color = {255, 255, 255, 255};
  s.outline = true;
  s.outlineSize = 3;
  s.outlineColor = {255, 0, 0, 255};
  s.shadow = true;
  s.shadowOffsetX = 6;
  s.shadowOffsetY = -6;
  s.shadowBlur = 1;
  s.shadowColor = {0, 0, 255, 200};
  Image image;
  ASSERT_TRUE(TextRasterizer::render("I", s, image));
  int red = 0, white = 0, blue = 0;
  for (int y = 0; y < image.getHeight(); ++y)
    for (int x = 0; x < image.getWidth(); ++x) {
      uint32_t p = image.pixelAt(x, y);
      // Skips pixels less than half opaque, so soft edges and the faint rim of the blur are not
      // counted.
      if ((p & 0xff) < 128) continue;
      // A pixel is packed with red in the top byte, then green, blue and alpha.
      unsigned r = p >> 24, g = p >> 16 & 0xff, b = p >> 8 & 0xff;
      red += r > 200 && g < 60 && b < 60;
      white += r > 200 && g > 200 && b > 200;
      blue += b > 200 && r < 60;
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 5);
}

TEST(TextRasterizerTest, AMissingFontRendersNothing) {
  TextStyle s = style(20);
  s.fontFile = "/nonexistent/font.ttf";
  Image image;
  EXPECT_FALSE(TextRasterizer::render("a", s, image));
}

}  // namespace
}  // namespace stage
