#pragma once

#include <initializer_list>
#include <vector>

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs two actions one after the other; longer sequences nest: ((a, b), c). Each action is
// finished (updated to its end and stopped) before the next one starts, even when one frame
// passes over several of them.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Sequence() override;
  // Replaces both slots (releasing what they held) and sets the duration to their sum.
  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  FiniteTimeAction* getFirst() const { return actions_[0]; }
  FiniteTimeAction* getSecond() const { return actions_[1]; }

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Sequence() = default;

 private:
  FiniteTimeAction* actions_[2] = {nullptr, nullptr};
  float split_ = 0.0f;
  int last_ = -1;
};

}  // namespace stage
