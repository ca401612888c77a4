#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class Node;
class Touch;

// Delivers touch, keyboard and custom events to listeners. Order: fixed priorities below 0
// (ascending), then scene-graph listeners with the top-most drawn node first, then fixed
// priorities above 0. The dispatcher retains its listeners. A listener removed during a dispatch,
// or whose node is destroyed, is never called again and is freed only after the dispatch.
class EventDispatcher : public Ref {
 public:
  EventDispatcher() = default;
  ~EventDispatcher() override;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // `priority` must not be 0 (0 is the scene graph's place).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  // A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(const Node* node, bool recursive = false);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& listenerId) const;

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
  // Touch and keyboard input are ignored while disabled (during scene transitions); custom
  // events are always delivered.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool isInputEnabled() const { return inputEnabled_; }

 private:
  void addListener(EventListener* listener);
  std::vector<EventListener*> listenersInOrder(const std::string& listenerId) const;
  static bool isListening(const EventListener* listener);
  void dispatchTouchEvent(Event* event);
  void dispatchToListeners(Event* event, const std::string& listenerId,
                           const std::function<void(EventListener*)>& call);
  void unregister(EventListener* listener);
  void purgeUnregistered();

  std::unordered_map<std::string, std::vector<EventListener*>> listeners_;
  unsigned long long nextRegistration_ = 1;
  int dispatchDepth_ = 0;
  bool inputEnabled_ = true;
};

}  // namespace stage
