/*
 * Builds the opening state, queues its event and then checks instant wins with the first-match
 * flag set; canProcess refuses once a state exists.
 */
#include "engine/thirteen/command/NewGame.h"

namespace engine::thirteen::command {

State NewGame::process(const State*, core::StateEventVector& events) const {
    State state = builder_.build();
    events.push_back(state.newGameEvent());
    state.checkInstantWin(true, state.getNextPlayerIndex(), &events);
    return state;
}

bool NewGame::canProcess(const State* current) const { return current == nullptr && builder_.canBuild(); }

} // namespace engine::thirteen::command
