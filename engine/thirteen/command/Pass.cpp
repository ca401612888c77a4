/*
 * Applies a pass to a copy of the current state; with no current state it returns a default State
 * and queues no event.
 */
#include "engine/thirteen/command/Pass.h"

namespace engine::thirteen::command {

State Pass::process(const State* current, core::StateEventVector& events) const {
    State state = current != nullptr ? *current : State();
    if (current != nullptr) {
        state.applyAction(Action::createPassAction(), events);
    }
    return state;
}

bool Pass::canProcess(const State* current) const {
    return current != nullptr && !current->isOver() && !current->isNewRound();
}

} // namespace engine::thirteen::command
