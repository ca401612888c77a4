/*
 * Runs the kx action builders on a single node and compares its position after counted frames. A
 * frame is 1/60 s and the first step already moves the node, so 15 steps make 0.25 s. Where an
 * action must have ended, the tests step one frame beyond its length, so that rounding in the
 * summed frame times can not leave it unfinished.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXRelativeMoveBy.h"
#include "libraries/kx-library/KXRelativeMoveTo.h"
#include "libraries/kx-library/KXSequence.h"
#include "libraries/kx-library/KXSpawn.h"
#include "platform/stage/Ease.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

using ::testing::ElementsAre;


/// A running scene with one node at its lower-left corner; frames are stepped by hand.
class ActionBuilders : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Scene* scene = stage::Scene::create();
        // The relative moves count in fractions of this size: 0.1 of the width is 48 points.
        scene->setContentSize({480, 320});
        node = stage::Node::create();
        node->setContentSize({10, 10});
        scene->addChild(node);
        kit.runScene(scene);
    }

    /// Runs the action from the next frame on.
    void run(stage::Action* action) { node->runAction(action); }

    stage::StageTestKit kit;
    // A plain pointer is enough, as the running scene holds the node as its child.
    stage::Node* node = nullptr;
};

TEST_F(ActionBuilders, ASequenceOfOneActionTakesThatActionsDuration) {
    auto* sequence = kx::Sequence::create()->then(stage::MoveBy::create(0.5f, {60, 0}));
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
    run(sequence);
    // 15 frames are half of the 0.5 s, hence 30 of the 60 points.
    kit.step(15);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 0.01f);
    kit.step(16);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionBuilders, ASequencePlaysItsActionsInTheOrderOfTheCallsWithTheirEases) {
    std::vector<std::string> seen;
    auto* sequence = kx::Sequence::create()
                         ->then(stage::MoveBy::create(0.25f, {30, 0}))
                         ->then([&] { seen.push_back("called at x " + std::to_string(int(node->getPositionX()))); })
                         ->delay(0.25f)
                         ->then(stage::EaseIn::create(stage::MoveBy::create(0.5f, {0, 100}), 2.0f));
    // The four are the move, the callback, the delay and the eased move. The callback takes no
    // time, so the duration is 0.25 + 0.25 + 0.5 = 1 s.
    EXPECT_EQ(sequence->getCount(), 4);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1.0f);
    run(sequence);

    // The first move takes 15 frames, so after 14 of them x is 30 x 14 / 15 = 28 and the callback
    // is still to come.
    kit.step(14);
    EXPECT_NEAR(node->getPositionX(), 28.0f, 0.01f);
    EXPECT_TRUE(seen.empty());
    // Frame 16 is past the end of the move. The text records x at the time of the call, which
    // proves that the move was finished first.
    kit.step(2);
    EXPECT_THAT(seen, ElementsAre("called at x 30"));
    // Now at frame 29, one short of the 0.5 s at which the delay ends.
    kit.step(13);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0.0f) << "still in the delay";
    // Frame 45 is 0.75 s, which is 0.25 s into the eased move of 0.5 s.
    kit.step(16);
    EXPECT_NEAR(node->getPositionY(), 25.0f, 0.01f) << "half-way along an ease-in of rate 2: 100 x 0.5^2";
    kit.step(16);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.0f);
    EXPECT_THAT(seen, ElementsAre("called at x 30"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionBuilders, ASequenceOfOnlyACallbackCallsItAtItsFirstUpdate) {
    int calls = 0;
    run(kx::Sequence::create()->then([&] { ++calls; }));
    // runAction() alone calls nothing; the first frame does, and the later frames must not repeat
    // the call.
    EXPECT_EQ(calls, 0);
    kit.step(1);
    EXPECT_EQ(calls, 1);
    kit.step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionBuilders, ASpawnPlaysItsActionsTogetherForTheLongestDuration) {
    int calls = 0;
    auto* spawn = kx::Spawn::create()
                      ->with(stage::MoveBy::create(0.5f, {60, 0}))
                      ->with(stage::EaseOut::create(stage::MoveBy::create(0.25f, {0, 30}), 2.0f))
                      ->with([&] { ++calls; })
                      ->delay(1.0f);
    // The longest part counts, here the delay, and not the sum of the parts.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    run(spawn);
    kit.step(1);
    EXPECT_EQ(calls, 1);
    // At frame 15 the 0.5 s move is half done, while the 0.25 s eased one has reached its full 30
    // points.
    kit.step(14);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 0.01f);
    EXPECT_NEAR(node->getPositionY(), 30.0f, 0.01f);
    kit.step(15);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the delay goes on";
    kit.step(31);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionBuilders, RelativeMovesStartedTogetherAddUp) {
    // Each move must add its own share to wherever the node is. If each set the position from its
    // own start, the result would be 0.1 and not 0.2, which is 96 of 480 points.
    run(kx::RelativeMoveBy::create(0.5f, {0.1f, 0}));
    run(kx::RelativeMoveBy::create(0.5f, {0.1f, 0}));
    kit.step(31);
    EXPECT_NEAR(node->getPositionNormalized().x, 0.2f, 1e-4f);
    EXPECT_NEAR(node->getPositionX(), 96.0f, 0.05f);

    // The reverse negates both parts: x goes from 0.2 to 0.1 and y from 0 to -0.1.
    run(kx::RelativeMoveBy::create(0.25f, {0.1f, 0.1f})->reverse());
    kit.step(16);
    EXPECT_NEAR(node->getPositionNormalized().x, 0.1f, 1e-4f);
    EXPECT_NEAR(node->getPositionNormalized().y, -0.1f, 1e-4f);
}

TEST_F(ActionBuilders, ARelativeMoveToReachesItsPositionAndHasNoReverse) {
    node->setPositionNormalized({0.25f, 0.5f});
    // Only the clone is run, so the reference keeps the original alive over the frames until
    // reverse() is tried on it.
    stage::RefPtr<kx::RelativeMoveTo> move = kx::RelativeMoveTo::create(0.5f, {0.75f, 0.25f});
    run(move->clone());
    kit.step(15);
    // Half-way from 0.25 to 0.75.
    EXPECT_NEAR(node->getPositionNormalized().x, 0.5f, 1e-4f);
    kit.step(16);
    EXPECT_NEAR(node->getPositionNormalized().x, 0.75f, 1e-4f);
    EXPECT_NEAR(node->getPositionNormalized().y, 0.25f, 1e-4f);

    EXPECT_EQ(move->reverse(), nullptr);
    EXPECT_TRUE(kit.logContains("KXRelativeMoveTo function:reverse line:"));
}

} // namespace
