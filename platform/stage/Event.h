#pragma once

#include "platform/stage/Ref.h"

namespace stage {

class Node;

// Base of the events the dispatcher delivers.
class Event : public Ref {
 public:
  enum class Type { Touch, Keyboard, Custom };

  explicit Event(Type type) : type_(type) {}
  Type getType() const { return type_; }
  // No later listener hears this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the scene-graph listener being called, else null.
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* target) { currentTarget_ = target; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace stage
