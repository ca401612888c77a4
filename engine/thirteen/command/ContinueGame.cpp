/*
 * Builds the next deal from the finished state it holds; the current state only supplies the point
 * mode.
 */
#include "engine/thirteen/command/ContinueGame.h"

#include "engine/thirteen/StateBuilder.h"

namespace engine::thirteen::command {

State ContinueGame::process(const State* current, core::StateEventVector& events) const {
    StateBuilder builder(current != nullptr ? current->getPointMode() : finished_.getPointMode());
    builder.setLastState(finished_);
    State state = builder.build();
    events.push_back(state.newGameEvent());
    // Runs after the new-game event is queued, so whatever the check adds follows the deal it
    // belongs to.
    state.checkInstantWin(false, state.getNextPlayerIndex(), &events);
    return state;
}

bool ContinueGame::canProcess(const State* current) const {
    StateBuilder builder(finished_.getPointMode());
    builder.setLastState(finished_);
    return current != nullptr && builder.canBuild();
}

} // namespace engine::thirteen::command
