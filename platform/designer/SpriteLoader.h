#pragma once

#include "platform/designer/NodeLoader.h"

namespace designer {

// The engine's sprite: "spriteFrame", "flipX", "flipY".
class SpriteLoader : public NodeLoader {
 public:
  static SpriteLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;
  void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                   stage::SpriteFrame* value, DesignerReader* reader) override;
  void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                             DesignerReader* reader) override;
 protected:
  SpriteLoader() = default;
};

}  // namespace designer
