/*
 * Plays the same small scene twice and requires the two text traces to be identical. The scene
 * mixes eased moves, a scheduled use of the shared random generator and taps at fixed frames, so a
 * hidden dependence on real time or on state left over from the first run would show up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/stage/CallFunc.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/Random.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/RotateBy.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Touch.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// A little table: cards that fly in with eases, jitter by the shared random generator, and fly
// off when touched. Returns a trace of every position and event.
std::string playScene() {
  // Declared before the kit and so destroyed after it, because the listeners on the stage write to
  // it by reference.
  std::ostringstream trace;
  StageTestKit kit;
  Scene* scene = Scene::create();
  kit.runScene(scene);
  for (int i = 0; i < 4; ++i) {
    Node* card = Node::create();
    card->setContentSize({40, 60});
    card->setName("card" + std::to_string(i));
    scene->addChild(card, i);
    // The slowest card takes 0.6 s, or 36 frames, so the cards have landed before the first tap at
    // frame 40.
    card->runAction(EaseBackOut::create(MoveBy::create(0.3f + 0.1f * i, {100.0f + 50 * i, 80})));
    card->schedule([card](float) { card->setRotation(static_cast<float>(Random::next() % 7)); }, 0.1f, "jitter");
    auto* listener = EventListenerTouchOneByOne::create();
    // A card that takes the touch keeps it from cards further down, so overlapping cards do not
    // both fly off.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [card, &trace](Touch* touch, Event*) {
      const bool inside = card->getBoundingBox().containsPoint(touch->getLocation());
      if (inside) trace << card->getName() << " taken\n";
      return inside;
    };
    listener->onTouchEnded = [card](Touch*, Event*) {
      card->runAction(Sequence::create({RotateBy::create(0.2f, 90), MoveBy::create(0.2f, {0, 300}), RemoveSelf::create()}));
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, card);
  }
  // Flying off takes 0.4 s, or 24 frames. A card taken at frame 50 is therefore gone before frame
  // 90, and its removal is part of the trace.
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 40) kit.tap({260, 110});
    if (frame == 50) kit.tap({120, 100});
    kit.step();
    for (const Node* card : scene->getChildren()) {
      trace << card->getName() << " " << card->getPositionX() << "," << card->getPositionY() << " r"
            << card->getRotation() << "\n";
    }
  }
  trace << kit.describeTree();
  return trace.str();
}

TEST(DeterminismTest, SteppedSceneWithActionsAndTouchesReplaysExactly) {
  const std::string first = playScene();
  // Without a taken card the two traces could agree while the touch path had never run.
  EXPECT_NE(first.find("taken"), std::string::npos);
  EXPECT_EQ(playScene(), first);
}

}  // namespace
}  // namespace stage
