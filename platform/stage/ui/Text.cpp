/*
 * Wraps a label in a widget and keeps the two sizes in step. The label holds the string, font and
 * colours, so getters read them back from it instead of from copies here. Setters that can alter
 * the measured text end in textChanged, which takes over the label's size when the widget adapts
 * to its content and then centres the label. The label is made during init, so the setters may be
 * used only after create has succeeded.
 */
#include "platform/stage/ui/Text.h"

#include "platform/stage/gl/Label.h"

namespace stage::ui {
namespace {
// Enlarges only the label while pressed: a label 100 wide is drawn 110 wide, and the widget's own
// size, which hitTest uses, stays the same.
constexpr float kTouchScale = 1.1f;
}

Text* Text::create() {
  auto* text = new Text();
  if (!text->init()) {
    delete text;
    return nullptr;
  }
  text->autorelease();
  return text;
}

Text* Text::create(const std::string& content, const std::string& font, float size) {
  Text* text = create();
  if (!text) return nullptr;
  text->setFontName(font);
  text->setFontSize(size);
  text->setString(content);
  return text;
}

// Set before init, so a new text adapts to its content from its first string on.
Text::Text() { ignoreSize_ = true; }

std::string Text::getDescription() const { return "Text"; }

// Called by Widget::init before any press-state hook, since those hooks use label_. The anchor in
// the middle lets onSizeChanged centre the label and makes the press scale grow evenly on all
// sides.
void Text::initRenderer() {
  label_ = Label::create();
  label_->setAnchorPoint(Vec2(0.5f, 0.5f));
  addProtectedChild(label_, -1, -1);
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  textChanged();
}

const std::string& Text::getString() const { return label_->getString(); }

void Text::setFontName(const std::string& font) {
  label_->setFontName(font);
  textChanged();
}

const std::string& Text::getFontName() const { return label_->getFontName(); }

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  textChanged();
}

float Text::getFontSize() const { return label_->getFontSize(); }
void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }
const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextHorizontalAlignment(int alignment) {
  // Values outside 0 to 2 are ignored and the label keeps its alignment; the check must stay ahead
  // of the cast, which would accept any number.
  if (alignment >= 0 && alignment <= 2) label_->setHorizontalAlignment(static_cast<TextHAlignment>(alignment));
}

void Text::setTextVerticalAlignment(int alignment) {
  if (alignment >= 0 && alignment <= 2) label_->setVerticalAlignment(static_cast<TextVAlignment>(alignment));
}

void Text::setTextAreaSize(const Size& size) {
  label_->setDimensions(size.width, size.height);
  textChanged();
}

Size Text::getTextAreaSize() const { return label_->getDimensions(); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  label_->enableShadow(color, offset, blurRadius);
}

void Text::enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }
void Text::disableEffect() { label_->disableEffect(); }

// Without a label yet, this gives an empty Size.
Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size(); }

void Text::textChanged() {
  // Goes to Node's setter on purpose: Widget::setContentSize would overwrite customSize_, the size
  // to return to when adaption is switched off.
  if (ignoreSize_) Node::setContentSize(getVirtualRendererSize());
  onSizeChanged();
}

void Text::onSizeChanged() {
  // The base call lets children sized in percent follow first; the label is no widget, so it is
  // placed by hand.
  Widget::onSizeChanged();
  const Size& size = getContentSize();
  label_->setPosition(Vec2(size.width / 2, size.height / 2));
}

void Text::onPressStateChangedToNormal() {
  if (touchScaleChangeEnabled_) label_->setScale(1);
}

void Text::onPressStateChangedToPressed() {
  if (touchScaleChangeEnabled_) label_->setScale(kTouchScale);
}

Widget* Text::createCloneInstance() { return create(); }

// Runs inside copyProperties once ignoreSize_ has been copied, so the setters here already measure
// in the model's mode. A model of another type leaves this text unchanged.
void Text::copySpecialProperties(Widget* model) {
  auto* text = dynamic_cast<Text*>(model);
  if (!text) return;
  setFontName(text->getFontName());
  setFontSize(text->getFontSize());
  setTextColor(text->getTextColor());
  setTextAreaSize(text->getTextAreaSize());
  label_->setAlignment(text->label_->getHorizontalAlignment(), text->label_->getVerticalAlignment());
  // Effects are copied only when the model has them, since enabling one with unused values would
  // switch it on in the copy.
  if (text->label_->isShadowEnabled()) {
    enableShadow(text->label_->getShadowColor(), text->label_->getShadowOffset(), text->label_->getShadowBlurRadius());
  }
  if (text->label_->isOutlineEnabled()) enableOutline(text->label_->getOutlineColor(), text->label_->getOutlineSize());
  setTouchScaleChangeEnabled(text->touchScaleChangeEnabled_);
  // The string comes last, so the final measurement is made with the font, size and text area in
  // place.
  setString(text->getString());
}

}  // namespace stage::ui
