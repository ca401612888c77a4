#pragma once

#include <string>

#include "platform/stage/Value.h"

namespace stage {
class Node;
class Ref;
}  // namespace stage

namespace designer {

// Implemented by the objects that a designer file binds its named members to.
class MemberAssigner {
 public:
  virtual ~MemberAssigner() = default;
  // True when the name is one of this object's members (bound or, when the node does not fit,
  // reported); false answers "not handled".
  virtual bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) = 0;
  // A custom property of a node; false when not handled.
  virtual bool onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) {
    (void)target, (void)name, (void)value;
    return false;
  }
};

}  // namespace designer
