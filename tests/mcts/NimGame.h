#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "mcts/ActionProtocol.h"
#include "mcts/StateProtocol.h"

namespace mcts::testing {

// A move of the toy game: take that many stones (0: a move that takes none).
struct TakeAction : ActionProtocol {
    TakeAction() = default;
    explicit TakeAction(std::uint64_t taken) : stones(taken) {}

    std::uint32_t hash() const { return static_cast<std::uint32_t>(stones); }
    void dump(std::ostream& out) const { out << "TAKE " << stones; }
    friend bool operator==(const TakeAction&, const TakeAction&) = default;

    std::uint64_t stones = 0;
};

struct TakeActionHash {
    std::size_t operator()(const TakeAction& action) const { return action.hash(); }
};

// Nim for two to four seats: each seat in turn takes 1 to 3 stones, and the
// seat that takes the last stone wins 1 point. A blocked state offers its
// seat no move although the game is not over.
class NimState final : public StateProtocol<TakeAction> {
public:
    NimState(unsigned stones, unsigned players, bool blocked = false)
        : stones_(stones), players_(players), blocked_(blocked) {}

    bool isTerminal() const override { return stones_ == 0; }
    int getLastPlayerIndex() const override { return lastPlayer_; }
    int getNextPlayerIndex() const override { return nextPlayer_; }
    unsigned getPlayerCount() const override { return players_; }
    float getReward(unsigned player) const override { return points_[player]; }

    bool applyRandomAction() override {
        if (blocked_ || stones_ == 0) {
            return false;
        }
        thread_local std::minstd_rand engine(12345);
        const unsigned most = stones_ < 3 ? stones_ : 3;
        applyAction(TakeAction(1 + engine() % most));
        return true;
    }

    TakeAction getLastAction() const override { return lastAction_; }

    void applyAction(const TakeAction& action) override {
        stones_ -= static_cast<unsigned>(action.stones);
        lastAction_ = action;
        lastPlayer_ = nextPlayer_;
        if (stones_ == 0) {
            points_[nextPlayer_] += 1.0F;
        }
        nextPlayer_ = (nextPlayer_ + 1) % static_cast<int>(players_);
    }

    std::vector<TakeAction> getActions() const override {
        std::vector<TakeAction> actions;
        for (unsigned take = 1; !blocked_ && take <= 3 && take <= stones_; ++take) {
            actions.emplace_back(take);
        }
        return actions;
    }

    unsigned getStones() const { return stones_; }

private:
    unsigned stones_;
    unsigned players_;
    bool blocked_;
    int lastPlayer_ = -1;
    int nextPlayer_ = 0;
    TakeAction lastAction_;
    std::array<float, 4> points_{};
};

} // namespace mcts::testing
