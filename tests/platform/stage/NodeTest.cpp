/*
 * Checks the node tree: references, lifecycle hooks, timers, draw order, transforms, cascading
 * colour and components. Journal classes write each hook they receive into a list owned by the
 * test, which is then compared as a whole sequence. The kit supplies frames; a step also drains
 * the autorelease pool, so tests that count references or expect immediate destruction step first.
 * Journals are declared before the kit so that they outlive nodes destroyed with it.
 */
#include "platform/stage/Node.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/stage/Component.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/TransitionFade.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// Records its lifecycle hooks into a shared journal.
class JournalNode : public Node {
 public:
  static JournalNode* create(std::vector<std::string>* journal, const std::string& label) {
    auto* node = new JournalNode();
    node->journal_ = journal;
    node->setName(label);
    node->autorelease();
    return node;
  }
  // Written before the base call, because the base enters the children and resumes this node; the
  // journal then shows the parent ahead of its child.
  void onEnter() override {
    journal_->push_back(getName() + ".enter");
    Node::onEnter();
  }
  // Written after the base call, and records the running flag to show that it is already set when
  // resume arrives.
  void resume() override {
    Node::resume();
    journal_->push_back(getName() + ".resume(running=" + (isRunning() ? "1" : "0") + ")");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    journal_->push_back(getName() + ".entered");
  }
  void onExitTransitionDidStart() override {
    journal_->push_back(getName() + ".leaving");
    Node::onExitTransitionDidStart();
  }
  // The base call pauses this node before the children exit, hence the order parent.exit,
  // parent.pause, child.exit.
  void onExit() override {
    journal_->push_back(getName() + ".exit");
    Node::onExit();
  }
  void pause() override {
    Node::pause();
    journal_->push_back(getName() + ".pause");
  }
  // The name belongs to the base part, which is still intact while this body runs.
  ~JournalNode() override { journal_->push_back(getName() + ".destroyed"); }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

class JournalComponent : public Component {
 public:
  static JournalComponent* create(std::vector<std::string>* journal) {
    auto* component = new JournalComponent();
    component->journal_ = journal;
    // Every instance has the same name, so a second one on the same node collides with the first.
    component->setName("journal");
    component->autorelease();
    return component;
  }
  void onAdd() override { journal_->push_back("component.add"); }
  void onRemove() override { journal_->push_back(std::string("component.remove owner=") + (getOwner() ? "set" : "null")); }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

// The count goes 1, 2, 1: the test's own reference, plus one while the child is in the list. The
// test's reference must exist before the pool is drained, or the child would be destroyed there.
TEST(NodeTest, ChildrenListHoldsExactlyOneReferencePerChild) {
  StageTestKit kit;
  RefPtr<Node> parent = Node::create();
  Node* child = Node::create();
  child->retain();
  kit.step();  // drains the pool: the child now lives by its references only
  EXPECT_EQ(child->getReferenceCount(), 1u);
  parent->addChild(child);
  EXPECT_EQ(child->getReferenceCount(), 2u);
  parent->removeChild(child);
  EXPECT_EQ(child->getReferenceCount(), 1u);
  child->release();
}

TEST(NodeTest, EnterEndsWithResumeAndExitStartsWithPause) {
  std::vector<std::string> journal;
  StageTestKit kit;
  Scene* scene = Scene::create();
  auto* parent = JournalNode::create(&journal, "parent");
  parent->addChild(JournalNode::create(&journal, "child"));
  scene->addChild(parent);
  kit.runScene(scene);
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.enter", "child.enter", "child.resume(running=1)",
                                               "parent.resume(running=1)", "child.entered", "parent.entered"}));
  journal.clear();
  parent->removeFromParent();
  // The removal drops the last reference to the parent. Its own destructor body runs before the
  // base lets go of the children, so the parent is reported destroyed before the child.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.leaving", "child.leaving", "parent.exit", "parent.pause",
                                               "child.exit", "child.pause", "parent.destroyed", "child.destroyed"}));
}

// The child joins a scene that has entered but whose fade is still running. It must not hear the
// end of the transition on being added, and must hear it exactly once when the fade is over.
TEST(NodeTest, ChildAddedDuringTheEnterTransitionHearsItsEndOnce) {
  std::vector<std::string> journal;
  StageTestKit kit;
  kit.runScene(Scene::create());
  Scene* incoming = Scene::create();
  Director::getInstance()->replaceScene(TransitionFade::create(0.5f, incoming));
  kit.step(2);  // the fade runs; the incoming scene has entered, its transition not finished
  incoming->addChild(JournalNode::create(&journal, "late"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.entered"), 0);
  kit.stepSeconds(0.5f);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), incoming);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.entered"), 1);
}

TEST(NodeTest, RemovedWithoutCleanupKeepsItsActionsAndTimersForLater) {
  StageTestKit kit;
  Scene* scene = Scene::create();
  kit.runScene(scene);
  // The smart pointer keeps the card alive during the time it has no parent.
  RefPtr<Node> card = Node::create();
  scene->addChild(card.get());
  int ticks = 0;
  card->schedule([&](float) { ++ticks; }, "tick");
  card->removeFromParentAndCleanup(false);
  kit.step(2);
  EXPECT_EQ(ticks, 0);  // off the scene: paused
  scene->addChild(card.get());
  kit.step(2);
  EXPECT_EQ(ticks, 2);
  card->removeFromParent();  // with clean-up
  scene->addChild(card.get());
  kit.step(2);
  // Removal with clean-up drops the timer, so putting the card back does not restart it and the
  // count stays at 2.
  EXPECT_EQ(ticks, 2);
}

