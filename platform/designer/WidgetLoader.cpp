#include "platform/designer/WidgetLoader.h"

#include "platform/designer/DesignerReader.h"
#include "platform/stage/ui/Widget.h"

namespace designer {

using stage::ui::Widget;

WidgetLoader* WidgetLoader::loader() {
  auto* made = new WidgetLoader();
  made->autorelease();
  return made;
}

stage::Node* WidgetLoader::createNode(stage::Node*, DesignerReader*) { return Widget::create(); }

stage::Size WidgetLoader::parentSizeOf(stage::Node* parent, DesignerReader* reader) {
  return parent ? parent->getContentSize() : reader->getParentSize();
}

void WidgetLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                                         bool value, DesignerReader* reader) {
  auto* widget = static_cast<Widget*>(node);
  if (name == "enabled") return widget->setEnabled(value);
  if (name == "bright") return widget->setBright(value);
  if (name == "highlighted") return widget->setHighlighted(value);
  if (name == "ignoreContentAdaptWithSize") return widget->ignoreContentAdaptWithSize(value);
  if (name == "touchEnabled") return widget->setTouchEnabled(value);
  if (name == "swallowTouches") return widget->setSwallowTouches(value);
  if (name == "propagateTouchEvents") return widget->setPropagateTouchEvents(value);
  NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void WidgetLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                  int value, DesignerReader* reader) {
  auto* widget = static_cast<Widget*>(node);
  const stage::Size parentSize = parentSizeOf(parent, reader);
  const bool percent = value == 1;
  if (name == "sizeType") {
    widget->setSizeType(percent ? Widget::SizeType::Percent : Widget::SizeType::Absolute);
    if (percent && parentSize.width > 0 && parentSize.height > 0) {
      const stage::Size& size = widget->getContentSize();
      widget->setSizePercent(stage::Vec2(size.width / parentSize.width, size.height / parentSize.height));
    }
    return;
  }
  if (name == "positionType") {
    widget->setPositionType(percent ? Widget::PositionType::Percent : Widget::PositionType::Absolute);
    if (percent && parentSize.width > 0 && parentSize.height > 0) {
      const stage::Vec2& position = widget->getPosition();
      widget->setPositionPercent(stage::Vec2(position.x / parentSize.width, position.y / parentSize.height));
    }
    return;
  }
  NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void WidgetLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                                         const stage::Vec2& value, DesignerReader* reader) {
  auto* widget = static_cast<Widget*>(node);
  if (name == "sizePercent") return widget->setSizePercent(value);
  if (name == "positionPercent") return widget->setPositionPercent(value);
  NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void WidgetLoader::onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name,
                                         BlockData* data, DesignerReader* reader) {
  if (name != "block") return NodeLoader::onHandlePropTypeBlock(node, parent, name, data, reader);
  if (data) static_cast<Widget*>(node)->addClickEventListener(data->handler);
}

}  // namespace designer
