/*
 * Makes the engine's colour layer and overrides only node creation, leaving its properties to the
 * handlers inherited from NodeLoader.
 */
#include "platform/designer/LayerColorLoader.h"

#include "platform/stage/gl/LayerColor.h"

namespace designer {

LayerColorLoader* LayerColorLoader::loader() {
  auto* made = new LayerColorLoader();
  made->autorelease();
  return made;
}

stage::Node* LayerColorLoader::createNode(stage::Node*, DesignerReader*) { return stage::LayerColor::create(); }

}  // namespace designer
