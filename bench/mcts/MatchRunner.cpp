// Strength of the computer seat: plays N seeded deals of a score match with
// one seat searching at a difficulty against three baseline seats, and
// prints the searching seat's first-place rate and mean points per deal with
// their 95% intervals.
//
//   match_runner <deals> <difficulty 1..5> <random|greedy>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/thirteen/CreateAi.h"
#include "engine/thirteen/Parameter.h"
#include "engine/thirteen/State.h"
#include "tests/engine/thirteen/SeededDeal.h"

namespace {

using engine::thirteen::Action;
using engine::thirteen::Parameter;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;
using engine::thirteen::State;

// Thinking time in milliseconds, indexed by difficulty - 1: difficulty 3 gets 500.
constexpr std::int64_t budgets[] = {61, 125, 500, 750, 1000};

// Builds a new searcher for each move, so nothing is carried over from the previous one. The
// search runs in the background, and the move is fetched only once isComputing() turns false.
Action searchMove(const State& state, std::int64_t budget) {
    auto ai = engine::thirteen::createAi(Parameter::forBudget(budget));
    ai->computeMove(state);
    while (ai->isComputing()) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return ai->getComputedMove().value();
}

Action randomMove(const State& state, std::mt19937& engine) {
    const std::vector<Action> moves = state.getActions();
    // The check must come first: with no moves, size() - 1 would wrap round to a huge upper bound.
    if (moves.empty()) {
        return Action::createPassAction();
    }
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(engine)];
}

// The play whose highest card is lowest (fewer cards first on ties); a pass
// only when there is nothing to play.
Action greedyMove(const State& state) {
    // Points into moves, so the vector has to outlive it; the return copies the action out.
    const Action* best = nullptr;
    const std::vector<Action> moves = state.getActions();
    for (const Action& move : moves) {
        if (move.isPass()) {
            continue;
        }
        // Pairs compare the highest code first and the size second. With 9 as the top code, a
        // single (9, 1) goes before a pair (9, 2), but a pair topped by 8, (8, 2), goes before
        // both. On equal keys the earlier move stays, as the comparison is strict.
        const auto key = [](const Action& action) {
            return std::pair(action.getCollection().highest().getCode(), action.getCollection().size());
        };
        if (best == nullptr || key(move) < key(*best)) {
            best = &move;
        }
    }
    return best == nullptr ? Action::createPassAction() : *best;
}

// Three rankings count as a first place, among them a deal won at once without play.
bool isFirst(PlayerRanking ranking) {
    return ranking == PlayerRanking::First || ranking == PlayerRanking::FirstWithFrozen ||
           ranking == PlayerRanking::InstantWinner;
}

struct Interval {
    double mean;
    double halfWidth;
};

// Uses the sample deviation, dividing by n - 1, and the normal factor 1.96. For 1, 0, 0, 1 the
// mean is 0.5, the deviation 0.577 and the half width 1.96 x 0.577 / 2 = 0.566. The list must not
// be empty, which main ensures by asking for at least one deal; a single value gives a half width
// of 0.
Interval meanWithInterval(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) {
        sum += value;
    }
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double value : values) {
        squares += (value - mean) * (value - mean);
    }
    const double deviation = values.size() > 1 ? std::sqrt(squares / static_cast<double>(values.size() - 1)) : 0.0;
    return {mean, 1.96 * deviation / std::sqrt(static_cast<double>(values.size()))};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <deals> <difficulty 1..5> <random|greedy>\n", argv[0]);
        return 2;
    }
    // atoi turns text that is not a number into 0, which the range check below rejects for both
    // arguments.
    const int deals = std::atoi(argv[1]);
    const int difficulty = std::atoi(argv[2]);
    const std::string baseline = argv[3];
    if (deals < 1 || difficulty < 1 || difficulty > 5 || (baseline != "random" && baseline != "greedy")) {
        std::fprintf(stderr, "usage: %s <deals> <difficulty 1..5> <random|greedy>\n", argv[0]);
        return 2;
    }
    const std::int64_t budget = budgets[difficulty - 1];
    // Only the random baseline draws from this engine; the deals have seeds of their own.
    std::mt19937 engine(20261229);
    std::vector<double> firsts;
    std::vector<double> points;
    for (int deal = 0; deal < deals; ++deal) {
        // The searching seat moves on with each deal (deal 5 has it at seat 1), so a seat's
        // advantage evens out. A multiple of 4 deals gives each seat an equal share.
        const unsigned searcher = static_cast<unsigned>(deal % 4);
        // The seed depends on the deal number alone, so runs with another difficulty or baseline
        // play the same cards and can be compared.
        State state = engine::test::dealSeeded(1000 + static_cast<unsigned>(deal), PointMode::Score);
        // A deal that is already terminal after this skips the loop and still counts in both
        // averages.
        state.checkInstantWin(true, state.getNextPlayerIndex(), nullptr);
        while (!state.isTerminal()) {
            const auto mover = static_cast<unsigned>(state.getNextPlayerIndex());
            const Action move = mover == searcher      ? searchMove(state, budget)
                                : baseline == "random" ? randomMove(state, engine)
                                                       : greedyMove(state);
            state.applyAction(move);
        }
        // Stored as 1 or 0, so the mean of the list is the first-place rate.
        firsts.push_back(isFirst(state.getRanking(searcher)) ? 1.0 : 0.0);
        points.push_back(state.getPoints(searcher));
    }
    const Interval first = meanWithInterval(firsts);
    const Interval mean = meanWithInterval(points);
    std::printf("deals %d, difficulty %d (%lld ms), baseline %s\n", deals, difficulty,
                static_cast<long long>(budget), baseline.c_str());
    std::printf("first place: %.3f +- %.3f (a seat at random: 0.250)\n", first.mean, first.halfWidth);
    std::printf("points per deal: %.3f +- %.3f\n", mean.mean, mean.halfWidth);
    return 0;
}
