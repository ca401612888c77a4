// Random playouts of whole deals, as the search runs them: copy a dealt
// state, then let the seat to move play a uniformly random legal move until
// the deal is over. Counters: deals and moves per second.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Random.h"
#include "engine/thirteen/State.h"

namespace {

using engine::core::CardCollection;
using engine::thirteen::PointMode;
using engine::thirteen::State;

// The fixed seed repeats the same sequence of shuffles on each run, so timings from different runs
// cover the same cards. A deal that checkInstantWin ends is dropped and the next shuffle takes its
// place, so the result is 256 deals that are not over yet.
std::vector<State> makeDeals(PointMode mode) {
    std::vector<State> deals;
    std::minstd_rand random(7);
    while (deals.size() < 256) {
        std::array<unsigned, 52> deck{};
        std::iota(deck.begin(), deck.end(), 0u);
        engine::core::shuffle(deck.begin(), deck.end(), random);
        engine::thirteen::Hands hands{};
        for (unsigned i = 0; i < 52; ++i) {
            // Position i of the shuffled deck goes to seat i / 13: positions 0..12 to seat 0,
            // 39..51 to seat 3.
            hands[i / 13].insert(engine::core::Card(deck[i]));
        }
        int first = 0;
        // All 52 codes have been dealt, so some hand holds code 0 and the scan stops at seat 3 at
        // the latest.
        while (!hands[first].contains(engine::core::Card(0))) {
            ++first;
        }
        // Mask 1 has bit 0 alone set, which is the set of just the card of code 0, the card that
        // chose the first seat.
        State state(mode, hands, first, CardCollection(std::uint64_t{1}));
        state.checkInstantWin(true, first, nullptr);
        if (!state.isOver()) {
            deals.push_back(state);
        }
    }
    return deals;
}

void playout(benchmark::State& bench, PointMode mode) {
    const std::vector<State> deals = makeDeals(mode);
    std::size_t moves = 0;
    std::size_t next = 0;
    for (auto _ : bench) {
        // Playing changes the state, so each iteration works on its own copy, and that copy is
        // part of the measured time.
        State state = deals[next++ % deals.size()];
        while (state.playRandomMove()) {
            ++moves;
        }
        benchmark::DoNotOptimize(state);
    }
    bench.counters["deals"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
    bench.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

void copyState(benchmark::State& bench) {
    const std::vector<State> deals = makeDeals(PointMode::Score);
    std::size_t next = 0;
    for (auto _ : bench) {
        State copy = deals[next++ % deals.size()];
        benchmark::DoNotOptimize(copy);
    }
    bench.counters["bytes"] = sizeof(State);
}

BENCHMARK_CAPTURE(playout, Score, PointMode::Score);
BENCHMARK_CAPTURE(playout, Casino, PointMode::Casino);
BENCHMARK(copyState);

} // namespace
