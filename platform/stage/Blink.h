#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Hides and shows the target `times` times over the duration; its visibility is restored at the end.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  bool initWithDuration(float duration, int times);
  Blink* clone() const override;
  Blink* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Blink() = default;
  int times_ = 1;
  bool originalVisibility_ = true;
};

}  // namespace stage
