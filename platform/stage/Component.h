#pragma once

#include <string>

#include "platform/stage/Ref.h"

namespace stage {

class Node;

// A named part attached to a node. The node retains it, tells it `onAdd` when it is added and
// `onRemove` when it is removed or when the node is destroyed, and passes on enter and exit.
class Component : public Ref {
 public:
  static Component* create();
  ~Component() override;
  virtual bool init();

  virtual void onAdd() {}
  virtual void onRemove() {}
  virtual void onEnter() {}
  virtual void onExit() {}

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  Node* getOwner() const { return owner_; }
  void setOwner(Node* owner) { owner_ = owner; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 protected:
  Component() = default;

 private:
  std::string name_;
  Node* owner_ = nullptr;
  bool enabled_ = true;
};

}  // namespace stage
