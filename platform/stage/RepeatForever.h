/*
 * Declares the endless wrapper around a referenced interval action. It overrides step instead of
 * update, so it works on raw frame time.
 */
#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs an interval action again and again; never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  ActionInterval* getInnerAction() const { return inner_; }

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  // The loop never finishes by itself; it has to be stopped from outside.
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;

 private:
  RepeatForever() = default;
  ActionInterval* inner_ = nullptr;
};

}  // namespace stage
