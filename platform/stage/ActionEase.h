#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs an interval action along an easing curve: the inner action sees ease(t) for progress t.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  bool initWithAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return inner_; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  ActionEase() = default;
  virtual float ease(float t) const = 0;

  ActionInterval* inner_ = nullptr;
};

}  // namespace stage
