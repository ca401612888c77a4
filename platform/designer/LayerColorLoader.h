#pragma once

#include "platform/designer/NodeLoader.h"

namespace designer {

// The engine's colour layer: colour, opacity and content size as every node has them.
class LayerColorLoader : public NodeLoader {
 public:
  static LayerColorLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;

 protected:
  LayerColorLoader() = default;
};

}  // namespace designer
