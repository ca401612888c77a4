#pragma once

#include <functional>
#include <vector>

#include "platform/stage/EventListener.h"

namespace stage {

class Event;
class Touch;

// Hears one touch at a time. Only a listener whose `onTouchBegan` returned true hears that
// touch's moves, end or cancellation; a swallowing listener keeps it from the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static constexpr const char* ListenerId = "__stage_touch_one_by_one";

  static EventListenerTouchOneByOne* create();
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }
  bool hasClaimed(const Touch* touch) const;
  void claim(Touch* touch) { claimedTouches_.push_back(touch); }
  void unclaim(const Touch* touch);

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, ListenerId) {}

  bool swallowTouches_ = false;
  std::vector<const Touch*> claimedTouches_;
};

}  // namespace stage
