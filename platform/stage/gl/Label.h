#pragma once

#include <string>

#include "platform/stage/Color4B.h"
#include "platform/stage/Node.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/gl/TextRasterizer.h"

namespace stage {

class Texture2D;

// Text drawn from a TrueType font through FreeType: UTF-8 (Vietnamese diacritics included),
// a size in points, a text colour, alignment inside an optional text area, word wrapping,
// an outline and a blurred shadow. A font file that the search paths do not hold falls back
// to the bundled free font. The content size is the text's (or the text area's) size.
class Label : public Node {
 public:
  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::zero(), TextHAlignment hAlignment = TextHAlignment::Left,
                              TextVAlignment vAlignment = TextVAlignment::Top);
  // A font by name: the file of that name when the resources hold it, else the bundled font.
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::zero(),
                                     TextHAlignment hAlignment = TextHAlignment::Left,
                                     TextVAlignment vAlignment = TextVAlignment::Top);
  ~Label() override;

  std::string getDescription() const override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return fontName_; }
  // The full path of the font file in use.
  const std::string& getFontFile() const { return fontFile_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  // The text area; a zero width means one line per paragraph, a zero height the lines' height.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
  void enableWrap(bool wrap);
  bool isWrapEnabled() const { return wrap_; }
  void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2), int blurRadius = 0);
  void enableOutline(const Color4B& color, int size = 1);
  void disableShadow();
  void disableOutline();
  void disableEffect();
  bool isShadowEnabled() const { return shadow_; }
  Color4B getShadowColor() const { return shadowColor_; }
  Size getShadowOffset() const { return shadowOffset_; }
  int getShadowBlurRadius() const { return shadowBlur_; }
  bool isOutlineEnabled() const { return outline_; }
  Color4B getOutlineColor() const { return outlineColor_; }
  int getOutlineSize() const { return outlineSize_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  // The picture of the text, drawn now if a change made it stale.
  Texture2D* getTexture();

  void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

 protected:
  Label();

 private:
  static std::string resolveFont(const std::string& font);
  void refresh();
  TextStyle currentStyle() const;

  std::string text_;
  std::string fontName_;
  std::string fontFile_;
  float fontSize_ = 12;
  Color4B textColor_{255, 255, 255, 255};
  TextHAlignment hAlignment_ = TextHAlignment::Left;
  TextVAlignment vAlignment_ = TextVAlignment::Top;
  Size dimensions_;
  bool wrap_ = true;
  bool shadow_ = false;
  Color4B shadowColor_{0, 0, 0, 255};
  Size shadowOffset_;
  int shadowBlur_ = 0;
  bool outline_ = false;
  Color4B outlineColor_{0, 0, 0, 255};
  int outlineSize_ = 0;
  BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
  Texture2D* texture_ = nullptr;
  bool pictureDirty_ = false;
  Vec2 textOrigin_;  // lower-left corner of the picture in the content area
};

}  // namespace stage
