#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/CardCollection.h"
#include "engine/core/StateProtocol.h"
#include "engine/thirteen/Action.h"
#include "engine/thirteen/Generator.h"
#include "engine/thirteen/PlayerState.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/StateEvents.h"

namespace engine::thirteen {

// The hands of seats 0..3.
using Hands = std::array<core::CardCollection, 4>;

// The complete state of one deal: hands, turn, the round in progress, bombs
// and chops, rankings and points. A small flat value, copied by every
// command and every search node. Plays and passes report what happened as
// state events into the caller's list, or into none (the search).
class State final : public core::StateProtocol<Action> {
public:
    static constexpr unsigned PlayerCount = 4;

    State() = default;
    // A fresh deal: the hands of seats 0..3, the seat to move and the cards
    // its first play must contain.
    State(PointMode pointMode, const Hands& hands, int firstPlayer, core::CardCollection required);

    // ---- the search's view ----
    bool isTerminal() const override { return isOver(); }
    int getLastPlayerIndex() const override { return lastPlayerIndex_; }
    int getNextPlayerIndex() const override { return nextPlayerIndex_; }
    unsigned getPlayerCount() const override { return PlayerCount; }
    float getReward(unsigned player) const override { return getPoints(player); }
    bool applyRandomAction() override { return playRandomMove(); }
    Action getLastAction() const override { return lastAction_; }
    void applyAction(const Action& action) override { apply(action, nullptr); }
    std::vector<Action> getActions() const override;

    // ---- moves with events, opening events, saved form ----
    void applyAction(const Action& action, core::StateEventVector& events) override { apply(action, &events); }
    std::unique_ptr<core::detail::StateEventBase> newGameEvent() const override;
    std::unique_ptr<core::detail::StateEventBase> nextTurnEvent() const override;
    StateMap save() const override;
    bool load(const StateMap& map) override;

    // ---- queries ----
    const PlayerState& getPlayerState(unsigned i) const { return players_[i]; }
    core::CardCollection getCollection(unsigned i) const { return players_[i].getCardCollection(); }
    core::CardCollection& getCollection(unsigned i) { return players_[i].getCardCollection(); }
    void setCollection(unsigned i, core::CardCollection hand) { players_[i].setCardCollection(hand); }
    Hands getCollections() const;
    core::CardCollection getWinningCollection() const { return winningCollection_; }
    core::CardCollection getRequiredCollection() const { return requiredCollection_; }
    core::CardCollection getLastCollection() const { return lastAction_.getCollection(); }
    int getWinningPlayerIndex() const { return winningPlayerIndex_; }
    int getBeatenPlayerIndex() const { return beatenPlayerIndex_; }
    float getAccumulatedPoints() const { return accumulatedPoints_; }
    PointMode getPointMode() const { return pointMode_; }
    bool isFinished(unsigned i) const { return players_[i].isFinished(); }
    bool isPassed(unsigned i) const { return players_[i].isPassed(); }
    PlayerRanking getRanking(unsigned i) const { return players_[i].getRanking(); }
    InstantWin getInstantWin(unsigned i) const { return players_[i].getInstantWin(); }
    // The first instant win among seats 3, 2, 1, 0.
    InstantWin getInstantWin() const;
    float getPoints(unsigned i) const { return players_[i].getPoints(); }
    unsigned countFinishedPlayers() const;
    bool isOver() const { return countFinishedPlayers() == PlayerCount; }
    bool isNew() const { return lastPlayerIndex_ == -1; }
    bool isNewRound() const { return winningPlayerIndex_ == -1; }
    bool isBombRound() const { return bombRound_; }
    // Whether the fields agree as those of a deal in play do, so that the deal can go on to its
    // end: a finished deal, or a seat to move with a legal move, hands that fit the rankings and
    // pass flags that fit the round. A loaded state must hold together.
    bool holdsTogether() const;
    PlayerRanking getNextRanking() const;
    // Who leads the next deal (-1: the holder of the Three of spades).
    int getFirstPlayerIndex() const;
    core::CardCollection getNextRequiredCollection() const;

    // ---- moves ----
    // The optimized moves of seat i; empty unless it is the seat to move.
    std::vector<Action> getLegalMoves(unsigned i) const;
    // Every move of seat i in the all mode, whoever is to move.
    std::vector<Action> getPossibleMoves(unsigned i) const;
    template <typename F, typename Tag>
    void findMoves(unsigned i, F&& callback, Tag tag) const;
    // The seat to move plays one of its optimized moves, uniformly at random;
    // false when there is nothing to play.
    bool playRandomMove();

    void checkInstantWin(bool firstMatch, int startSeat, core::StateEventVector* events);

private:
    template <typename Points>
    struct Rules;

    // couldBeat as for a pass: -1 unless the caller knows it.
    void apply(const Action& action, core::StateEventVector* events, int couldBeat = -1);
    bool isRankedInstantly() const;

    bool bombRound_ = false;
    int lastPlayerIndex_ = -1;
    int nextPlayerIndex_ = 0;
    int winningPlayerIndex_ = -1;
    int beatenPlayerIndex_ = -1;
    float accumulatedPoints_ = 0;
    Action lastAction_;
    core::CardCollection winningCollection_;
    core::CardCollection requiredCollection_;
    std::array<PlayerState, PlayerCount> players_{};
    PointMode pointMode_ = PointMode::Score;
};

template <typename F, typename Tag>
void State::findMoves(unsigned i, F&& callback, Tag tag) const {
    const PlayerState& player = players_[i];
    const Generator generator(player.getCardCollection(), winningCollection_);
    auto report = [&](const core::CardCollection& cards) {
        callback(cards.isEmpty() ? Action::createPassAction() : Action::createPlayAction(cards));
    };
    if (player.isPassed()) {
        // Back in a bomb round after passing: pass again or chop with four pairs.
        report(core::CardCollection());
        if (winningCollection_.size() == 8) {
            generator.findBetterDoubleSequences(report, tag);
        } else {
            generator.findDoubleSequences(report, LengthExactly{8}, tag);
        }
        return;
    }
    if (!requiredCollection_.isEmpty()) {
        generator.findLegalMoves(
            [&](const core::CardCollection& cards) {
                if (cards.contains(requiredCollection_)) {
                    report(cards);
                }
            },
            tag);
        return;
    }
    generator.findLegalMoves(report, tag);
}

} // namespace engine::thirteen
