/*
 * Runs the tree search on a small Nim game whose right answers can be worked out by hand. Most
 * tests go through a builder made by makeBuilder, which joins node creation, selection,
 * backpropagation and the final vote, and then look at the move that computeActions returns. The
 * later tests use a single Tree, the reward update and the vote directly, so that exact counts and
 * values can be checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "mcts/Node.h"
#include "mcts/NodeCreator.h"
#include "mcts/Tree.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"
#include "tests/mcts/NimGame.h"

namespace mcts {
namespace {

using testing::NimState;
using testing::TakeAction;
using testing::TakeActionHash;
using NimNode = Node<NimState>;
using Vote = parallel::MajorSelection<TakeAction, TakeActionHash, std::equal_to<TakeAction>>;

// Nim has no hidden information: the root is the state itself.
class PlainNodeCreator : public NodeCreator<NimState> {
public:
    // The node's seat is the one that moved last. A fresh NimState has none, so its -1 becomes the
    // largest unsigned value, which matches no seat. The null parent makes the node a root.
    std::unique_ptr<NimNode> createNode(const NimState& state) const override {
        return std::make_unique<NimNode>(nullptr, static_cast<unsigned>(state.getLastPlayerIndex()),
                                         state.getLastAction(), state);
    }
};

// Throws whenever a root is asked for, which gives a search task a failure to pass on.
class FailingNodeCreator : public NodeCreator<NimState> {
public:
    std::unique_ptr<NimNode> createNode(const NimState&) const override { throw std::runtime_error("no deal"); }
};

TreeBuilder<NimState, Vote> makeBuilder(TreeSettings settings,
                                        std::shared_ptr<const NodeCreator<NimState>> creator =
                                            std::make_shared<PlainNodeCreator>()) {
    return make_tree_builder<NimState>(Vote(), std::move(creator),
                                       std::make_shared<selection::UpperConfidenceBound<NimState>>(),
                                       std::make_shared<backpropagation::MaximizeRewardDifference<NimState>>(),
                                       std::make_shared<selection::SelectMaxChild<NimState>>(), settings);
}

// A pile and the take that leaves a multiple of four: 7 - 3 = 4, 9 - 1 = 8.
struct WinningMoveCase {
    unsigned stones;
    std::uint64_t winningTake;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of WinningMoveCase. A
// failing case then reads "7 stones" instead of raw bytes.
void PrintTo(const WinningMoveCase& pile, std::ostream* out) {
    *out << pile.stones << " stones";
}

class TreeWinningMoveTest : public ::testing::TestWithParam<WinningMoveCase> {};

// Leaving a multiple of four stones wins two-seat Nim.
TEST_P(TreeWinningMoveTest, FindsTheMoveThatLeavesAMultipleOfFour) {
    // From a multiple of four, a take of t can be answered with 4 - t, which leads down to 0 and
    // the last stone. The long duration is there so that the iteration count, not the speed of the
    // machine, ends the search.
    const auto builder = makeBuilder({.duration = 60000, .iterationCount = 3000, .taskCount = 2, .treeCount = 3});
    const TakeAction move = builder.computeActions(NimState(GetParam().stones, 2));
    EXPECT_EQ(move.stones, GetParam().winningTake);
}

INSTANTIATE_TEST_SUITE_P(Piles, TreeWinningMoveTest,
                         ::testing::Values(WinningMoveCase{5, 1}, WinningMoveCase{6, 2}, WinningMoveCase{7, 3},
                                           WinningMoveCase{9, 1}));

TEST(TreeTest, SingleMoveIsEveryTreesAnswer) {
    const auto builder = makeBuilder({.duration = 5, .iterationCount = 300, .taskCount = 1, .treeCount = 4});
    EXPECT_EQ(builder.computeActions(NimState(1, 3)).stones, 1U);
}

TEST(TreeTest, StateWithoutMovesGivesTheDefaultMove) {
    const auto builder = makeBuilder({.duration = 2, .iterationCount = 60, .taskCount = 2, .treeCount = 1});
    // The blocked state still has 8 stones, so it is not terminal, yet getActions returns an empty
    // list. The answer is then a TakeAction of 0 stones.
    EXPECT_EQ(builder.computeActions(NimState(8, 2, true)), TakeAction());
}

TEST(TreeTest, ZeroBudgetStillGrowsATree) {
    const auto builder = makeBuilder({.duration = 0, .iterationCount = 0, .taskCount = 0, .treeCount = 0});
    // Zero duration and zero trees are raised to 1, so a move still comes out.
    EXPECT_EQ(builder.getSettings().duration, 1);
    EXPECT_EQ(builder.getSettings().treeCount, 1U);
    EXPECT_EQ(builder.computeActions(NimState(1, 2)).stones, 1U);
}

TEST(TreeTest, RaisedCancelFlagEndsAnHourLongSearch) {
    std::atomic<bool> cancelled{true};
    const auto builder =
        makeBuilder({.duration = 3600000, .iterationCount = 1000000000, .taskCount = 4, .treeCount = 2});
    // The flag is up before the search starts. A legal take is at least 1, so a non-zero answer
    // shows that a real move was found and not the default one.
    EXPECT_NE(builder.computeActions(NimState(40, 4), {}, &cancelled).stones, 0U);
}

TEST(TreeTest, FailureInATaskReachesTheCaller) {
    const auto builder = makeBuilder({.duration = 5, .iterationCount = 60, .taskCount = 3, .treeCount = 1},
                                     std::make_shared<FailingNodeCreator>());
    EXPECT_THROW(builder.computeActions(NimState(5, 2)), std::runtime_error);
}

TEST(TreeTest, IterationLimitIsCheckedEveryThirtyIterations) {
    PlainNodeCreator creator;
    selection::UpperConfidenceBound<NimState> selection;
    backpropagation::MaximizeRewardDifference<NimState> backpropagation;
    selection::SelectMaxChild<NimState> finalSelection;
    // A limit of 31 is not yet reached at the check after 30 iterations and is seen at the next
    // one, so the search stops at 60.
    Tree<NimState> tree(31, 60000, selection, backpropagation, finalSelection);
    auto root = creator.createNode(NimState(20, 2));

    tree.computeAction(*root);

    EXPECT_EQ(tree.getIterationCount(), 60U);
    EXPECT_EQ(root->getVisitCount(), 60U);
    EXPECT_EQ(root->getTotalChildrenCount(), 61U);
    // With 20 stones a seat may take 1, 2 or 3, so no node has more than three children.
    EXPECT_EQ(root->getMaxChildrenCount(), 3U);
}

TEST(RewardTest, LeadOverTheBestOpponentIsSquashedIntoZeroToOne) {
    // The values fit 0.5 + x / (2 * (1 + |x|)): a lead of 1 gives 0.5 + 1/4, and -3 gives 0.5 -
    // 3/8.
    EXPECT_FLOAT_EQ(normalizer::ApproxSigmoid::normalize(1.0F), 0.75F);
    EXPECT_FLOAT_EQ(normalizer::ApproxSigmoid::normalize(0.0F), 0.5F);
    EXPECT_FLOAT_EQ(normalizer::ApproxSigmoid::normalize(-3.0F), 0.125F);
}

TEST(RewardTest, EachNodeIsCreditedForTheSeatThatMovedIntoIt) {
    // Seat 0 takes 1, seat 1 takes the last 2 stones and wins.
    NimNode root(nullptr, 1, TakeAction(), NimState(3, 2));
    NimNode* first = nullptr;
    // expand hands out one new child per call and null when no move is left, here after the takes
    // 1, 2 and 3.
    for (NimNode* child = root.expand(); child != nullptr; child = root.expand()) {
        if (child->getAction().stones == 1) {
            first = child;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(root.isExpanded());
    // A copy, so the last move does not change the state kept in the node.
    NimState finalState = first->getState();
    finalState.applyAction(TakeAction(2));

    backpropagation::MaximizeRewardDifference<NimState>().update(*first, finalState);

    EXPECT_EQ(first->getPlayerIndex(), 0U);
    // Seat 0 ends with 0 points against 1, a lead of -1, which is squashed to 0.25. The root
    // belongs to the winning seat but gets a visit and no reward.
    EXPECT_FLOAT_EQ(first->getReward(), 0.25F);
    EXPECT_EQ(first->getVisitCount(), 1U);
    EXPECT_FLOAT_EQ(root.getReward(), 0.0F);
    EXPECT_EQ(root.getVisitCount(), 1U);
}

TEST(VoteTest, MostNamedMoveWinsEvenWhenHashesCollide) {
    // 1 << 40 hashes like 0 (the low 32 bits) but is another move.
    const TakeAction none(0);
    const TakeAction high(std::uint64_t{1} << 40);
    // Both moves share a hash, so the equality test must keep their votes apart. With no votes the
    // default move is returned.
    EXPECT_EQ(Vote().choose({high, none, none}), none);
    EXPECT_EQ(Vote().choose({high, high, none}), high);
    EXPECT_EQ(Vote().choose({}), TakeAction());
}

} // namespace
} // namespace mcts
