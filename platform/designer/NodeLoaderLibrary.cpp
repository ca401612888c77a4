#include "platform/designer/NodeLoaderLibrary.h"

#include "platform/designer/ButtonLoader.h"
#include "platform/designer/LabelLoader.h"
#include "platform/designer/LayoutLoader.h"
#include "platform/designer/LayerColorLoader.h"
#include "platform/designer/Scale9SpriteLoader.h"
#include "platform/designer/ScrollViewLoader.h"
#include "platform/designer/SkeletonAnimationLoader.h"
#include "platform/designer/SpriteLoader.h"
#include "platform/designer/TextLoader.h"
#include "platform/designer/WidgetLoader.h"

namespace designer {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
  auto* library = new NodeLoaderLibrary();
  library->autorelease();
  return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
  NodeLoaderLibrary* library = create();
  library->registerDefaultNodeLoaders();
  return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
  registerNodeLoader("Node", NodeLoader::loader());
  registerNodeLoader("Sprite", SpriteLoader::loader());
  registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
  registerNodeLoader("Label", LabelLoader::loader());
  registerNodeLoader("LayerColor", LayerColorLoader::loader());
  registerNodeLoader("SkeletonAnimation", SkeletonAnimationLoader::loader());
  registerNodeLoader("Widget", WidgetLoader::loader());
  registerNodeLoader("Button", ButtonLoader::loader());
  registerNodeLoader("Text", TextLoader::loader());
  registerNodeLoader("Layout", LayoutLoader::loader());
  registerNodeLoader("ScrollView", ScrollViewLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& typeName, NodeLoader* loader) {
  if (loader) loaders_[typeName] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& typeName) { loaders_.erase(typeName); }

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& typeName) const {
  const auto found = loaders_.find(typeName);
  return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace designer
