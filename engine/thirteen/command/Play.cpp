/*
 * Applies the held set to a copy of the current state, leaving the original untouched.
 */
#include "engine/thirteen/command/Play.h"

namespace engine::thirteen::command {

State Play::process(const State* current, core::StateEventVector& events) const {
    State state = current != nullptr ? *current : State();
    if (current != nullptr) {
        state.applyAction(Action::createPlayAction(cards_), events);
    }
    return state;
}

bool Play::canProcess(const State* current) const {
    // An empty set needs a set to beat, the same condition Pass::canProcess makes.
    return current != nullptr && !current->isOver() && (!cards_.isEmpty() || !current->isNewRound());
}

} // namespace engine::thirteen::command
