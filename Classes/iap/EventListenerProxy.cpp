/*
 * Ties a listener's registration to an object's lifetime: the constructor registers it, the
 * destructor removes it.
 */
#include "Classes/iap/EventListenerProxy.h"

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerCustom.h"

namespace store {

// The listener's initialiser uses dispatcher_, so dispatcher_ must stay declared before listener_
// in the class.
EventListenerProxy::EventListenerProxy(const std::string& eventName,
                                       const std::function<void(stage::EventCustom*)>& callback)
    : dispatcher_(stage::Director::getInstance()->getEventDispatcher()),
      listener_(dispatcher_->addCustomEventListener(eventName, callback)) {}

EventListenerProxy::~EventListenerProxy() { dispatcher_->removeEventListener(listener_.get()); }

} // namespace store
