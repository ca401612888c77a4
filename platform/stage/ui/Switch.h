#pragma once

#include <functional>

#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace stage::ui {

// An on/off switch made of four pictures: the mask (its outline and size), the on part, the off
// part and the thumb. A tap flips it; each change of value is reported to the listener.
class Switch : public Widget {
 public:
  using ValueChangedCallback = std::function<void(Switch*, bool on)>;
  static constexpr float SlideDuration = 0.2f;

  static Switch* create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb);
  std::string getDescription() const override;

  // Reports the change; `animated` slides the thumb over SlideDuration.
  void setOn(bool on, bool animated = false);
  bool isOn() const { return on_; }
  void addValueChangedListener(ValueChangedCallback callback) { valueChanged_ = std::move(callback); }
  // Where the thumb stands: 0 at the off end, 1 at the on end.
  float getThumbPosition() const { return thumbPosition_; }
  void update(float dt) override;

 protected:
  Switch() = default;
  bool initWithSprites(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb);
  void releaseUpEvent() override;

 private:
  void placeParts();

  Sprite* mask_ = nullptr;
  Sprite* on_sprite_ = nullptr;
  Sprite* off_sprite_ = nullptr;
  Sprite* thumb_ = nullptr;
  bool on_ = false;
  float thumbPosition_ = 0;
  ValueChangedCallback valueChanged_;
};

}  // namespace stage::ui
