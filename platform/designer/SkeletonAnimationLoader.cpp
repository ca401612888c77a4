#include "platform/designer/SkeletonAnimationLoader.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace designer {

SkeletonAnimationLoader* SkeletonAnimationLoader::loader() {
  auto* made = new SkeletonAnimationLoader();
  made->autorelease();
  return made;
}

stage::Node* SkeletonAnimationLoader::createNode(stage::Node*, DesignerReader*) {
  return skeleton::SkeletonAnimation::create();
}

}  // namespace designer
