#include "libraries/kx-library/KXUniqueListener.h"

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"

namespace kx {

namespace detail {
void ListenerRemover::operator()(stage::EventListener* listener) const {
    stage::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    listener->release();
}
} // namespace detail

UniqueListener make_unique_listener(stage::EventListener* listener) {
    // The handle holds its own reference, so that it stays valid if the listener is removed elsewhere.
    if (listener != nullptr) {
        listener->retain();
    }
    return UniqueListener(listener);
}

} // namespace kx
