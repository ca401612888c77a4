#include <gtest/gtest.h>

#include "engine/core/StateTree.h"

namespace engine::core {
namespace {

// A state that is a number; the command adds one.
class AddOne : public StateCommandProtocol<int> {
public:
    int process(const int* current, StateEventVector&) const override { return current != nullptr ? *current + 1 : 1; }
    bool canProcess(const int*) const override { return true; }
};

TEST(StateTreeTest, UndoThenANewCommandDropsTheRedoBranch) {
    auto tree = StateTree<int>::create();
    EXPECT_FALSE(tree->hasState());
    const AddOne addOne;
    for (int i = 0; i < 3; ++i) {
        tree->processCommand(addOne);
    }
    EXPECT_EQ(*tree->getState(), 3);
    EXPECT_TRUE(tree->undo());
    EXPECT_TRUE(tree->undo());
    EXPECT_EQ(*tree->getState(), 1);
    EXPECT_TRUE(tree->canRedo());
    EXPECT_EQ(*tree->peekRedo(), 2);

    tree->processCommand(addOne);
    EXPECT_EQ(*tree->getState(), 2);
    EXPECT_FALSE(tree->canRedo());
    EXPECT_FALSE(tree->redo());
    // Back to the first state; the empty root is one more step back.
    EXPECT_TRUE(tree->undo());
    EXPECT_EQ(*tree->getState(), 1);
    EXPECT_TRUE(tree->canUndo());
    EXPECT_EQ(tree->peekUndo(), nullptr);
}

TEST(StateTreeTest, ALongHistoryIsReleasedWithoutDeepRecursion) {
    auto tree = StateTree<int>::create();
    const AddOne addOne;
    for (int i = 0; i < 300000; ++i) {
        tree->processCommand(addOne);
    }
    for (int i = 0; i < 150000; ++i) {
        tree->undo();
    }
    // Dropping the redo branch releases 150000 leaves, destroying the tree the rest.
    tree->processCommand(addOne);
    EXPECT_EQ(*tree->getState(), 150001);
    tree.reset();
}

} // namespace
} // namespace engine::core
