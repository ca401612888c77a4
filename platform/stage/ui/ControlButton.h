#pragma once

#include <functional>
#include <map>

#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Scale9Sprite;
class SpriteFrame;
}  // namespace stage

namespace stage::ui {

// A button with one background per state (normal, highlighted, disabled, selected), each a
// nine-slice sprite from a sheet frame or a picture file (the writable directory's too). A touch
// that ends on it is a "touch up inside".
class ControlButton : public Widget {
 public:
  enum class State { Normal, Highlighted, Disabled, Selected };
  using TouchUpInside = std::function<void(Ref* sender)>;

  static ControlButton* create();
  std::string getDescription() const override;

  void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
  void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
  // A picture file by full path or search path; false when it cannot be read.
  bool setBackgroundFileForState(const std::string& file, State state);
  Scale9Sprite* getBackgroundSpriteForState(State state) const;
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  State getState() const;
  void setTouchUpInside(TouchUpInside callback) { touchUpInside_ = std::move(callback); }

 protected:
  ControlButton() = default;
  bool init() override;
  void onPressStateChangedToNormal() override { showState(); }
  void onPressStateChangedToPressed() override { showState(); }
  void onPressStateChangedToDisabled() override { showState(); }
  void onSizeChanged() override;
  void releaseUpEvent() override;

 private:
  void showState();

  std::map<State, Scale9Sprite*> backgrounds_;
  bool selected_ = false;
  TouchUpInside touchUpInside_;
};

}  // namespace stage::ui
