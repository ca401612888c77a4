#pragma once

#include <bit>
#include <cstddef>

#include "engine/core/CardCollection.h"
#include "engine/core/StaticVector.h"

namespace engine {

// The cards of a set in ascending code order. Cards beyond the capacity are
// left out rather than written past the end.
template <std::size_t N, typename RankOrderT, typename SuitOrderT>
constexpr StaticVector<core::BasicCard<RankOrderT, SuitOrderT>, N> getCards(
    core::BasicCardCollection<RankOrderT, SuitOrderT> cards) {
    StaticVector<core::BasicCard<RankOrderT, SuitOrderT>, N> list;
    for (auto rest = cards.getMask(); rest != 0 && list.size() < N; rest &= rest - 1) {
        list.push_back(core::BasicCard<RankOrderT, SuitOrderT>(std::countr_zero(rest)));
    }
    return list;
}

} // namespace engine
