/*
 * Lays the hands a caller has set over those of a state. canProcess and process both go through
 * assignedHands, so the hands that are checked are the hands that get applied, and a seat left
 * unset keeps the state's own hand.
 */
#include "engine/thirteen/command/AssignCollection.h"

namespace engine::thirteen::command {

using core::CardCollection;

AssignCollection& AssignCollection::setCollection(unsigned seat, CardCollection hand) {
    if (seat < hands_.size()) {
        hands_[seat] = hand;
    }
    return *this;
}

AssignCollection& AssignCollection::setFirstMatch(bool firstMatch) {
    firstMatch_ = firstMatch;
    return *this;
}

AssignCollection& AssignCollection::setFirstPlayerIndex(int seat) {
    firstPlayerIndex_ = seat;
    return *this;
}

Hands AssignCollection::assignedHands(const State& base) const {
    Hands hands = base.getCollections();
    // The test compares before it decrements, so the unsigned seat runs from PlayerCount - 1 down
    // to 0 and the loop ends without a wrapped index reaching the body.
    for (unsigned seat = State::PlayerCount; seat-- > 0;) {
        if (hands_[seat]) {
            hands[seat] = *hands_[seat];
        }
    }
    return hands;
}

State AssignCollection::process(const State* current, core::StateEventVector& events) const {
    State state = current != nullptr ? *current : State();
    const Hands hands = assignedHands(state);
    for (unsigned seat = State::PlayerCount; seat-- > 0;) {
        state.setCollection(seat, hands[seat]);
    }
    state.checkInstantWin(firstMatch_, firstPlayerIndex_, &events);
    return state;
}

bool AssignCollection::canProcess(const State* current) const {
    const State base = current != nullptr ? *current : State();
    // Starting from the table's set lets one overlap test catch both a card already played and a
    // card held twice.
    std::uint64_t seen = base.getWinningCollection().getMask();
    for (const CardCollection hand : assignedHands(base)) {
        if (hand.size() > 13 || (hand.getMask() & ~CardCollection::AllCards) != 0 || (seen & hand.getMask()) != 0) {
            return false;
        }
        seen |= hand.getMask();
    }
    return true;
}

} // namespace engine::thirteen::command
