#pragma once

#include <string>

#include "platform/stage/Event.h"

namespace stage {

// A named event with optional user data (not owned).
class EventCustom : public Event {
 public:
  explicit EventCustom(std::string eventName) : Event(Type::Custom), eventName_(std::move(eventName)) {}
  const std::string& getEventName() const { return eventName_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string eventName_;
  void* userData_ = nullptr;
};

}  // namespace stage
