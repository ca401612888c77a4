#include "platform/stage/EventDispatcher.h"

#include <algorithm>

#include "platform/stage/Director.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListenerCustom.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/EventTouch.h"
#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"

namespace stage {

EventDispatcher::~EventDispatcher() {
  dispatchDepth_ = 0;
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (listener == nullptr || node == nullptr || listener->isRegistered() || !listener->checkAvailable()) {
    Log::assertion("platform/stage/EventDispatcher", "addEventListenerWithSceneGraphPriority", __LINE__);
    return;
  }
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (listener == nullptr || priority == 0 || listener->isRegistered() || !listener->checkAvailable()) {
    Log::assertion("platform/stage/EventDispatcher", "addEventListenerWithFixedPriority", __LINE__);
    return;
  }
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
  auto* listener = EventListenerCustom::create(eventName, callback);
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::addListener(EventListener* listener) {
  auto& listeners = listeners_[listener->getListenerId()];
  // A listener removed earlier in this dispatch is still held: it comes back as a new arrival.
  const auto held = std::find(listeners.begin(), listeners.end(), listener);
  if (held != listeners.end()) {
    listeners.erase(held);
  } else {
    listener->retain();
  }
  listener->registered_ = true;
  listener->registrationOrder_ = nextRegistration_++;
  listeners.push_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
  if (!listener->registered_) return;
  listener->registered_ = false;
  listener->node_ = nullptr;
  if (dispatchDepth_ == 0) purgeUnregistered();
}

void EventDispatcher::purgeUnregistered() {
  std::vector<EventListener*> released;
  for (auto& [id, listeners] : listeners_) {
    std::erase_if(listeners, [&released](EventListener* listener) {
      if (listener->registered_) return false;
      released.push_back(listener);
      return true;
    });
  }
  std::erase_if(listeners_, [](const auto& entry) { return entry.second.empty(); });
  for (EventListener* listener : released) listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (listener) unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
  std::vector<EventListener*> matching;
  for (auto& [id, listeners] : listeners_) {
    for (EventListener* listener : listeners) {
      if (listener->registered_ && listener->node_ == node) matching.push_back(listener);
    }
  }
  for (EventListener* listener : matching) unregister(listener);
  if (recursive && node) {
    for (const Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
  }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  const auto it = listeners_.find(eventName);
  if (it == listeners_.end()) return;
  const std::vector<EventListener*> listeners = it->second;
  for (EventListener* listener : listeners) unregister(listener);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all;
  for (auto& [id, listeners] : listeners_) all.insert(all.end(), listeners.begin(), listeners.end());
  for (EventListener* listener : all) unregister(listener);
}

bool EventDispatcher::hasEventListener(const std::string& listenerId) const {
  const auto it = listeners_.find(listenerId);
  return it != listeners_.end() &&
         std::any_of(it->second.begin(), it->second.end(), [](const EventListener* l) { return l->registered_; });
}

bool EventDispatcher::isListening(const EventListener* listener) {
  if (!listener->registered_ || !listener->enabled_) return false;
  const Node* node = listener->node_;
  return node == nullptr || (node->isRunning() && !node->isPaused());
}

std::vector<EventListener*> EventDispatcher::listenersInOrder(const std::string& listenerId) const {
  const auto it = listeners_.find(listenerId);
  if (it == listeners_.end()) return {};
  std::vector<EventListener*> before, sceneGraph, after;
  for (EventListener* listener : it->second) {
    if (!listener->registered_) continue;
    if (listener->node_ == nullptr) {
      (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
    } else {
      sceneGraph.push_back(listener);
    }
  }
  const auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ < b->fixedPriority_;
  };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);

  std::vector<EventListener*> ordered = before;
  if (!sceneGraph.empty()) {
    // Only nodes of the running scene hear scene-graph events, the last drawn first.
    std::unordered_map<const Node*, std::size_t> drawIndex;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
      scene->forEachInDrawOrder([&drawIndex](Node* node) { drawIndex.emplace(node, drawIndex.size()); });
    }
    std::erase_if(sceneGraph, [&drawIndex](const EventListener* l) { return !drawIndex.contains(l->node_); });
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&drawIndex](const EventListener* a, const EventListener* b) {
      return drawIndex.at(a->node_) > drawIndex.at(b->node_);
    });
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
  }
  ordered.insert(ordered.end(), after.begin(), after.end());
  return ordered;
}

