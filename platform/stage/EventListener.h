#pragma once

#include <string>

#include "platform/stage/Ref.h"

namespace stage {

class Node;

// Base of the listeners. A listener is registered either with a node (scene-graph priority: the
// node drawn on top hears first; silent while the node is not running or is paused) or with a
// fixed priority (negative before the scene graph, positive after).
class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, Keyboard, Custom };

  Type getType() const { return type_; }
  // Touch and keyboard listeners share an id per kind; custom listeners use the event name.
  const std::string& getListenerId() const { return listenerId_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  virtual bool checkAvailable() const = 0;

 protected:
  EventListener(Type type, std::string listenerId) : type_(type), listenerId_(std::move(listenerId)) {}

 private:
  friend class EventDispatcher;

  Type type_;
  std::string listenerId_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long long registrationOrder_ = 0;
};

}  // namespace stage
