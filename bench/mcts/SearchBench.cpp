// Speed of the tree search over the state of thirteen: iterations per second
// of one tree on one thread, the pieces of an iteration, and the real
// decision at each difficulty.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/GenericAi.h"
#include "engine/thirteen/CreateAi.h"
#include "engine/thirteen/Parameter.h"
#include "engine/thirteen/RandomizedNodeCreator.h"
#include "engine/thirteen/State.h"
#include "tests/engine/thirteen/SeededDeal.h"

namespace {

using engine::thirteen::Parameter;
using engine::thirteen::PointMode;
using engine::thirteen::State;

// Counts the iterations the trees report through the logger (called from
// the search threads).
class IterationCounter {
public:
    Parameter attach(Parameter parameter) {
        parameter.logger = [this](const std::string& line) {
            const auto found = line.find("tree: ");
            if (found == std::string::npos) {
                return;
            }
            const std::uint64_t iterations = std::stoull(line.substr(found + 6));
            const std::lock_guard lock(mutex_);
            iterations_ += iterations;
            ++trees_;
        };
        return parameter;
    }

    std::uint64_t iterations() const {
        const std::lock_guard lock(mutex_);
        return iterations_;
    }
    std::uint64_t trees() const {
        const std::lock_guard lock(mutex_);
        return trees_;
    }

private:
    mutable std::mutex mutex_;
    std::uint64_t iterations_ = 0;
    std::uint64_t trees_ = 0;
};

engine::thirteen::Action decide(const State& state, const Parameter& parameter) {
    auto ai = engine::thirteen::createAi(parameter);
    ai->computeMove(state);
    while (ai->isComputing()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return ai->getComputedMove().value();
}

// One tree, one task, the 50,000-iteration cap and no time limit to speak of.
void searchThroughput(benchmark::State& bench, unsigned movesPlayed) {
    IterationCounter counter;
    Parameter parameter;
    parameter.duration = 3600000;
    parameter.taskCount = 1;
    parameter.treeCount = 1;
    parameter.iterationCount = Parameter::IterationCount;
    parameter = counter.attach(parameter);
    unsigned seed = 1;
    for (auto _ : bench) {
        const State state = engine::test::dealSeededAfter(seed++, PointMode::Score, movesPlayed);
        benchmark::DoNotOptimize(decide(state, parameter));
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(counter.iterations()));
}

void BM_SearchFromOpening(benchmark::State& bench) { searchThroughput(bench, 0); }
void BM_SearchFromMidDeal(benchmark::State& bench) { searchThroughput(bench, 16); }
BENCHMARK(BM_SearchFromOpening)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_SearchFromMidDeal)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The playout, the hot loop of every iteration: random moves to the end.
void BM_PlayoutFromOpening(benchmark::State& bench) {
    const State opening = engine::test::dealSeeded(3, PointMode::Score);
    std::int64_t moves = 0;
    for (auto _ : bench) {
        State state = opening;
        while (!state.isTerminal() && state.applyRandomAction()) {
            ++moves;
        }
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["moves_per_playout"] =
        benchmark::Counter(static_cast<double>(moves) / static_cast<double>(bench.iterations()));
}
BENCHMARK(BM_PlayoutFromOpening);

void BM_Determinization(benchmark::State& bench) {
    const State state = engine::test::dealSeededAfter(4, PointMode::Score, 8);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(engine::thirteen::RandomizedNodeCreator::determinize(state));
    }
}
BENCHMARK(BM_Determinization);

void BM_LegalMovesAtOpening(benchmark::State& bench) {
    const State state = engine::test::dealSeeded(5, PointMode::Score);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(state.getActions());
    }
}
BENCHMARK(BM_LegalMovesAtOpening);

// How long cancelling a running search keeps the engine thread waiting:
// from raising the flag to the end of the worker (what undo, redo and
// leaving the table wait for).
void BM_CancelRunningSearch(benchmark::State& bench) {
    unsigned seed = 200;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto ai = engine::thirteen::createAi(Parameter::forBudget(3600000));
        ai->computeMove(engine::test::dealSeeded(seed++, PointMode::Score));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bench.ResumeTiming();
        ai.reset();
    }
}
BENCHMARK(BM_CancelRunningSearch)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The game's own decision: four tasks, budget^0.35 trees, at the thinking
// budget of each difficulty at normal speed (61, 125, 500, 750, 1000 ms).
void BM_DecisionAtDifficulty(benchmark::State& bench) {
    static constexpr std::int64_t budgets[] = {61, 125, 500, 750, 1000};
    const std::int64_t budget = budgets[bench.range(0) - 1];
    IterationCounter counter;
    const Parameter parameter = counter.attach(Parameter::forBudget(budget));
    unsigned seed = 100;
    for (auto _ : bench) {
        const State state = engine::test::dealSeededAfter(seed++, PointMode::Score, 4);
        benchmark::DoNotOptimize(decide(state, parameter));
    }
    bench.counters["budget_ms"] = benchmark::Counter(static_cast<double>(budget));
    bench.counters["trees"] = benchmark::Counter(static_cast<double>(counter.trees()) /
                                                 static_cast<double>(bench.iterations()));
    bench.counters["iterations_per_tree"] = benchmark::Counter(
        static_cast<double>(counter.iterations()) / static_cast<double>(std::max<std::uint64_t>(counter.trees(), 1)));
}
BENCHMARK(BM_DecisionAtDifficulty)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
