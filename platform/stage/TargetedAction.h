#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs an action on another node than the one it was started on.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;
  Node* getForcedTarget() const { return forcedTarget_; }

  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  TargetedAction() = default;
  Node* forcedTarget_ = nullptr;
  FiniteTimeAction* action_ = nullptr;
};

}  // namespace stage
