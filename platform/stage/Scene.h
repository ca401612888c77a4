#pragma once

#include "platform/stage/Node.h"

namespace stage {

// The root of a tree that the director runs; its content size is the window size.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  std::string getDescription() const override;

 protected:
  Scene() = default;
};

}  // namespace stage