void EventDispatcher::dispatchToListeners(Event* event, const std::string& listenerId,
                                          const std::function<void(EventListener*)>& call) {
  std::vector<RefPtr<EventListener>> snapshot;
  for (EventListener* listener : listenersInOrder(listenerId)) snapshot.emplace_back(listener);
  for (const auto& listener : snapshot) {
    if (event->isStopped()) break;
    if (!isListening(listener.get())) continue;
    event->setCurrentTarget(listener->node_);
    call(listener.get());
  }
  event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (event == nullptr) return;
  RefPtr<Event> keepEvent(event);
  ++dispatchDepth_;
  switch (event->getType()) {
    case Event::Type::Touch:
      if (inputEnabled_) dispatchTouchEvent(event);
      break;
    case Event::Type::Keyboard:
      if (inputEnabled_) {
        auto* keyboard = static_cast<EventKeyboard*>(event);
        dispatchToListeners(event, EventListenerKeyboard::ListenerId, [keyboard](EventListener* listener) {
          auto* keys = static_cast<EventListenerKeyboard*>(listener);
          const auto& handler = keyboard->isPressed() ? keys->onKeyPressed : keys->onKeyReleased;
          if (handler) handler(keyboard->getKeyCode(), keyboard);
        });
      }
      break;
    case Event::Type::Custom: {
      auto* custom = static_cast<EventCustom*>(event);
      dispatchToListeners(event, custom->getEventName(), [custom](EventListener* listener) {
        static_cast<EventListenerCustom*>(listener)->onCustomEvent(custom);
      });
      break;
    }
  }
  if (--dispatchDepth_ == 0) purgeUnregistered();
}

void EventDispatcher::dispatchTouchEvent(Event* event) {
  auto* touchEvent = static_cast<EventTouch*>(event);
  const auto code = touchEvent->getEventCode();
  for (Touch* touch : touchEvent->getTouches()) {
    bool swallowed = false;
    dispatchToListeners(event, EventListenerTouchOneByOne::ListenerId, [&](EventListener* listener) {
      if (swallowed) return;
      auto* oneByOne = static_cast<EventListenerTouchOneByOne*>(listener);
      bool claimed = false;
      if (code == EventTouch::EventCode::Began) {
        claimed = oneByOne->onTouchBegan(touch, event);
        if (claimed && oneByOne->isRegistered()) oneByOne->claim(touch);
      } else if (oneByOne->hasClaimed(touch)) {
        claimed = true;
        if (code == EventTouch::EventCode::Moved) {
          if (oneByOne->onTouchMoved) oneByOne->onTouchMoved(touch, event);
        } else {
          oneByOne->unclaim(touch);
          const auto& handler = code == EventTouch::EventCode::Ended ? oneByOne->onTouchEnded : oneByOne->onTouchCancelled;
          if (handler) handler(touch, event);
        }
      }
      swallowed = claimed && oneByOne->isRegistered() && oneByOne->isSwallowTouches();
    });
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
      // A listener that was silent when the touch ended must not keep it.
      if (const auto it = listeners_.find(EventListenerTouchOneByOne::ListenerId); it != listeners_.end()) {
        for (EventListener* listener : it->second) static_cast<EventListenerTouchOneByOne*>(listener)->unclaim(touch);
      }
    }
    if (event->isStopped()) break;
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  auto* event = new EventCustom(eventName);
  event->setUserData(userData);
  dispatchEvent(event);
  event->release();
}

}  // namespace stage
