/*
 * Gives each object its own listener list, bound to the controller manager's dispatcher.
 */
#include "engine/thirteen/ControllerListener.h"

namespace engine::thirteen {

ControllerListener::ControllerListener() : listeners_(std::make_unique<core::StateListenerList>()) {}

ControllerListener::~ControllerListener() = default;

} // namespace engine::thirteen
