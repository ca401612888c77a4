#pragma once

#include "platform/designer/LayoutLoader.h"

namespace designer {

// The engine's scroll view: "direction" (labelled integer: 0 none, 1 vertical, 2 horizontal,
// 3 both), "bounceEnabled", "clippingEnabled", "scrollBarEnabled" (checks), "innerContainerSize"
// (size) and "scrollBarPositionFromCorner" (point), besides a layout's properties.
class ScrollViewLoader : public LayoutLoader {
 public:
  static ScrollViewLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                      DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;
  void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                            const stage::Size& value, DesignerReader* reader) override;
  void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                             const stage::Vec2& value, DesignerReader* reader) override;

 protected:
  ScrollViewLoader() = default;
};

}  // namespace designer
