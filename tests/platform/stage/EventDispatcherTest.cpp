/*
 * Drives the event dispatcher through simulated touches, back-key presses and custom events, and
 * checks which listeners hear them and in what order. Handlers append text to a shared journal or
 * bump a counter, and each test compares the outcome with the exact expected sequence, so an
 * extra, missing or misplaced call fails it. The fixture puts a scene on stage first; tests then
 * add nodes and listeners, send input through the kit and step frames. Custom events go straight
 * to the dispatcher and are checked without a frame in between.
 */
#include "platform/stage/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage/Director.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/EventListenerCustom.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Touch.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

class EventDispatcherTest : public testing::Test {
 protected:
  // The kit is a member, so it is already built when the scene is created here. Tests add nodes to
  // a scene that is already running.
  void SetUp() override {
    scene_ = Scene::create();
    kit_.runScene(scene_);
  }
  static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // A node covering (0,0)-(100,100) whose touch listener notes every call under its name.
  Node* addTouchNode(Node* parent, const std::string& name, int z, bool swallow, bool takes = true) {
    // Nodes added this way sit at their parent's origin and overlap, so a touch at (10,10) lies
    // within all of them and the outcome depends on draw order and flags alone. The handlers copy
    // the name, because they run after this method has returned. Coordinates are cut to whole
    // numbers to keep the journal text exact.
    Node* node = Node::create();
    node->setName(name);
    node->setContentSize({100, 100});
    parent->addChild(node, z);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this, name, takes](Touch* touch, Event*) {
      journal_.push_back(name + ".began(" + std::to_string(static_cast<int>(touch->getLocation().x)) + ")");
      // The answer decides whether this listener has taken the touch: with false it hears no move
      // or end of it.
      return takes;
    };
    listener->onTouchMoved = [this, name](Touch* touch, Event*) {
      journal_.push_back(name + ".moved(" + std::to_string(static_cast<int>(touch->getDelta().x)) + ")");
    };
    listener->onTouchEnded = [this, name](Touch*, Event*) { journal_.push_back(name + ".ended"); };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { journal_.push_back(name + ".cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return node;
  }

  // Declared before the kit, so it is destroyed after it; the handlers reach it through the
  // fixture pointer.
  std::vector<std::string> journal_;
  StageTestKit kit_;
  Scene* scene_ = nullptr;
};

// Draw order is low, child, high, and listeners hear the touch in reverse. All three hear the
// beginning because none swallows it. High declines, so the move, whose delta is 14 - 10 = 4, and
// the end go to child and low.
TEST_F(EventDispatcherTest, TopMostDrawnNodeHearsFirstAndOnlyTakersHearTheRest) {
  addTouchNode(scene_, "low", 0, false);
  Node* high = addTouchNode(scene_, "high", 5, false, false);
  addTouchNode(high, "child", -1, false);  // drawn before its parent, after "low"
  kit_.touchBegan({10, 10});
  kit_.touchMoved({14, 10});
  kit_.touchEnded({14, 10});
  kit_.step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"high.began(10)", "child.began(10)", "low.began(10)",
                                                "child.moved(4)", "low.moved(4)", "child.ended", "low.ended"}));
}

// Swallowing works from the beginning of the touch: high takes it first, so low gets neither the
// beginning nor the end.
TEST_F(EventDispatcherTest, SwallowingTakerKeepsTheTouchFromLaterListeners) {
  addTouchNode(scene_, "low", 0, false);
  addTouchNode(scene_, "high", 1, true);
  kit_.tap({10, 10});
  kit_.step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"high.began(10)", "high.ended"}));
}

// Each silent node has a z above the running one and a swallowing or taking listener, so if one of
// them heard the tap, the journal would show it or lose the running node's entries.
TEST_F(EventDispatcherTest, PausedNodesDisabledListenersAndNodesOutsideTheSceneAreSilent) {
  Node* paused = addTouchNode(scene_, "paused", 3, true);
  paused->pause();
  Node* disabled = addTouchNode(scene_, "disabled", 4, true);
  auto* disabledListener = EventListenerTouchOneByOne::create();
  disabledListener->onTouchBegan = [this](Touch*, Event*) {
    journal_.push_back("disabled");
    return true;
  };
  disabledListener->setEnabled(false);
  // The helper has already attached an enabled listener to this node. It must go first, or it
  // would take and swallow the tap in place of the disabled one under test.
  dispatcher()->removeEventListenersForTarget(disabled);
  dispatcher()->addEventListenerWithSceneGraphPriority(disabledListener, disabled);
  addTouchNode(scene_, "running", 0, false);
  Node* detached = Node::create();
  // This node gets no parent, so its own reference is what keeps it, and the child below it, alive
  // until the release at the end.
  detached->retain();
  addTouchNode(detached, "detached", 9, true);
  kit_.tap({10, 10});
  kit_.step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"running.began(10)", "running.ended"}));
  detached->release();
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringADispatchIsNeverCalledAgain) {
  Node* first = Node::create();
  scene_->addChild(first, 2);
  Node* second = Node::create();
  scene_->addChild(second, 1);
  auto* secondListener = EventListenerKeyboard::create();
  secondListener->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { journal_.push_back("second"); };
  auto* firstListener = EventListenerKeyboard::create();
  // The handler owns a reference to the second listener. On the second key press that listener is
  // long since removed, yet the pointer passed to the dispatcher must still be valid.
  firstListener->onKeyReleased = [this, removed = RefPtr<EventListener>(secondListener)](EventKeyboard::KeyCode,
                                                                                         Event*) {
    journal_.push_back("first");
    dispatcher()->removeEventListener(removed.get());
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(firstListener, first);
  dispatcher()->addEventListenerWithSceneGraphPriority(secondListener, second);
  kit_.pressBack();
  kit_.step();
  kit_.pressBack();
  kit_.step();
  // The first node has the higher z and hears the key first, so the removal happens while the
  // second listener is still waiting for its turn in the same dispatch.
  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "first"}));
}

