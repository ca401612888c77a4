#include "platform/stage/ui/ControlButton.h"

#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"

namespace stage::ui {

ControlButton* ControlButton::create() {
  auto* button = new ControlButton();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ControlButton::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setTouchEnabled(true);
  return true;
}

std::string ControlButton::getDescription() const { return "ControlButton"; }

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
  if (!sprite) return;
  if (Scale9Sprite* old = getBackgroundSpriteForState(state)) removeProtectedChild(old);
  backgrounds_[state] = sprite;
  sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
  addProtectedChild(sprite, -1, -1);
  if (getContentSize().width <= 0 || getContentSize().height <= 0) setContentSize(sprite->getContentSize());
  onSizeChanged();
  showState();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
  if (frame) setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

bool ControlButton::setBackgroundFileForState(const std::string& file, State state) {
  Scale9Sprite* sprite = Scale9Sprite::create(file);
  if (!sprite) return false;
  setBackgroundSpriteForState(sprite, state);
  return true;
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
  const auto found = backgrounds_.find(state);
  return found == backgrounds_.end() ? nullptr : found->second;
}

void ControlButton::setSelected(bool selected) {
  selected_ = selected;
  showState();
}

ControlButton::State ControlButton::getState() const {
  if (!isEnabled()) return State::Disabled;
  if (isHighlighted()) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

void ControlButton::showState() {
  Scale9Sprite* shown = getBackgroundSpriteForState(getState());
  if (!shown) shown = getBackgroundSpriteForState(State::Normal);
  for (const auto& [state, sprite] : backgrounds_) sprite->setVisible(sprite == shown);
}

void ControlButton::onSizeChanged() {
  Widget::onSizeChanged();
  const Size& size = getContentSize();
  for (const auto& [state, sprite] : backgrounds_) {
    sprite->setPreferredSize(size);
    sprite->setPosition(Vec2(size.width / 2, size.height / 2));
  }
}

void ControlButton::releaseUpEvent() {
  Widget::releaseUpEvent();
  if (touchUpInside_) touchUpInside_(this);
}

}  // namespace stage::ui
