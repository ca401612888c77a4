#pragma once

#include <initializer_list>
#include <vector>

#include "platform/stage/ActionInterval.h"

namespace stage {

// Runs two actions at the same time; the shorter one is padded with a wait. Longer spawns nest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Spawn() override;
  // Replaces both slots (releasing what they held) and sets the duration to the longer one's.
  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Spawn() = default;

 private:
  FiniteTimeAction* one_ = nullptr;
  FiniteTimeAction* two_ = nullptr;
  FiniteTimeAction* originalOne_ = nullptr;
  FiniteTimeAction* originalTwo_ = nullptr;
};

}  // namespace stage
