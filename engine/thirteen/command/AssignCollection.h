#pragma once

#include <array>
#include <optional>

#include "engine/core/CardCollection.h"
#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen::command {

// Replaces hands of the current state (the developer's state editor), then
// checks instant wins.
class AssignCollection : public core::StateCommandProtocol<State> {
public:
    AssignCollection& setCollection(unsigned seat, core::CardCollection hand);
    AssignCollection& setFirstMatch(bool firstMatch);
    AssignCollection& setFirstPlayerIndex(int seat);

    State process(const State* current, core::StateEventVector& events) const override;
    // Refuses hands that no deal can have: more than 13 cards, a card twice
    // (in two hands, or in a hand and the set on the table), a bit above 51.
    bool canProcess(const State* current) const override;

private:
    Hands assignedHands(const State& base) const;

    std::array<std::optional<core::CardCollection>, State::PlayerCount> hands_{};
    bool firstMatch_ = false;
    int firstPlayerIndex_ = 0;
};

} // namespace engine::thirteen::command
