// Move generation over seeded random 13-card hands: free leads and replies
// to a single, a pair, a sequence and a double sequence, in both modes, each
// set to beat drawn uniformly among those the other 39 cards can make.
// The "moves" counter is the number of generated plays per second; the pass
// a reply offers first is counted apart ("passes/hand").
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Random.h"
#include "engine/thirteen/Generator.h"

namespace {

using engine::core::Card;
using engine::core::CardCollection;
using engine::thirteen::Generator;

enum class Reply { FreeLead, Single, Pair, Sequence, DoubleSequence };

struct Deal {
    CardCollection hand;
    CardCollection winning;
};

// Calls visit(mask) for every set of the kind that a reply must beat, made of
// cards of any rank and suit: singles, pairs, sequences of 3 to 5 cards and
// double sequences of 6 cards (neither holding a Two).
template <typename V>
void forEachTarget(Reply reply, V&& visit) {
    constexpr unsigned Ranks = 13;
    constexpr unsigned TwoRank = 12;
    const auto card = [](unsigned rank, unsigned suit) { return std::uint64_t{1} << (4 * rank + suit); };
    static constexpr unsigned pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    switch (reply) {
    case Reply::FreeLead:
        return;
    case Reply::Single:
        for (unsigned code = 0; code < 52; ++code) {
            visit(std::uint64_t{1} << code);
        }
        return;
    case Reply::Pair:
        for (unsigned rank = 0; rank < Ranks; ++rank) {
            for (const auto& pair : pairs) {
                visit(card(rank, pair[0]) | card(rank, pair[1]));
            }
        }
        return;
    case Reply::Sequence:
        for (unsigned length = 3; length <= 5; ++length) {
            for (unsigned low = 0; low + length <= TwoRank; ++low) {
                for (unsigned suits = 0; suits < (1u << (2 * length)); ++suits) {
                    std::uint64_t set = 0;
                    for (unsigned i = 0; i < length; ++i) {
                        set |= card(low + i, (suits >> (2 * i)) & 3);
                    }
                    visit(set);
                }
            }
        }
        return;
    case Reply::DoubleSequence:
        for (unsigned low = 0; low + 3 <= TwoRank; ++low) {
            for (unsigned choice = 0; choice < 6 * 6 * 6; ++choice) {
                std::uint64_t set = 0;
                for (unsigned i = 0, rest = choice; i < 3; ++i, rest /= 6) {
                    set |= card(low + i, pairs[rest % 6][0]) | card(low + i, pairs[rest % 6][1]);
                }
                visit(set);
            }
        }
        return;
    }
}

// A set of the wanted kind drawn uniformly among those made of the cards the
// hand does not hold, or empty.
CardCollection findWinning(CardCollection others, Reply reply, std::mt19937& random) {
    std::uint64_t found = 0;
    std::uint32_t seen = 0;
    forEachTarget(reply, [&](std::uint64_t set) {
        // Keep the k-th fitting set with probability 1/k.
        if ((set & ~others.getMask()) == 0 && engine::core::uniformInt(random, 0, seen++) == 0) {
            found = set;
        }
    });
    return CardCollection(found);
}

std::vector<Deal> makeDeals(Reply reply) {
    std::mt19937 random(13);
    std::vector<Deal> deals;
    while (deals.size() < 1024) {
        std::array<unsigned, 52> deck{};
        std::iota(deck.begin(), deck.end(), 0u);
        engine::core::shuffle(deck.begin(), deck.end(), random);
        CardCollection hand;
        CardCollection others;
        for (unsigned i = 0; i < 52; ++i) {
            (i < 13 ? hand : others).insert(Card(deck[i]));
        }
        const CardCollection winning = reply == Reply::FreeLead ? CardCollection() : findWinning(others, reply, random);
        if (reply == Reply::FreeLead || !winning.isEmpty()) {
            deals.push_back({hand, winning});
        }
    }
    return deals;
}

template <typename Tag>
void generate(benchmark::State& state, Reply reply) {
    const std::vector<Deal> deals = makeDeals(reply);
    std::size_t moves = 0;
    std::size_t passes = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const Deal& deal = deals[next++ % deals.size()];
        const Generator generator(deal.hand, deal.winning);
        generator.findLegalMoves(
            [&](const CardCollection& set) {
                benchmark::DoNotOptimize(set);
                ++(set.isEmpty() ? passes : moves);
            },
            Tag());
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves/hand"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
    state.counters["passes/hand"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
}

void optimized(benchmark::State& state, Reply reply) { generate<engine::thirteen::find_optimized_tag>(state, reply); }
void all(benchmark::State& state, Reply reply) { generate<engine::thirteen::find_all_tag>(state, reply); }

BENCHMARK_CAPTURE(optimized, FreeLead, Reply::FreeLead);
BENCHMARK_CAPTURE(all, FreeLead, Reply::FreeLead);
BENCHMARK_CAPTURE(optimized, Single, Reply::Single);
BENCHMARK_CAPTURE(all, Single, Reply::Single);
BENCHMARK_CAPTURE(optimized, Pair, Reply::Pair);
BENCHMARK_CAPTURE(all, Pair, Reply::Pair);
BENCHMARK_CAPTURE(optimized, Sequence, Reply::Sequence);
BENCHMARK_CAPTURE(all, Sequence, Reply::Sequence);
BENCHMARK_CAPTURE(optimized, DoubleSequence, Reply::DoubleSequence);
BENCHMARK_CAPTURE(all, DoubleSequence, Reply::DoubleSequence);

} // namespace
