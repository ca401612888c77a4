#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>

namespace mcts {

// Base of a game's move type. It adds nothing at run time (no virtual
// functions: moves are small values copied by the thousand); what the search
// needs of a move is spelt out by the concept `SearchAction`.
class ActionProtocol {
public:
    friend constexpr bool operator==(const ActionProtocol&, const ActionProtocol&) = default;

protected:
    ActionProtocol() = default;
    ~ActionProtocol() = default;
};

template <typename A>
concept SearchAction = std::derived_from<A, ActionProtocol> && std::regular<A> && requires(const A a, std::ostream& out) {
    { a.hash() } -> std::convertible_to<std::uint32_t>;
    a.dump(out);
};

} // namespace mcts
