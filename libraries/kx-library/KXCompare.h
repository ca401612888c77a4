#pragma once

namespace kx {

/// Orders pairs by their second member.
struct Compare2nd {
    template <typename Pair>
    bool operator()(const Pair& left, const Pair& right) const {
        return left.second < right.second;
    }
};

} // namespace kx
