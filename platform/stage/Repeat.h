/*
 * Declares an interval action that pairs one inner finite action with a repeat count and a tally
 * of finished runs. The constructor is private, so outside code gets instances through create,
 * clone or reverse.
 */
#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;
  bool initWithAction(FiniteTimeAction* action, unsigned int times);
  FiniteTimeAction* getInnerAction() const { return inner_; }

  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Repeat() = default;
  FiniteTimeAction* inner_ = nullptr;
  unsigned int times_ = 1;
  unsigned int completed_ = 0;
};

}  // namespace stage
