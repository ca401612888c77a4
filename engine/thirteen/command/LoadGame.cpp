/*
 * Returns the held state as it is and announces it with one event, without checking instant wins.
 */
#include "engine/thirteen/command/LoadGame.h"

#include <memory>

namespace engine::thirteen::command {

State LoadGame::process(const State*, core::StateEventVector& events) const {
    events.push_back(std::make_unique<StateRestoredEvent>(state_));
    return state_;
}

} // namespace engine::thirteen::command