TEST_F(EventDispatcherTest, ListenerRemovedAndAddedAgainInOneDispatchIsHeldOnce) {
  int calls = 0;
  // The handler captures the variable that is still being initialized. That works because it is
  // captured by reference and read at dispatch time, when it has its value.
  RefPtr<EventListenerCustom> listener = EventListenerCustom::create("again", [&](EventCustom*) {
    ++calls;
    dispatcher()->removeEventListener(listener.get());
    dispatcher()->addEventListenerWithFixedPriority(listener.get(), 1);
  });
  dispatcher()->addEventListenerWithFixedPriority(listener.get(), 1);
  kit_.step();
  // Taken after a frame has drained the pool, so the count holds lasting references: the local one
  // and the dispatcher's. A removal and re-adding that kept an extra reference would raise it.
  const auto held = listener->getReferenceCount();
  dispatcher()->dispatchCustomEvent("again");
  dispatcher()->dispatchCustomEvent("again");
  // One call per dispatch: the listener added again inside its own handler waits for the next
  // event instead of running twice in the current one.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(listener->getReferenceCount(), held);
  dispatcher()->removeEventListener(listener.get());
  EXPECT_EQ(listener->getReferenceCount(), held - 1);
}

TEST_F(EventDispatcherTest, OwnerDestroyedInsideItsOwnHandlerIsSafe) {
  Node* owner = Node::create();
  scene_->addChild(owner, 1);
  Node* below = Node::create();
  scene_->addChild(below, 0);
  auto* ownListener = EventListenerKeyboard::create();
  ownListener->onKeyReleased = [this, owner](EventKeyboard::KeyCode, Event*) {
    journal_.push_back("owner");
    owner->removeFromParent();  // the scene held the last reference: the owner is destroyed here
    // This line reads the fixture pointer from the handler's own captures, so the dispatcher has
    // to keep the listener alive until the handler returns, even though its node is gone.
    journal_.push_back("still running");
  };
  auto* belowListener = EventListenerKeyboard::create();
  belowListener->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { journal_.push_back("below"); };
  dispatcher()->addEventListenerWithSceneGraphPriority(ownListener, owner);
  dispatcher()->addEventListenerWithSceneGraphPriority(belowListener, below);
  // Drains the pool's references. Without this frame the owner would survive its removal from the
  // scene, and the test would not reach the case it is about.
  kit_.step();
  kit_.pressBack();
  kit_.step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"owner", "still running", "below"}));
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

// The top node is drawn after the scene and so hears first. Its release handler stops the event,
// which keeps the scene's handler out of the journal. The scene listener sets no press handler, so
// the press leaves just one entry.
TEST_F(EventDispatcherTest, BackKeyIsCodeSixOnReleaseAndStopPropagationEndsTheDispatch) {
  Node* top = Node::create();
  scene_->addChild(top, 1);
  auto* topListener = EventListenerKeyboard::create();
  topListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
    journal_.push_back("pressed " + std::to_string(static_cast<int>(code)));
  };
  topListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
    journal_.push_back("released " + std::to_string(static_cast<int>(code)));
    event->stopPropagation();
  };
  auto* sceneListener = EventListenerKeyboard::create();
  sceneListener->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { journal_.push_back("scene"); };
  dispatcher()->addEventListenerWithSceneGraphPriority(topListener, top);
  dispatcher()->addEventListenerWithSceneGraphPriority(sceneListener, scene_);
  kit_.pressBack();
  kit_.step();
  EXPECT_EQ(journal_, (std::vector<std::string>{"pressed 6", "released 6"}));
}

// Listeners are registered in the order 5, default, -1 but run by rising priority, which places
// the default between -1 and 5. The payload travels as an untyped pointer to a local, so the
// handler must cast it back to the exact type and read it during the dispatch.
TEST_F(EventDispatcherTest, CustomEventsCarryUserDataInFixedPriorityOrder) {
  int payload = 42;
  auto* late = EventListenerCustom::create("ws_config_done", [this](EventCustom* event) {
    journal_.push_back("late " + std::to_string(*static_cast<int*>(event->getUserData())));
  });
  dispatcher()->addEventListenerWithFixedPriority(late, 5);
  dispatcher()->addCustomEventListener("ws_config_done", [this](EventCustom*) { journal_.push_back("default"); });
  auto* early = EventListenerCustom::create("ws_config_done", [this](EventCustom*) { journal_.push_back("early"); });
  dispatcher()->addEventListenerWithFixedPriority(early, -1);
  dispatcher()->addCustomEventListener("other", [this](EventCustom*) { journal_.push_back("other"); });
  dispatcher()->dispatchCustomEvent("ws_config_done", &payload);
  EXPECT_EQ(journal_, (std::vector<std::string>{"early", "default", "late 42"}));
}

TEST_F(EventDispatcherTest, AfterDrawEventComesEveryFrame) {
  int frames = 0;
  auto* listener = dispatcher()->addCustomEventListener(Director::EventAfterDraw, [&frames](EventCustom*) { ++frames; });
  kit_.step(3);
  // Removed before the fourth frame, so the count stays at the three frames stepped while it was
  // registered.
  dispatcher()->removeEventListener(listener);
  kit_.step();
  EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace stage
