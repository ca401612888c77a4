/*
 * Draws a two-state control from four sprites and slides its thumb between the ends. A tap or
 * setOn changes the value at once, while the thumb's place is a separate number from 0 to 1 that
 * may lag behind it. With animation, update moves that number a little each frame; without it, the
 * number jumps. Both ways end in placeParts, which turns the number into positions and visibility.
 */
#include "platform/stage/ui/Switch.h"

#include <algorithm>

#include "platform/stage/gl/Sprite.h"

namespace stage::ui {

Switch* Switch::create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb) {
  auto* control = new Switch();
  if (!control->initWithSprites(mask, onSprite, offSprite, thumb)) {
    delete control;
    return nullptr;
  }
  control->autorelease();
  return control;
}

bool Switch::initWithSprites(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb) {
  // Null sprites are refused before Widget::init runs, because placeParts uses all four without
  // checking.
  if (!mask || !onSprite || !offSprite || !thumb || !Widget::init()) return false;
  mask_ = mask, on_sprite_ = onSprite, off_sprite_ = offSprite, thumb_ = thumb;
  // Negative orders draw before the widget itself, off below on below mask; the thumb at 1 draws
  // above them.
  addProtectedChild(off_sprite_, -3, -1);
  addProtectedChild(on_sprite_, -2, -1);
  addProtectedChild(mask_, -1, -1);
  addProtectedChild(thumb_, 1, -1);
  ignoreContentAdaptWithSize(false);
  setContentSize(mask_->getContentSize());
  setTouchEnabled(true);
  placeParts();
  return true;
}

std::string Switch::getDescription() const { return "Switch"; }

void Switch::setOn(bool on, bool animated) {
  const bool changed = on != on_;
  on_ = on;
  if (animated) {
    // The thumb starts from wherever it stands, so a flip in mid-slide turns back without a jump.
    scheduleUpdate();
  } else {
    thumbPosition_ = on ? 1 : 0;
    placeParts();
  }
  // The listener runs last and only on a real change, so it already reads the new value from isOn;
  // an animated thumb has yet to move.
  if (changed && valueChanged_) valueChanged_(this, on_);
}

void Switch::update(float dt) {
  const float target = on_ ? 1.0f : 0.0f;
  // A full slide is 1, so a frame of 0.05 s moves the thumb by 0.05 / 0.2 = 0.25.
  const float step = dt / SlideDuration;
  thumbPosition_ = thumbPosition_ < target ? std::min(target, thumbPosition_ + step) : std::max(target, thumbPosition_ - step);
  placeParts();
  // The exact comparison is sound because min and max return the target itself once a step would
  // pass it: from 0.9, a step of 0.25 gives 1, not 1.15.
  if (thumbPosition_ == target) unscheduleUpdate();
}

void Switch::releaseUpEvent() {
  // Touch and click listeners run before the flip, so they still see the old value.
  Widget::releaseUpEvent();
  setOn(!on_, true);
}

void Switch::placeParts() {
  const Size& size = getContentSize();
  const float y = size.height / 2;
  const float thumbHalf = thumb_->getContentSize().width / 2;
  // The thumb's middle stays half a thumb away from either edge: width 100 and thumb 20 give 10 at
  // position 0, 50 at 0.5 and 90 at 1.
  const float x = thumbHalf + (size.width - 2 * thumbHalf) * thumbPosition_;
  mask_->setPosition(Vec2(size.width / 2, y));
  on_sprite_->setPosition(Vec2(size.width / 2, y));
  off_sprite_->setPosition(Vec2(size.width / 2, y));
  on_sprite_->setVisible(thumbPosition_ >= 0.5f);
  off_sprite_->setVisible(thumbPosition_ < 0.5f);
  thumb_->setPosition(Vec2(x, y));
}

}  // namespace stage::ui
