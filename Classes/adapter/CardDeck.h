#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Card.h"
#include "engine/core/CardDeckProtocol.h"

namespace dravlon {

class CardPlayer;

// The dealer side of the table centre: the seat views that receive dealt cards (not owned, at
// most four, one per seat) and the deal, which the derived class animates.
class CardDeck : public engine::core::CardDeckProtocol<engine::core::Card> {
public:
    static constexpr std::size_t MaxPlayers = 4;
    static constexpr float FlightSeconds = 0.2f;
    static constexpr float IntervalSeconds = 0.1f;

    void clearAllPlayers() { players_.clear(); }
    // A player already in the list is reported and appended again; a null one only reported.
    void addPlayer(CardPlayer* player);
    // Keeps the order of the others; a player not in the list is reported.
    void removePlayer(CardPlayer* player);
    // Reports more than four players, and players that share a seat index.
    void verify() const;
    // Calls `function` for every player in list order.
    void notify(const std::function<void(CardPlayer*)>& function) const;
    const std::vector<CardPlayer*>& getPlayers() const { return players_; }

    // Deals with a flight of 0.2 s per card, a new card every 0.1 s; `done` runs at the end.
    void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done) override;
    virtual void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done,
                           float flightSeconds, float intervalSeconds) = 0;

private:
    std::vector<CardPlayer*> players_;
};

} // namespace dravlon
