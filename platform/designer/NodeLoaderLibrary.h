#pragma once

#include <map>
#include <string>

#include "platform/designer/NodeLoader.h"
#include "platform/stage/Ref.h"
#include "platform/stage/RefPtr.h"

namespace designer {

// The loaders of one reading, by designer type name.
class NodeLoaderLibrary : public stage::Ref {
 public:
  static NodeLoaderLibrary* create();
  // A library holding the engine's loaders ("Node", "Sprite", "Scale9Sprite", "Label",
  // "LayerColor", "SkeletonAnimation" and the UI widgets').
  static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();

  void registerDefaultNodeLoaders();
  // Registers (or replaces) the loader of a type; the library retains it.
  void registerNodeLoader(const std::string& typeName, NodeLoader* loader);
  void unregisterNodeLoader(const std::string& typeName);
  NodeLoader* getNodeLoader(const std::string& typeName) const;

 private:
  NodeLoaderLibrary() = default;
  std::map<std::string, stage::RefPtr<NodeLoader>> loaders_;
};

}  // namespace designer
