#pragma once

#include <map>
#include <string>

#include "engine/core/CardCollection.h"
#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/PlayerRanking.h"

namespace engine::thirteen {

// One seat of a deal: its hand, its passes in the round, its result and points.
class PlayerState {
public:
    using StateMap = std::map<std::string, std::string>;

    PlayerState() = default;
    explicit PlayerState(core::CardCollection hand) : hand_(hand) {}

    void addPoints(float change) { points_ += change; }
    // The played cards leave the hand.
    void play(core::CardCollection cards) { hand_.remove(cards); }
    // A first pass in the round sets passed, a second one passed bomb. A seat
    // that could have beaten the set and passed must compensate if it freezes.
    void pass(core::CardCollection winning);
    // The same pass when the caller already knows whether the seat's moves
    // against the set (the optimized ones) held a play.
    void pass(bool couldBeat);
    void resetPassBomb() { passedBomb_ = isFinished(); }
    void newRound() { passed_ = passedBomb_ = isFinished(); }
    void checkInstantWin(bool firstMatch);
    // Ranks the seat and takes it out of every later round.
    void finish(PlayerRanking ranking);

    bool isPassed() const { return passed_; }
    bool isPassedBomb() const { return passedBomb_; }
    bool isFinished() const { return ranking_ != PlayerRanking::None; }
    PlayerRanking getRanking() const { return ranking_; }
    void setRanking(PlayerRanking ranking) { ranking_ = ranking; }
    bool isInstantWin() const { return instantWin_ != InstantWin::None; }
    InstantWin getInstantWin() const { return instantWin_; }
    bool shouldCompensate() const { return shouldCompensate_; }
    float getPoints() const { return points_; }
    bool isOutOfCards() const { return hand_.isEmpty(); }
    core::CardCollection getCardCollection() const { return hand_; }
    core::CardCollection& getCardCollection() { return hand_; }
    void setCardCollection(core::CardCollection hand) { hand_ = hand; }

    void save(unsigned seat, StateMap& map) const;
    bool load(unsigned seat, const StateMap& map);

    friend bool operator==(const PlayerState&, const PlayerState&) = default;

private:
    bool passed_ = false;
    bool passedBomb_ = false;
    bool shouldCompensate_ = false;
    PlayerRanking ranking_ = PlayerRanking::None;
    InstantWin instantWin_ = InstantWin::None;
    float points_ = 0;
    core::CardCollection hand_;
};

} // namespace engine::thirteen
