/*
 * Lays out a text, turns it into a picture and draws that as one textured quad. Most setters store
 * a value and call refresh(), which drops the old texture, measures the text for the content size
 * and sets pictureDirty_. draw() asks getTexture() for the picture, which is rendered only while
 * that flag is set, so several changes in a frame share one rendering. Measuring and rendering
 * both take their settings from currentStyle().
 */
#include "platform/stage/gl/Label.h"

#include <cmath>

#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/gl/FontCache.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Texture2D.h"

namespace stage {
namespace {

const char* const SystemFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TextRGBA toRgba(const Color4B& color) { return TextRGBA{color.r, color.g, color.b, color.a}; }

// Takes over the reference that comes with new: a failed init() gives it up at once, otherwise the
// autorelease pool does so later.
Label* made(Label* label) {
  if (!label->init()) {
    label->release();
    return nullptr;
  }
  label->autorelease();
  return label;
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() {
  if (texture_ != nullptr) texture_->release();
}

Label* Label::create() {
  Label* label = made(new Label());
  if (label != nullptr) label->setFontName("");
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = made(new Label());
  if (label == nullptr) return nullptr;
  // The fields are set directly, not through the setters, so the text is laid out once instead of
  // once per value.
  label->fontName_ = fontFile;
  label->fontFile_ = resolveFont(fontFile);
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  label->text_ = text;
  label->refresh();
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return createWithTTF(text, font, fontSize, dimensions, hAlignment, vAlignment);
}

std::string Label::getDescription() const { return "Label"; }

// Tries the name as given and, if it has no dot, with .ttf added: "Arial" can lead to Arial.ttf,
// while "Arial.otf" is tried only as it stands. A file that yields no face counts as missing. The
// result is never empty, since the last resort is a constant path.
std::string Label::resolveFont(const std::string& font) {
  FileUtils* files = FileUtils::getInstance();
  if (!font.empty()) {
    std::string path = files->fullPathForFilename(font);
    if (path.empty() && font.find('.') == std::string::npos) path = files->fullPathForFilename(font + ".ttf");
    if (!path.empty() && FontCache::getInstance().getFace(path) != nullptr) return path;
  }
  std::string bundled = files->fullPathForFilename(FontCache::fallbackFontFile());
  return bundled.empty() ? SystemFallbackFont : bundled;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  refresh();
}

void Label::setFontName(const std::string& font) {
  fontName_ = font;
  fontFile_ = resolveFont(font);
  refresh();
}

void Label::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  refresh();
}

void Label::setTextColor(const Color4B& color) {
  if (color == textColor_) return;
  textColor_ = color;
  refresh();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, vAlignment_); }
void Label::setVerticalAlignment(TextVAlignment alignment) { setAlignment(hAlignment_, alignment); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  if (h == hAlignment_ && v == vAlignment_) return;
  hAlignment_ = h;
  vAlignment_ = v;
  refresh();
}

void Label::setDimensions(float width, float height) {
  if (Size(width, height) == dimensions_) return;
  dimensions_ = Size(width, height);
  refresh();
}

void Label::enableWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  refresh();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  shadowBlur_ = blurRadius;
  refresh();
}

void Label::enableOutline(const Color4B& color, int size) {
  outline_ = size > 0;
  outlineColor_ = color;
  outlineSize_ = size;
  refresh();
}

void Label::disableShadow() {
  shadow_ = false;
  refresh();
}

void Label::disableOutline() {
  outline_ = false;
  refresh();
}

void Label::disableEffect() {
  shadow_ = false;
  outline_ = false;
  refresh();
}

// Converts points to pixels with the content scale factor: at scale 2 a 12 point font is rendered
// at 24 pixels. The blur radius is a whole number, so 3 at scale 1.5 gives 4.5 and rounds to 5.
TextStyle Label::currentStyle() const {
  const float scale = Director::getInstance()->getContentScaleFactor();
  TextStyle style;
  style.fontFile = fontFile_;
  style.pixelSize = fontSize_ * scale;
  style.color = toRgba(textColor_);
  style.hAlignment = hAlignment_;
  style.vAlignment = vAlignment_;
  style.areaWidth = dimensions_.width * scale;
  style.areaHeight = dimensions_.height * scale;
  style.wrap = wrap_;
  style.outline = outline_;
  style.outlineSize = float(outlineSize_) * scale;
  style.outlineColor = toRgba(outlineColor_);
  style.shadow = shadow_;
  style.shadowOffsetX = shadowOffset_.width * scale;
  style.shadowOffsetY = shadowOffset_.height * scale;
  style.shadowBlur = int(std::lround(float(shadowBlur_) * scale));
  style.shadowColor = toRgba(shadowColor_);
  return style;
}

// Lays the text out at once, so that the content size is right after every change; the
// picture itself is drawn when it is first needed.
void Label::refresh() {
  if (texture_ != nullptr) {
    texture_->release();
    texture_ = nullptr;
  }
  pictureDirty_ = false;
  if (fontFile_.empty()) fontFile_ = resolveFont(fontName_);
  TextRasterizer::PictureSize picture;
  // Empty or unmeasurable text leaves no texture and a clear flag, so draw() shows nothing; the
  // node still takes the size of its text area.
  if (text_.empty() || !TextRasterizer::measure(text_, currentStyle(), picture)) {
    setContentSize(dimensions_);
    return;
  }
  const float scale = Director::getInstance()->getContentScaleFactor();
  // The margins lie outside the content area, so they make the origin negative and are taken off
  // the size. A picture 110 pixels wide with a margin of 5 at scale 2 gives an origin of -2.5 and
  // a width of 50.
  textOrigin_ = Vec2(-float(picture.marginX) / scale, -float(picture.marginY) / scale);
  setContentSize(
      Size(float(picture.width - 2 * picture.marginX) / scale, float(picture.height - 2 * picture.marginY) / scale));
  pictureDirty_ = true;
}

Texture2D* Label::getTexture() {
  if (!pictureDirty_) return texture_;
  // Cleared before rendering, so a failed attempt is not repeated on each frame; the next
  // refresh() that measures the text allows another.
  pictureDirty_ = false;
  Image image;
  if (!TextRasterizer::render(text_, currentStyle(), image)) return nullptr;
  texture_ = Texture2D::create();
  texture_->initWithImage(&image);
  // This is the reference that refresh() and the destructor release.
  texture_->retain();
  return texture_;
}

void Label::draw(Renderer& renderer, const Mat4&, std::uint32_t) {
  Texture2D* texture = getTexture();
  if (texture == nullptr) return;
  const Size size = texture->getContentSize();
  // The text, outline and shadow colours went into the picture through the style; the vertex
  // colour carries the node's own colour and opacity, so a fade needs no new picture.
  const Color4B color(getDisplayedColor(), getDisplayedOpacity());
  const float x0 = textOrigin_.x, y0 = textOrigin_.y, x1 = x0 + size.width, y1 = y0 + size.height;
  QuadCommand quad;
  quad.texture = texture;
  quad.blend = blend_;
  // The picture's first row is its top one, so v is 1 on the lower edge.
  quad.vertices[0] = Vertex{x0, y0, 0, color, 0, 1};
  quad.vertices[1] = Vertex{x1, y0, 0, color, 1, 1};
  quad.vertices[2] = Vertex{x0, y1, 0, color, 0, 0};
  quad.vertices[3] = Vertex{x1, y1, 0, color, 1, 0};
  renderer.drawQuad(quad);
}

}  // namespace stage
