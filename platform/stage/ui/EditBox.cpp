#include "platform/stage/ui/EditBox.h"

#include <algorithm>
#include <cctype>

#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Scale9Sprite.h"

namespace stage::ui {

// The one box that the keyboard types into: there is one keyboard, so at most one box edits.
EditBox* EditBox::focused_ = nullptr;

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  auto* box = new EditBox();
  if (!box->initWithSizeAndBackground(size, background)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

EditBox::~EditBox() {
  if (focused_ == this) focused_ = nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
  if (!Widget::init()) return false;
  background_ = background ? background : Scale9Sprite::create();
  background_->setAnchorPoint(Vec2(0, 0));
  addProtectedChild(background_, -1, -1);
  label_ = Label::create();
  label_->setAnchorPoint(Vec2(0, 0.5f));
  addProtectedChild(label_, 1, -1);
  ignoreContentAdaptWithSize(false);
  setContentSize(size);
  setTouchEnabled(true);
  addTouchEventListener([this](Ref* sender, TouchEventType type) { touchDownAction(sender, type); });
  return true;
}

std::string EditBox::getDescription() const { return "EditBox"; }

void EditBox::onSizeChanged() {
  Widget::onSizeChanged();
  const Size& size = getContentSize();
  if (background_) background_->setPreferredSize(size);
  if (label_) {
    label_->setPosition(Vec2(4, size.height / 2));
    label_->setDimensions(std::max(0.0f, size.width - 8), 0);
  }
}

void EditBox::onExit() {
  if (focused_ == this) closeKeyboard();
  Widget::onExit();
}

void EditBox::setText(const std::string& text) {
  text_ = text;
  showText();
}

void EditBox::setFontName(const std::string& font) { label_->setFontName(font); }
void EditBox::setFontSize(float size) { label_->setFontSize(size); }

void EditBox::setFontColor(const Color4B& color) {
  fontColor_ = color;
  showText();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeHolder_ = text;
  showText();
}

void EditBox::showText() {
  const bool empty = text_.empty();
  label_->setString(empty ? placeHolder_ : inputFlag_ == InputFlag::Password ? std::string(text_.size(), '*') : text_);
  label_->setTextColor(empty ? Color4B(fontColor_.r, fontColor_.g, fontColor_.b, 128) : fontColor_);
}

void EditBox::touchDownAction(Ref*, TouchEventType type) {
  if (type == TouchEventType::Ended) openKeyboard();
}

void EditBox::openKeyboard() {
  if (focused_ == this) return;
  if (focused_) focused_->closeKeyboard();
  focused_ = this;
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
  if (focused_ != this) return;
  focused_ = nullptr;
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& typed) {
  std::string added = typed;
  if (inputMode_ == InputMode::SingleLine || inputMode_ == InputMode::Any) std::erase(added, '\n');
  if (inputFlag_ == InputFlag::InitialCapsAllCharacters) {
    std::transform(added.begin(), added.end(), added.begin(), [](unsigned char c) { return std::toupper(c); });
  }
  if (added.empty()) return;
  text_ += added;
  showText();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
  if (text_.empty()) return;
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;  // a whole UTF-8 character
  text_.erase(cut);
  showText();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
  RefPtr<EditBox> keep(this);
  closeKeyboard();
  if (delegate_) delegate_->editBoxReturn(this);
}

}  // namespace stage::ui
