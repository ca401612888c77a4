/*
 * Keeps the list of seat views that take part in a deal and fills in the default timing for it.
 * Views are added and removed by pointer, and `verify` checks the finished list, reporting
 * problems without changing it.
 */
#include "Classes/adapter/CardDeck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Classes/adapter/CardPlayer.h"
#include "libraries/kx-library/KXAssert.h"

namespace dravlon {
namespace {
constexpr const char* Source = "Classes/adapter/CardDeck";
} // namespace

void CardDeck::addPlayer(CardPlayer* player) {
    if (player == nullptr) {
        KX_ASSERTION_LINE(Source, "addPlayer");
        return;
    }
    if (std::find(players_.begin(), players_.end(), player) != players_.end()) {
        KX_ASSERTION_LINE(Source, "addPlayer");
    }
    players_.push_back(player);
}

void CardDeck::removePlayer(CardPlayer* player) {
    // Takes out the first match; a player listed twice stays in once.
    const auto found = std::find(players_.begin(), players_.end(), player);
    if (found == players_.end()) {
        KX_ASSERTION_LINE(Source, "removePlayer");
        return;
    }
    players_.erase(found);
}

void CardDeck::verify() const {
    if (players_.size() > MaxPlayers) {
        KX_ASSERTION_LINE(Source, "verify");
    }
    // Equal seat indices collapse in the set: seats 0, 1, 1, 3 leave three entries for four
    // players, which is reported.
    std::set<int> seats;
    for (const CardPlayer* player : players_) {
        seats.insert(player->getPlayerIndex());
    }
    if (seats.size() != players_.size()) {
        KX_ASSERTION_LINE(Source, "verify");
    }
}

void CardDeck::notify(const std::function<void(CardPlayer*)>& function) const {
    // A copy, so that a player may change the list from inside the call.
    const std::vector<CardPlayer*> players = players_;
    // A player removed during the round is still called, so it must stay alive until the loop
    // ends.
    for (CardPlayer* player : players) {
        function(player);
    }
}

void CardDeck::dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done) {
    dealCards(hands, firstPlayer, std::move(done), FlightSeconds, IntervalSeconds);
}

} // namespace dravlon