TEST(NodeTest, PauseStopsOnlyThatNodeNotItsChildren) {
  StageTestKit kit;
  Scene* scene = Scene::create();
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  kit.runScene(scene);
  int parentTicks = 0, childTicks = 0;
  parent->schedule([&](float) { ++parentTicks; }, "tick");
  child->schedule([&](float) { ++childTicks; }, "tick");
  parent->pause();
  kit.step(3);
  EXPECT_EQ(parentTicks, 0);
  EXPECT_EQ(childTicks, 3);
  parent->resume();
  kit.step();
  // The three frames missed while paused are not made up for: one frame after resuming gives one
  // tick.
  EXPECT_EQ(parentTicks, 1);
}

TEST(NodeTest, ChildrenDrawInZOrderThenArrivalUpToIntMax) {
  StageTestKit kit;
  RefPtr<Node> parent = Node::create();
  const std::vector<std::pair<std::string, int>> children = {
      {"a", INT_MAX}, {"b", 0}, {"c", -1}, {"d", 0}, {"e", INT_MIN}, {"f", INT_MAX}};
  for (const auto& [name, z] : children) parent->addChild(Node::create(), z, name);
  // Both b and d have z 0, and b arrived first. Setting the same z again moves b behind d, while a
  // and f keep their order of arrival.
  parent->reorderChild(parent->getChildByName("b"), 0);  // reordering counts as a new arrival
  std::vector<std::string> order;
  parent->forEachInDrawOrder([&](Node* node) {
    // The walk visits the parent too, and it has no place in the expected list.
    if (node != parent.get()) order.push_back(node->getName());
  });
  EXPECT_EQ(order, (std::vector<std::string>{"e", "c", "d", "b", "a", "f"}));
}

// The anchor is the child's point (5,10). It lands on its position (5,5), which the parent scales
// by 2 and shifts by (100,50) to (110,60). The point (5,20) lies 10 above the anchor; turned
// clockwise it lies 10 to the right, scaled 20, giving (130,60).
TEST(NodeTest, TransformsConvertBetweenSpaces) {
  StageTestKit kit;
  RefPtr<Node> parent = Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2.0f);
  Node* child = Node::create();
  child->setContentSize({10, 20});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(5, 5);
  child->setRotation(90);  // clockwise
  parent->addChild(child);
  EXPECT_TRUE(child->convertToWorldSpace({5, 10}).fuzzyEquals({110, 60}, 1e-4f));
  EXPECT_TRUE(child->convertToWorldSpace({5, 20}).fuzzyEquals({130, 60}, 1e-4f));
  EXPECT_TRUE(child->convertToNodeSpace({130, 60}).fuzzyEquals({5, 20}, 1e-4f));
  // Measured in the parent's space: the quarter turn swaps 10 by 20 into 20 by 10, and the
  // parent's scale does not count.
  const Rect box = child->getBoundingBox();
  EXPECT_NEAR(box.size.width, 20, 1e-4f);
  EXPECT_NEAR(box.size.height, 10, 1e-4f);
  child->setScale(-1.0f, 1.0f);
  // Mirroring happens about the anchor, so the anchor itself stays in place.
  EXPECT_TRUE(child->convertToWorldSpaceAR({0, 0}).fuzzyEquals({110, 60}, 1e-4f));
}

TEST(NodeTest, NormalizedPositionFollowsTheParentSize) {
  StageTestKit kit;
  RefPtr<Node> parent = Node::create();
  parent->setContentSize({200, 100});
  Node* child = Node::create();
  parent->addChild(child);
  child->setPositionNormalized({0.5f, 0.25f});
  EXPECT_EQ(child->getPosition(), Vec2(100, 25));
  // Only the width doubles, so x follows from 0.5 * 200 = 100 to 0.5 * 400 = 200 while y stays at
  // 25.
  parent->setContentSize({400, 100});
  EXPECT_EQ(child->getPosition(), Vec2(200, 25));
}

TEST(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
  StageTestKit kit;
  RefPtr<Node> parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  child->setOpacity(128);
  // Parent and child multiply: 128 * 128 / 255 is about 64.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  parent->setCascadeColorEnabled(true);
  parent->setColor({255, 0, 128});
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST(NodeTest, ComponentHearsRemoveAlsoWhenItsNodeIsDestroyed) {
  std::vector<std::string> journal;
  StageTestKit kit;
  Node* owner = Node::create();
  owner->retain();
  EXPECT_TRUE(owner->addComponent(JournalComponent::create(&journal)));
  EXPECT_FALSE(owner->addComponent(JournalComponent::create(&journal)));  // same name
  // Drains the pool so that the release below is the last one and destroys the node.
  kit.step();
  owner->release();
  // One add and one remove: the refused component heard neither. The owner is still set during the
  // removal, even as the node is being destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"component.add", "component.remove owner=set"}));
  EXPECT_TRUE(kit.logContains("addComponent"));
}

}  // namespace
}  // namespace stage
