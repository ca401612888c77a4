#include "platform/stage/FadeIn.h"

#include "platform/stage/FadeOut.h"

namespace stage {

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->initWithDuration(duration, 255);
  action->autorelease();
  return action;
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

}  // namespace stage
