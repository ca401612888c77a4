#include "platform/designer/LayoutLoader.h"

#include "platform/stage/ui/Layout.h"

namespace designer {

using stage::ui::Layout;

LayoutLoader* LayoutLoader::loader() {
  auto* made = new LayoutLoader();
  made->autorelease();
  return made;
}

stage::Node* LayoutLoader::createNode(stage::Node*, DesignerReader*) { return Layout::create(); }

void LayoutLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                  int value, DesignerReader* reader) {
  if (name == "backgroundColorType" && (value == 0 || value == 1)) {
    return static_cast<Layout*>(node)->setBackGroundColorType(static_cast<Layout::BackGroundColorType>(value));
  }
  WidgetLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void LayoutLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const stage::Color3B& value, DesignerReader* reader) {
  if (name == "backgroundColor") return static_cast<Layout*>(node)->setBackGroundColor(value);
  WidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void LayoutLoader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                                        std::uint8_t value, DesignerReader* reader) {
  if (name == "backgroundColorOpacity") return static_cast<Layout*>(node)->setBackGroundColorOpacity(value);
  WidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

}  // namespace designer
