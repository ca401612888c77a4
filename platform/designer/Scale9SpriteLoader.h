#pragma once

#include "platform/designer/NodeLoader.h"

namespace designer {

// The engine's nine-slice sprite: "spriteFrame", "insetLeft", "insetTop", "insetRight",
// "insetBottom", "preferredSize" (a size; give it after the frame) and "scale9Enabled".
class Scale9SpriteLoader : public NodeLoader {
 public:
  static Scale9SpriteLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                   stage::SpriteFrame* value, DesignerReader* reader) override;
  void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                             DesignerReader* reader) override;
  void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                            const stage::Size& value, DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;
 protected:
  Scale9SpriteLoader() = default;
};

}  // namespace designer
