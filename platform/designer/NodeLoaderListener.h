#pragma once

namespace stage {
class Node;
}

namespace designer {

class NodeLoader;

// Told when a node and all its children have been read.
class NodeLoaderListener {
 public:
  virtual ~NodeLoaderListener() = default;
  virtual void onNodeLoaded(stage::Node* node, NodeLoader* loader) = 0;
};

}  // namespace designer
