#include "platform/stage/FadeOut.h"

#include "platform/stage/FadeIn.h"

namespace stage {

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->initWithDuration(duration, 0);
  action->autorelease();
  return action;
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace stage
