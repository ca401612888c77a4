#pragma once

#include "platform/designer/NodeLoader.h"

namespace designer {

// The engine's skeleton-animation node, made empty; its data is given by the support
// library's loader, which derives from the plain node loader instead.
class SkeletonAnimationLoader : public NodeLoader {
 public:
  static SkeletonAnimationLoader* loader();
  stage::Node* createNode(stage::Node* parent, DesignerReader* reader) override;

 protected:
  SkeletonAnimationLoader() = default;
};

}  // namespace designer
