/*
 * Represents a move by its card collection alone: whether it is a pass, how it prints, its hash
 * and its equality all follow from that one field.
 */
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/core/CardCollection.h"
#include "engine/core/CardDescription.h"
#include "mcts/ActionProtocol.h"

namespace engine::thirteen {

// One move: the set of cards to play; the empty set is a pass.
class Action : public mcts::ActionProtocol {
public:
    Action() = default;

    static Action createPassAction() { return Action(); }
    // An empty collection passed here gives an action equal to createPassAction().
    static Action createPlayAction(core::CardCollection cards) { return Action(cards); }

    core::CardCollection getCollection() const { return cards_; }
    bool isPass() const { return cards_.isEmpty(); }

    // Keeps only the low 32 bits of the mask, so different moves can share a hash; equality
    // compares the whole collection.
    std::uint32_t hash() const { return static_cast<std::uint32_t>(cards_.getMask()); }

    void dump(std::ostream& out) const {
        if (isPass()) {
            out << "PASS";
        } else {
            out << "PLAY: " << getDescription(cards_);
        }
    }

    friend bool operator==(const Action&, const Action&) = default;

private:
    explicit Action(core::CardCollection cards) : cards_(cards) {}

    core::CardCollection cards_;
};

} // namespace engine::thirteen
