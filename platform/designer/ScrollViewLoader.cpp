#include "platform/designer/ScrollViewLoader.h"

#include "platform/stage/ui/ScrollView.h"

namespace designer {

using stage::ui::ScrollView;

ScrollViewLoader* ScrollViewLoader::loader() {
  auto* made = new ScrollViewLoader();
  made->autorelease();
  return made;
}

stage::Node* ScrollViewLoader::createNode(stage::Node*, DesignerReader*) { return ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                      int value, DesignerReader* reader) {
  if (name == "direction" && value >= 0 && value <= 3) {
    return static_cast<ScrollView*>(node)->setDirection(static_cast<ScrollView::Direction>(value));
  }
  LayoutLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                                             bool value, DesignerReader* reader) {
  auto* view = static_cast<ScrollView*>(node);
  if (name == "bounceEnabled") return view->setBounceEnabled(value);
  if (name == "clippingEnabled") return view->setClippingEnabled(value);
  if (name == "scrollBarEnabled") return view->setScrollBarEnabled(value);
  LayoutLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                            const stage::Size& value, DesignerReader* reader) {
  if (name == "innerContainerSize") return static_cast<ScrollView*>(node)->setInnerContainerSize(value);
  LayoutLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                                             const stage::Vec2& value, DesignerReader* reader) {
  if (name == "scrollBarPositionFromCorner") return static_cast<ScrollView*>(node)->setScrollBarPositionFromCorner(value);
  LayoutLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

}  // namespace designer
