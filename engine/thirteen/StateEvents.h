#pragma once

#include <array>

#include "engine/core/CardCollection.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/PlayerRanking.h"

namespace engine::thirteen {

class State;

// The nine state events of a deal; the number is each event's listener id.
enum StateEventId : int {
    HandsDealt = 0,
    RoundStarted = 1,
    TurnStarted = 2,
    CardsPlayed = 3,
    PlayerPassed = 4,
    PlayerFinished = 5,
    PointsChanged = 6,
    GameOver = 7,
    StateRestored = 8,
};

// First seat to move, the hands of seats 0..3.
using HandsDealtListener = core::StateListener<HandsDealt, unsigned, const std::array<core::CardCollection, 4>&>;
// The seat that leads freely, its hand.
using RoundStartedListener = core::StateListener<RoundStarted, unsigned, const core::CardCollection&>;
// The seat to move, whether it passed earlier in the round, its hand, the set to beat.
using TurnStartedListener =
    core::StateListener<TurnStarted, unsigned, bool, const core::CardCollection&, const core::CardCollection&>;
// The seat, the set it beat (empty on a free lead), the set played, its remaining hand.
using CardsPlayedListener = core::StateListener<CardsPlayed, unsigned, const core::CardCollection&,
                                                const core::CardCollection&, const core::CardCollection&>;
// The seat, its hand.
using PlayerPassedListener = core::StateListener<PlayerPassed, unsigned, const core::CardCollection&>;
// The seat, its ranking, the instant-win kind (None except in an instant win), its hand.
using PlayerFinishedListener =
    core::StateListener<PlayerFinished, unsigned, PlayerRanking, InstantWin, const core::CardCollection&>;
// The seat, its points after the change, the change, the state at that moment.
using PointsChangedListener = core::StateListener<PointsChanged, unsigned, float, float, const State&>;
using GameOverListener = core::StateListener<GameOver>;
// A whole state to rebuild the view from.
using StateRestoredListener = core::StateListener<StateRestored, const State&>;

using HandsDealtEvent = core::StateEvent<HandsDealtListener>;
using RoundStartedEvent = core::StateEvent<RoundStartedListener>;
using TurnStartedEvent = core::StateEvent<TurnStartedListener>;
using CardsPlayedEvent = core::StateEvent<CardsPlayedListener>;
using PlayerPassedEvent = core::StateEvent<PlayerPassedListener>;
using PlayerFinishedEvent = core::StateEvent<PlayerFinishedListener>;
using PointsChangedEvent = core::StateEvent<PointsChangedListener>;
using GameOverEvent = core::StateEvent<GameOverListener>;
using StateRestoredEvent = core::StateEvent<StateRestoredListener>;

} // namespace engine::thirteen
