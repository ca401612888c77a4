#pragma once

#include "platform/stage/Color3B.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class LayerColor;
}

namespace stage::ui {

// A container widget with an optional solid background colour.
class Layout : public Widget {
 public:
  enum class BackGroundColorType { None = 0, Solid = 1 };

  static Layout* create();
  std::string getDescription() const override;

  void setBackGroundColorType(BackGroundColorType type);
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color);
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(std::uint8_t opacity);
  std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

 protected:
  Layout() = default;
  void onSizeChanged() override;
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;

 private:
  void updateBackground();

  BackGroundColorType colorType_ = BackGroundColorType::None;
  Color3B backgroundColor_{255, 255, 255};
  std::uint8_t backgroundOpacity_ = 255;
  LayerColor* background_ = nullptr;
};

}  // namespace stage::ui
