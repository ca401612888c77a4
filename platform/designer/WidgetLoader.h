#pragma once

#include "platform/designer/NodeLoader.h"

namespace designer {

// The engine's UI widget: "enabled", "bright", "highlighted", "ignoreContentAdaptWithSize",
// "touchEnabled", "swallowTouches", "propagateTouchEvents" (checks), "sizeType" and
// "positionType" (labelled integers: 1 is percent, measured against the parent's size),
// "sizePercent" and "positionPercent" (points), and a "block" handler as its click listener.
class WidgetLoader : public NodeLoader {
 public:
  static WidgetLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;
  void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                      DesignerReader* reader) override;
  void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                             const stage::Vec2& value, DesignerReader* reader) override;
  void onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name, BlockData* data,
                             DesignerReader* reader) override;

 protected:
  WidgetLoader() = default;
  // The size that percents of a node refer to: its parent's, or the reading's for the root.
  static stage::Size parentSizeOf(stage::Node* parent, DesignerReader* reader);
};

}  // namespace designer
