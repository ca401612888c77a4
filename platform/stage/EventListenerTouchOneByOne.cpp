#include "platform/stage/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace stage {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
  return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch) { std::erase(claimedTouches_, touch); }

}  // namespace stage
