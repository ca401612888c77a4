/*
 * Tests actions, the objects that change a node over time, mostly by running them on a node and
 * stepping frames. The fixture puts one node into a running scene, and the tests step the kit and
 * then look at the node, at recorded calls or at reference counts. They pin down when an action
 * first steps, when it ends, how composed actions keep their order, and who holds a reference
 * meanwhile. The easing curves are tested apart from this, by feeding progress values straight
 * into the ease.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage/ActionFloat.h"
#include "platform/stage/ActionManager.h"
#include "platform/stage/Blink.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/FadeIn.h"
#include "platform/stage/FadeOut.h"
#include "platform/stage/Hide.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/Repeat.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/RotateTo.h"
#include "platform/stage/ScaleBy.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Show.h"
#include "platform/stage/Spawn.h"
#include "platform/stage/TargetedAction.h"
#include "platform/stage/TintTo.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// A small interval action of the kind the app writes: wobbles the target around the origin.
class Wobble : public ActionInterval {
 public:
  // The new object goes to the autorelease pool, so a caller that neither runs nor retains it
  // loses it when the pool is drained.
  static Wobble* create(float duration) {
    auto* action = new Wobble();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
  }
  Wobble* clone() const override { return create(getDuration()); }
  Wobble* reverse() const override { return clone(); }
  // Progress t goes from 0 to 1. Before the end x is ten times t, so halfway gives 5; at 1 the
  // node returns to the origin.
  void update(float t) override {
    if (target_) target_->setPosition(t < 1.0f ? Vec2{t * 10.0f, 0} : Vec2{});
  }
};

class ActionTest : public testing::Test {
 protected:
  // The scene must be running before the node is added, because the node is attached through
  // getRunningScene.
  void SetUp() override {
    kit_.runScene(Scene::create());
    node_ = Node::create();
    Director::getInstance()->getRunningScene()->addChild(node_);
  }
  int frame() const { return static_cast<int>(Director::getInstance()->getFrameCount()); }

  std::vector<std::string> journal_;
  StageTestKit kit_;
  Node* node_ = nullptr;
};

// An action started in frame n takes its first step in frame n + 1. The inner one starts during
// the step of the outer one and must wait for the next frame too. The third step shows that
// neither runs twice.
TEST_F(ActionTest, FirstStepComesOneFrameLaterAlsoForActionsStartedInsideActions) {
  std::vector<int> calls;
  node_->runAction(CallFunc::create([&] {
    calls.push_back(frame());
    node_->runAction(CallFunc::create([&] { calls.push_back(frame()); }));
  }));
  const int started = frame();
  kit_.step(3);
  EXPECT_EQ(calls, (std::vector<int>{started + 1, started + 2}));
}

TEST_F(ActionTest, OneSecondMoveEndsExactlyAtTheSixtiethFrame) {
  node_->runAction(MoveTo::create(1.0f, {60, 0}));
  kit_.step(30);
  EXPECT_NEAR(node_->getPositionX(), 30.0f, 1e-3f);
  // After 59 frames the action must still be running. Adding 1/60 as a float sixty times need not
  // give exactly 1, so the checks around the last frame guard against ending a frame early or
  // late.
  kit_.step(29);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
  kit_.step();
  EXPECT_EQ(node_->getPosition(), Vec2(60, 0));
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The first callback removes the node, and with it its actions, while the manager is stepping one
// of them. The node and the sequence have to stay alive until that step is over, and the second
// action must not disturb the following frame.
TEST_F(ActionTest, NodeMayRemoveItselfWithCleanupInsideItsOwnCallback) {
  bool afterRemoval = false;
  Node* child = Node::create();
  node_->addChild(child);
  child->runAction(Sequence::create({CallFunc::create([child] { child->removeFromParentAndCleanup(true); }),
                                     CallFunc::create([&] { afterRemoval = true; }), MoveBy::create(1.0f, {1, 1})}));
  child->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
  kit_.step(2);
  EXPECT_EQ(node_->getChildrenCount(), 0u);
  EXPECT_TRUE(afterRemoval);  // the rest of that frame's sequence step still ran
}

TEST_F(ActionTest, RemoveSelfFreesTheNodeAndTheManagerHoldsNothing) {
  Node* child = Node::create();
  node_->addChild(child);
  // A delay of 0.05 s is three frames, so four steps leave one to spare.
  child->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create()}));
  kit_.step(4);
  EXPECT_EQ(node_->getChildrenCount(), 0u);
  EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(child), 0u);
}

// Two actions on one node add a single reference to the node, and each running action is held
// once. Stopping them must give back exactly those references.
TEST_F(ActionTest, ManagerRetainsEachActionAndTheTargetOnce) {
  auto* first = MoveBy::create(1.0f, {1, 0});
  // Our own reference keeps the action alive after the pool drains and after stopAllActions, so
  // its count can still be read. The release at the end balances it.
  first->retain();
  // The pool's pending releases must happen before the counts are taken, or they would fall
  // between two measurements and distort the comparison.
  kit_.step();  // drains the pool
  const auto before = node_->getReferenceCount();
  node_->runAction(first);
  node_->runAction(MoveBy::create(1.0f, {0, 1}));
  EXPECT_EQ(node_->getReferenceCount(), before + 1);
  EXPECT_EQ(first->getReferenceCount(), 2u);
  node_->stopAllActions();
  EXPECT_EQ(node_->getReferenceCount(), before);
  EXPECT_EQ(first->getReferenceCount(), 1u);
  first->release();
}

TEST_F(ActionTest, SequenceSpawnAndRepeatKeepOrderAndDuration) {
  std::vector<std::string> order;
  // Copies the text pointer but refers to the order list, which therefore has to outlive the
  // actions that use it.
  auto note = [&order](const char* what) { return CallFunc::create([&order, what] { order.push_back(what); }); };
  auto* sequence = Sequence::create({note("a"), DelayTime::create(0.1f), note("b"),
                                     Repeat::create(Sequence::create({DelayTime::create(0.05f), note("r")}), 3),
                                     Spawn::create({note("s"), DelayTime::create(0.2f)}), note("end")});
  // 0.1 for the delay, 3 times 0.05 for the repeat and 0.2 for the spawn, which lasts as long as
  // its longest member. The callbacks add nothing.
  EXPECT_NEAR(sequence->getDuration(), 0.45f, 1e-5f);
  node_->runAction(sequence);
  kit_.step(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  kit_.stepSeconds(1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "r", "r", "r", "s", "end"}));
}

// One frame of 5 s covers the whole 0.2 s sequence. The time left over has to pass on to the next
// member, and each move must still reach its full distance.
TEST_F(ActionTest, OneLongFrameFinishesEverySequencedAction) {
  std::vector<std::string> order;
  node_->runAction(Sequence::create({MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { order.push_back("x"); }),
                                     MoveBy::create(0.1f, {0, 10})}));
  Director::getInstance()->stepFrame(5.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"x"}));
  EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
}

// Each move adds its own share to the position it finds. Writing a position computed from the
// start would let one move wipe out the other.
TEST_F(ActionTest, MovesRunningTogetherAddUp) {
  node_->runAction(MoveBy::create(0.5f, {10, 0}));
  node_->runAction(MoveBy::create(0.5f, {0, 20}));
  kit_.stepSeconds(0.5f);
  EXPECT_TRUE(node_->getPosition().fuzzyEquals({10, 20}, 1e-4f));
}

TEST_F(ActionTest, PropertyActionsReachTheirEnds) {
  // Starts from 0 so that the fade has a distance to cover.
  node_->setOpacity(0);
  node_->runAction(Spawn::create({FadeIn::create(0.2f), ScaleBy::create(0.2f, 2.0f, -1.0f),
                                  RotateTo::create(0.2f, 350.0f), TintTo::create(0.2f, {10, 20, 30})}));
  kit_.stepSeconds(0.2f);
  EXPECT_EQ(node_->getOpacity(), 255);
  EXPECT_EQ(node_->getScaleX(), 2.0f);
  EXPECT_EQ(node_->getScaleY(), -1.0f);
  EXPECT_NEAR(node_->getRotation(), -10.0f, 1e-4f);  // the short way round
  EXPECT_EQ(node_->getColor(), (Color3B{10, 20, 30}));
  // A reversed fade-out is a fade-in. Here it serves as a 0.1 s gap between Hide and Show, so two
  // frames later the node is still hidden.
  node_->runAction(Sequence::create({Hide::create(), FadeOut::create(0.1f)->reverse(), Show::create()}));
  kit_.step(2);
  EXPECT_FALSE(node_->isVisible());
  kit_.stepSeconds(0.2f);
  EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionTest, BlinkRestoresVisibilityAndFloatTweenReportsEveryValue) {
  std::vector<float> values;
  node_->runAction(Blink::create(0.5f, 2));
  node_->runAction(ActionFloat::create(0.05f, 10.0f, 0.0f, [&](float v) { values.push_back(v); }));
  kit_.stepSeconds(0.25f);
  // Together with the 15 frames above this makes 35, past the 30 frames that the blink lasts.
  kit_.step(20);
  EXPECT_TRUE(node_->isVisible());
  // 0.05 s is three frames, reporting about 6.67, 3.33 and 0. The start value 10 is not reported,
  // since the first step already lies one frame in.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values.front(), 10.0f * 2 / 3, 1e-4f);
  EXPECT_EQ(values.back(), 0.0f);
}

TEST_F(ActionTest, TargetedActionMovesTheOtherNode) {
  Node* other = Node::create();
  node_->addChild(other);
  // The action is started on node_, yet its effect must land on the other node and leave node_
  // where it is.
  node_->runAction(TargetedAction::create(other, MoveTo::create(0.1f, {5, 5})));
  kit_.stepSeconds(0.1f);
  EXPECT_EQ(other->getPosition(), Vec2(5, 5));
  EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, SubclassedIntervalActionRunsToItsEnd) {
  node_->runAction(Wobble::create(0.5f));
  kit_.stepSeconds(0.25f);
  EXPECT_GT(node_->getPositionX(), 0.0f);
  kit_.stepSeconds(0.25f);
  EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, ActionByTagAndPausedTargets) {
  auto* move = MoveBy::create(1.0f, {60, 0});
  move->setTag(7);
  node_->runAction(move);
  EXPECT_EQ(node_->getActionByTag(7), move);
  // The move covers one unit per frame. Ten paused frames must not count as elapsed time, so ten
  // frames after resuming give x = 10 and not 20.
  node_->pause();
  kit_.step(10);
  EXPECT_EQ(node_->getPositionX(), 0.0f);
  node_->resume();
  kit_.step(10);
  EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-3f);
  node_->stopActionByTag(7);
  EXPECT_EQ(node_->getActionByTag(7), nullptr);
}

// The curve is chosen through a plain function pointer, so the lambdas below cannot capture
// anything. atQuarter is the eased value at progress 0.25 and may lie outside 0 to 1, as it does
// for BackIn.
struct EaseCase {
  const char* name;
  ActionInterval* (*make)(ActionInterval*);
  float atQuarter;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurveStartsAtZeroEndsAtOneAndHasItsShape) {
  StageTestKit kit;
  // Starts at a value that the curve should not give at its ends, so an ease that never calls the
  // inner action fails the first check.
  float value = -1.0f;
  // RefPtr holds the ease and the target for the whole test, because no manager or parent node
  // retains them here.
  RefPtr<ActionInterval> ease = GetParam().make(ActionFloat::create(1.0f, 0.0f, 1.0f, [&](float v) { value = v; }));
  RefPtr<Node> target = Node::create();
  ease->startWithTarget(target.get());
  ease->update(0.0f);
  EXPECT_NEAR(value, 0.0f, 1e-3f);
  ease->update(0.25f);
  EXPECT_NEAR(value, GetParam().atQuarter, 1e-3f);
  ease->update(1.0f);
  EXPECT_NEAR(value, 1.0f, 1e-3f);
  RefPtr<ActionInterval> reversed = ease->reverse();
  ASSERT_TRUE(reversed);
}

// Expected values at 0.25: In squares it to 0.0625, Out takes the root, 0.5, and InOut gives half
// of 0.5 squared, 0.125. SineOut is the sine of 22.5 degrees. The lambdas spell out their return
// type because the eases are different classes and must fit one pointer type. The last argument
// names each case, so the names have to be unique.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    testing::Values(EaseCase{"In", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2.0f); }, 0.0625f},
                    EaseCase{"Out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2.0f); }, 0.5f},
                    EaseCase{"InOut", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2.0f); }, 0.125f},
                    EaseCase{"BackIn", [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); }, -0.0641f},
                    EaseCase{"BackOut", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }, 0.8174f},
                    EaseCase{"ElasticOut", [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a, 0.3f); }, 0.9116f},
                    EaseCase{"SineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }, 0.3827f},
                    EaseCase{"SineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }, 0.1464f},
                    EaseCase{"ExponentialOut", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); }, 0.8232f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stage
