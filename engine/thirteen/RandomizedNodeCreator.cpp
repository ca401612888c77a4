/*
 * Builds a search root by guessing the hidden hands: it pools the cards of the seats other than
 * the mover, shuffles them and deals them out again. The mover's hand and every hand size stay as
 * they were, and a deal that gives an instant win is retried up to the limit.
 */
#include "engine/thirteen/RandomizedNodeCreator.h"

#include <vector>

#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "engine/core/Random.h"
#include "mcts/detail/ThreadRandom.h"

namespace engine::thirteen {

namespace {

std::vector<core::Card> getUnknownCards(const State& state, unsigned mover) {
    std::vector<core::Card> cards;
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        if (seat == mover) {
            continue;
        }
        const core::CardCollection hand = state.getCollection(seat);
        for (unsigned i = 0; i < hand.size(); ++i) {
            cards.push_back(hand[i]);
        }
    }
    return cards;
}

// Reshuffles the caller's pool in place. The hand sizes come from the same state as the pool, so
// they add up to its size and the iterator cannot run past the end: hands of 5, 0 and 8 use
// exactly 13 cards.
State deal(const State& state, unsigned mover, std::vector<core::Card>& unknown) {
    core::shuffle(unknown.begin(), unknown.end(), mcts::detail::threadShuffleEngine());
    State dealt = state;
    auto next = unknown.begin();
    for (unsigned seat = State::PlayerCount; seat-- > 0;) {
        const unsigned count = state.getCollection(seat).size();
        if (seat == mover || count == 0) {
            continue;
        }
        core::CardCollection hand;
        for (unsigned i = 0; i < count; ++i, ++next) {
            hand.insert(*next);
        }
        dealt.setCollection(seat, hand);
    }
    return dealt;
}

} // namespace

State RandomizedNodeCreator::determinize(const State& state) {
    const int next = state.getNextPlayerIndex();
    if (next < 0 || next >= static_cast<int>(State::PlayerCount)) {
        return state;
    }
    const auto mover = static_cast<unsigned>(next);
    std::vector<core::Card> unknown = getUnknownCards(state, mover);
    State dealt = state;
    for (unsigned attempt = 0; attempt < MaxDeals; ++attempt) {
        dealt = deal(state, mover, unknown);
        // The check works on a copy because finding an instant win ranks seats and moves points.
        // If the attempts run out, the last deal is returned without those changes.
        State checked = dealt;
        checked.checkInstantWin(false, 0, nullptr);
        if (checked.getInstantWin() == InstantWin::None) {
            return checked;
        }
    }
    return dealt;
}

std::unique_ptr<mcts::Node<State>> RandomizedNodeCreator::createNode(const State& state) const {
    return std::make_unique<mcts::Node<State>>(nullptr, static_cast<unsigned>(state.getLastPlayerIndex()),
                                               state.getLastAction(), determinize(state));
}

} // namespace engine::thirteen
