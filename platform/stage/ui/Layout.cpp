#include "platform/stage/ui/Layout.h"

#include "platform/stage/gl/LayerColor.h"

namespace stage::ui {

Layout* Layout::create() {
  auto* layout = new Layout();
  if (!layout->init()) {
    delete layout;
    return nullptr;
  }
  layout->autorelease();
  return layout;
}

std::string Layout::getDescription() const { return "Layout"; }

void Layout::setBackGroundColorType(BackGroundColorType type) {
  colorType_ = type;
  updateBackground();
}

void Layout::setBackGroundColor(const Color3B& color) {
  backgroundColor_ = color;
  updateBackground();
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) {
  backgroundOpacity_ = opacity;
  updateBackground();
}

void Layout::updateBackground() {
  if (colorType_ == BackGroundColorType::None) {
    if (background_) removeProtectedChild(background_);
    background_ = nullptr;
    return;
  }
  if (!background_) {
    background_ = LayerColor::create();
    addProtectedChild(background_, -2, -1);
  }
  background_->setColor(backgroundColor_);
  background_->setOpacity(backgroundOpacity_);
  background_->setContentSize(getContentSize());
}

void Layout::onSizeChanged() {
  Widget::onSizeChanged();
  if (background_) background_->setContentSize(getContentSize());
}

Widget* Layout::createCloneInstance() { return create(); }

void Layout::copySpecialProperties(Widget* model) {
  auto* layout = dynamic_cast<Layout*>(model);
  if (!layout) return;
  backgroundColor_ = layout->backgroundColor_;
  backgroundOpacity_ = layout->backgroundOpacity_;
  setBackGroundColorType(layout->colorType_);
}

}  // namespace stage::ui
