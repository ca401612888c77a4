/*
 * Turns state events into short text lines for tests to compare. The overload for one event finds
 * the concrete type with a chain of dynamic casts and prints chosen arguments; the overload for a
 * list calls it on each event and keeps their order.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/CardDescription.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"

namespace engine::test {

// One line per state event, so that a test can compare whole event lists:
// "CardsPlayed 2: 5♠ 5♣ 5♦ 5♥ over 2♥", "PointsChanged 0: -4 (-4)".
inline std::string describe(const core::detail::StateEventBase& event) {
    using namespace thirteen;
    std::ostringstream text;
    // A cast to the wrong type gives null, so control falls through to the next type and the first
    // match decides the line.
    if (auto* dealt = dynamic_cast<const HandsDealtEvent*>(&event)) {
        text << "HandsDealt " << std::get<0>(dealt->getArguments());
    } else if (auto* round = dynamic_cast<const RoundStartedEvent*>(&event)) {
        text << "RoundStarted " << std::get<0>(round->getArguments());
    } else if (auto* turn = dynamic_cast<const TurnStartedEvent*>(&event)) {
        // The binding has to name every argument, but the hand is not printed, so equal lines say
        // nothing about equal hands.
        const auto& [player, passed, hand, winning] = turn->getArguments();
        // An empty winning set prints as "empty", so a free lead by seat 2 reads "TurnStarted 2
        // against empty".
        text << "TurnStarted " << player << (passed ? " again" : "") << " against " << getDescription(winning);
    } else if (auto* played = dynamic_cast<const CardsPlayedEvent*>(&event)) {
        const auto& [player, beaten, cards, hand] = played->getArguments();
        text << "CardsPlayed " << player << ": " << getDescription(cards);
        if (!beaten.isEmpty()) {
            text << " over " << getDescription(beaten);
        }
    } else if (auto* passed = dynamic_cast<const PlayerPassedEvent*>(&event)) {
        text << "PlayerPassed " << std::get<0>(passed->getArguments());
    } else if (auto* finished = dynamic_cast<const PlayerFinishedEvent*>(&event)) {
        const auto& [player, ranking, instantWin, hand] = finished->getArguments();
        // Printed as the enumerator's number, so reordering the rankings changes the text that
        // tests expect.
        text << "PlayerFinished " << player << ": ranking " << static_cast<int>(ranking);
        if (instantWin != InstantWin::None) {
            text << " instant " << static_cast<int>(instantWin);
        }
    } else if (auto* points = dynamic_cast<const PointsChangedEvent*>(&event)) {
        const auto& [player, total, change, state] = points->getArguments();
        // The total comes first and the change in brackets: a seat going from 3 to 1 gives "1
        // (-2)".
        text << "PointsChanged " << player << ": " << total << " (" << change << ")";
    } else if (dynamic_cast<const GameOverEvent*>(&event) != nullptr) {
        text << "GameOver";
    } else if (dynamic_cast<const StateRestoredEvent*>(&event) != nullptr) {
        text << "StateRestored";
    } else {
        // An event type without a branch above still gives a line with its id, so it shows up in a
        // comparison.
        text << "unknown event " << event.getId();
    }
    return text.str();
}

// Each element is dereferenced, so the list must not contain null pointers.
inline std::vector<std::string> describe(const core::StateEventVector& events) {
    std::vector<std::string> lines;
    for (const auto& event : events) {
        lines.push_back(describe(*event));
    }
    return lines;
}

} // namespace engine::test
