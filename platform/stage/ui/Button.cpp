/*
 * Draws a button from three pictures, for the normal, pressed and disabled states, and a title
 * label over them. Loading a picture stores its size and a loaded flag, and the
 * onPressStateChanged methods use the flags to choose the one picture to show. Changes of state,
 * size or picture mark renderers dirty, and visit() then places and scales them once before
 * drawing. While ignoreSize_ is set, the button takes its size from the normal picture, or from
 * the title when there is none.
 */
#include "platform/stage/ui/Button.h"

#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage::ui {
namespace {

// A Plist name is looked up in the frame cache; with another type the name is a picture file,
// whose whole area becomes the frame. Null means no name or no picture, and the callers then keep
// the frame they had.
SpriteFrame* frameOf(const std::string& name, Widget::TextureResType type) {
  if (name.empty()) return nullptr;
  if (type == Widget::TextureResType::Plist) return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  Texture2D* texture = TextureCache::getInstance()->addImage(name);
  if (!texture) return nullptr;
  return SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

}  // namespace

Button* Button::create() {
  auto* button = new Button();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  auto* button = new Button();
  if (!button->init(normal, pressed, disabled, type)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

Button::Button() { ignoreSize_ = true; }
Button::~Button() = default;

std::string Button::getDescription() const { return "Button"; }

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
  if (!init()) return false;
  // Comes after init(), because loadTexture() silently skips a renderer that does not exist yet. A
  // picture that cannot be found does not make init fail.
  loadTextures(normal, pressed, disabled, type);
  return true;
}

void Button::initRenderer() {
  normalRenderer_ = Scale9Sprite::create();
  pressedRenderer_ = Scale9Sprite::create();
  disabledRenderer_ = Scale9Sprite::create();
  for (Scale9Sprite* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
    renderer->setRenderingType(Scale9Sprite::RenderingType::Simple);
    addProtectedChild(renderer, -2, -1);
  }
  titleRenderer_ = Label::create();
  titleRenderer_->setAnchorPoint(Vec2(0.5f, 0.5f));
  titleRenderer_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
  addProtectedChild(titleRenderer_, -1, -1);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  normalName_ = name, normalType_ = type;
  if (SpriteFrame* frame = frameOf(name, type)) loadTextureNormal(frame);
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  pressedName_ = name, pressedType_ = type;
  if (SpriteFrame* frame = frameOf(name, type)) loadTexturePressed(frame);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  disabledName_ = name, disabledType_ = type;
  if (SpriteFrame* frame = frameOf(name, type)) loadTextureDisabled(frame);
}

void Button::loadTextureNormal(SpriteFrame* frame) {
  loadTexture(normalRenderer_, frame, normalTextureSize_, normalTextureLoaded_, normalTextureAdaptDirty_);
  // Of the three pictures, just the normal one sets the button's size. onSizeChanged() is called
  // whether or not the size was set here, so the title and the renderers are fitted again.
  if (ignoreSize_) Node::setContentSize(getVirtualRendererSize());
  onSizeChanged();
}

void Button::loadTexturePressed(SpriteFrame* frame) {
  loadTexture(pressedRenderer_, frame, pressedTextureSize_, pressedTextureLoaded_, pressedTextureAdaptDirty_);
}

void Button::loadTextureDisabled(SpriteFrame* frame) {
  loadTexture(disabledRenderer_, frame, disabledTextureSize_, disabledTextureLoaded_, disabledTextureAdaptDirty_);
}

// Shared by the three states: textureSize, loaded and dirty refer to the fields of the state being
// loaded. A null frame changes nothing.
void Button::loadTexture(Scale9Sprite* renderer, SpriteFrame* frame, Size& textureSize, bool& loaded, bool& dirty) {
  if (!frame || !renderer) return;
  renderer->setSpriteFrame(frame);
  if (scale9Enabled_) renderer->setCapInsets(capInsets_);
  // Read after the new frame is set; fitRenderer() divides by this size to stretch the picture.
  textureSize = renderer->getOriginalSize();
  loaded = true;
  dirty = true;
  // Show what the current state now has.
  if (!isBright()) {
    onPressStateChangedToDisabled();
  } else if (isHighlighted()) {
    onPressStateChangedToPressed();
  } else {
    onPressStateChangedToNormal();
  }
}

void Button::setScale9Enabled(bool enabled) {
  if (scale9Enabled_ == enabled) return;
  scale9Enabled_ = enabled;
  for (Scale9Sprite* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
    if (!renderer) continue;
    renderer->setRenderingType(enabled ? Scale9Sprite::RenderingType::Slice : Scale9Sprite::RenderingType::Simple);
    // Insets given while scale-9 was off were just stored, so they are applied now.
    if (enabled) renderer->setCapInsets(capInsets_);
  }
  // Slicing is for stretching to a chosen size, so the button stops following its picture.
  // Switching scale-9 off does not bring that back.
  if (enabled && ignoreSize_) ignoreContentAdaptWithSize(false);
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = disabledTextureAdaptDirty_ = true;
}

void Button::setCapInsets(const Rect& insets) {
  capInsets_ = insets;
  if (!scale9Enabled_) return;
  for (Scale9Sprite* renderer : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
    if (renderer) renderer->setCapInsets(insets);
  }
}

void Button::setTitleText(const std::string& text) {
  titleRenderer_->setString(text);
  // Comes after setString(), since the size is taken from the label with its new text.
  if (ignoreSize_ && !normalTextureLoaded_) Node::setContentSize(getVirtualRendererSize());
  updateTitleLocation();
}

std::string Button::getTitleText() const { return titleRenderer_->getString(); }
void Button::setTitleFontName(const std::string& font) { titleRenderer_->setFontName(font); }
std::string Button::getTitleFontName() const { return titleRenderer_->getFontName(); }
void Button::setTitleFontSize(float size) { titleRenderer_->setFontSize(size); }
float Button::getTitleFontSize() const { return titleRenderer_->getFontSize(); }
void Button::setTitleColor(const Color3B& color) { titleRenderer_->setTextColor(Color4B(color, 255)); }
Color3B Button::getTitleColor() const { return titleRenderer_->getTextColor().rgb(); }

void Button::setTitleAlignment(int horizontal, int vertical) {
  // The numbers are cast as they are, so they must be values of the two enums.
  titleRenderer_->setAlignment(static_cast<TextHAlignment>(horizontal), static_cast<TextVAlignment>(vertical));
}

Size Button::getVirtualRendererSize() const {
  if (normalTextureLoaded_) return normalTextureSize_;
  return titleRenderer_ ? titleRenderer_->getContentSize() : Size();
}

// Null hides all three, which leaves the title without a picture.
void Button::showOnly(Scale9Sprite* renderer) {
  for (Scale9Sprite* each : {normalRenderer_, pressedRenderer_, disabledRenderer_}) {
    if (each) each->setVisible(each == renderer);
  }
}

void Button::onPressStateChangedToNormal() {
  showOnly(normalTextureLoaded_ ? normalRenderer_ : nullptr);
  titleRenderer_->setScale(1);
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = true;
}

void Button::onPressStateChangedToPressed() {
  // Without a pressed picture the normal one is shown, and without that one none.
  showOnly(pressedTextureLoaded_ ? pressedRenderer_ : normalTextureLoaded_ ? normalRenderer_ : nullptr);
  titleRenderer_->setScale(pressedActionEnabled_ ? 1 + zoomScale_ : 1);
  // The zoom depends on the state, so the pictures that may be on show are refitted at the next
  // visit.
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = true;
}

void Button::onPressStateChangedToDisabled() {
  showOnly(disabledTextureLoaded_ ? disabledRenderer_ : normalTextureLoaded_ ? normalRenderer_ : nullptr);
  titleRenderer_->setScale(1);
  normalTextureAdaptDirty_ = disabledTextureAdaptDirty_ = true;
}

void Button::onSizeChanged() {
  Widget::onSizeChanged();
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = disabledTextureAdaptDirty_ = true;
  updateTitleLocation();
}

void Button::updateTitleLocation() {
  if (!titleRenderer_) return;
  const Size& size = getContentSize();
  titleRenderer_->setPosition(Vec2(size.width / 2, size.height / 2));
}

void Button::fitRenderer(Scale9Sprite* renderer, const Size& textureSize) {
  const Size& size = getContentSize();
  renderer->setPosition(Vec2(size.width / 2, size.height / 2));
  // Just the picture on show grows, and only while an enabled button is highlighted with the
  // pressed action on.
  const bool zoomed = renderer->isVisible() && isHighlighted() && isBright() && pressedActionEnabled_;
  const float zoom = zoomed ? 1 + zoomScale_ : 1;
  if (scale9Enabled_) {
    // The slices are laid out at the button's full size, so the scale is left for the zoom.
    renderer->setPreferredSize(size);
    renderer->setScale(zoom);
  } else if (ignoreSize_ || textureSize.width <= 0 || textureSize.height <= 0) {
    // The picture keeps its own size here; the zero tests also protect the division below.
    renderer->setScale(zoom);
  } else {
    // A 100 x 50 picture on a 200 x 50 button gets the scales 2 and 1; pressed with a zoomScale_
    // of 0.1 they become 2.2 and 1.1.
    renderer->setScale(size.width / textureSize.width * zoom, size.height / textureSize.height * zoom);
  }
}

void Button::adaptRenderers() {
  if (normalTextureAdaptDirty_ && normalRenderer_) fitRenderer(normalRenderer_, normalTextureSize_);
  if (pressedTextureAdaptDirty_ && pressedRenderer_) fitRenderer(pressedRenderer_, pressedTextureSize_);
  if (disabledTextureAdaptDirty_ && disabledRenderer_) fitRenderer(disabledRenderer_, disabledTextureSize_);
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = disabledTextureAdaptDirty_ = false;
}

void Button::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  // Must run before the base class visits, or this frame would show the old placement.
  adaptRenderers();
  Widget::visit(renderer, parentTransform, parentFlags);
}

Widget* Button::createCloneInstance() { return create(); }

void Button::copySpecialProperties(Widget* model) {
  auto* button = dynamic_cast<Button*>(model);
  if (!button) return;
  setScale9Enabled(button->scale9Enabled_);
  setCapInsets(button->capInsets_);
  // Takes the frames from the model's renderers, so no file or name is looked up again. The
  // pictures go before the title, so setTitleText() already sees whether a normal picture sets the
  // size.
  if (button->normalTextureLoaded_) loadTextureNormal(button->normalRenderer_->getSpriteFrame());
  if (button->pressedTextureLoaded_) loadTexturePressed(button->pressedRenderer_->getSpriteFrame());
  if (button->disabledTextureLoaded_) loadTextureDisabled(button->disabledRenderer_->getSpriteFrame());
  setTitleText(button->getTitleText());
  setTitleFontName(button->getTitleFontName());
  setTitleFontSize(button->getTitleFontSize());
  setTitleColor(button->getTitleColor());
  setPressedActionEnabled(button->pressedActionEnabled_);
  setZoomScale(button->zoomScale_);
}

}  // namespace stage::ui
