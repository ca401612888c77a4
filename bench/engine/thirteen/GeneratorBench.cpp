// Move generation over seeded random 13-card hands: free leads and replies
// to a single, a pair, a sequence and a double sequence, in both modes.
// The "moves" counter is the number of generated moves per second.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Random.h"
#include "engine/thirteen/Checker.h"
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

// A set of the wanted kind from the cards the hand does not hold, or empty.
CardCollection findWinning(CardCollection others, Reply reply, std::mt19937& random) {
    CardCollection found;
    unsigned seen = 0;
    auto pick = [&](const CardCollection& set) {
        const bool wanted = reply == Reply::Single     ? engine::thirteen::Checker::isSingle(set)
                            : reply == Reply::Pair     ? engine::thirteen::Checker::isPair(set)
                            : reply == Reply::Sequence ? engine::thirteen::Checker::isSequence(set) && set.size() <= 5
                                                       : set.size() == 6;
        // Keep a uniformly chosen one among the wanted sets.
        if (wanted && engine::core::uniformInt(random, 0, seen++) == 0) {
            found = set;
        }
    };
    const Generator generator(others);
    if (reply == Reply::DoubleSequence) {
        generator.findDoubleSequences(pick, engine::thirteen::LengthExactly{6}, engine::thirteen::find_all_tag());
    } else if (reply == Reply::Sequence) {
        generator.findSequences(pick, engine::thirteen::getDefaultSequencePredicate(), engine::thirteen::find_all_tag());
    } else {
        generator.findSinglesPairsTriplesFoaks(pick, engine::thirteen::find_all_tag());
    }
    return found;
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
    std::size_t next = 0;
    for (auto _ : state) {
        const Deal& deal = deals[next++ % deals.size()];
        const Generator generator(deal.hand, deal.winning);
        generator.findLegalMoves(
            [&](const CardCollection& set) {
                benchmark::DoNotOptimize(set);
                ++moves;
            },
            Tag());
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves/hand"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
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
