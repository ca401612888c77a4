/*
 * Tests the director: the design size, when scenes change, the order of the scene hooks, and how
 * the frame loop ends or pauses. A scene that writes its hooks to a journal, each with the frame
 * number, lets the tests compare order and timing as one list. Scene changes are requested first
 * and take effect in a later step of the kit, which starts each test with its own frame count.
 */
#include "platform/stage/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionFade.h"
#include "platform/stage/View.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// The journal belongs to the test and must outlive the scene, since even the destructor writes to
// it. The tests declare it before the kit, so it is destroyed after the kit.
class JournalScene : public Scene {
 public:
  // The journal and the name are set before init, because a note needs both.
  static JournalScene* create(std::vector<std::string>* journal, const std::string& label) {
    auto* scene = new JournalScene();
    scene->journal_ = journal;
    scene->setName(label);
    scene->init();
    scene->autorelease();
    return scene;
  }
  // Like the other hooks here, it calls the base class first and notes the event afterwards.
  void onEnter() override {
    Scene::onEnter();
    note("enter");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    note("entered");
  }
  void onExitTransitionDidStart() override {
    Scene::onExitTransitionDidStart();
    note("leaving");
  }
  void onExit() override {
    Scene::onExit();
    note("exit");
  }
  void cleanup() override {
    Scene::cleanup();
    note("cleanup");
  }
  ~JournalScene() override { note("destroyed"); }

 private:
  // Entries look like "a.enter@1": scene name, hook and frame number.
  void note(const std::string& what) {
    journal_->push_back(getName() + "." + what + "@" + std::to_string(Director::getInstance()->getFrameCount()));
  }
  std::vector<std::string>* journal_ = nullptr;
};

// The design height stays 320, so the scale is 720 / 320 = 2.25. The width 1280 / 2.25 = 568.89 is
// rounded up to 569. Half of the 0.11 gained lies on each side, so the frame's left edge maps to
// 0.0556. The frame counts y downwards and the design upwards, so 720 maps to 0.
TEST(DirectorTest, FixedHeightWidensTheDesignToTheFrame) {
  StageTestKit kit({1280, 720});
  EXPECT_EQ(Director::getInstance()->getWinSize(), Size(569, 320));
  EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(569, 320));
  View* view = Director::getInstance()->getView();
  EXPECT_FLOAT_EQ(view->getScaleY(), 2.25f);
  EXPECT_TRUE(view->frameToDesign(0, 720).fuzzyEquals({0.0556f, 0}, 1e-3f));
}

TEST(DirectorTest, SceneChangeHappensAtTheEndOfTheFrame) {
  std::vector<std::string> journal;
  StageTestKit kit;
  kit.runScene(JournalScene::create(&journal, "a"));
  // Drops what scene a noted on entering, so the list below holds just the change.
  journal.clear();
  Scene* b = JournalScene::create(&journal, "b");
  Director::getInstance()->replaceScene(b);
  EXPECT_NE(Director::getInstance()->getRunningScene(), b);
  EXPECT_TRUE(journal.empty());
  kit.step();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
  // The old scene leaves and is cleaned up before the new one enters, but is destroyed only after
  // the new one has finished entering.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.leaving@2", "a.exit@2", "a.cleanup@2",
                                               "b.enter@2", "b.entered@2", "a.destroyed@2"}));
}

TEST(DirectorTest, SceneChangeAskedForDuringADispatchWaitsForTheEndOfTheFrame) {
  std::vector<std::string> journal;
  StageTestKit kit;
  Scene* a = JournalScene::create(&journal, "a");
  kit.runScene(a);
  Scene* b = JournalScene::create(&journal, "b");
  Scene* runningAfterRequest = nullptr;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) {
    Director::getInstance()->replaceScene(b);
    // Read right after the request, still inside the callback. Scene a owns the listener being
    // called, so it must not be swapped out at this point.
    runningAfterRequest = Director::getInstance()->getRunningScene();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
  kit.pressBack();
  kit.step();
  EXPECT_EQ(runningAfterRequest, a);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
}

// The fade lasts 30 frames from its start in frame 2, so it is fully black in frame 17 and over in
// frame 32. Unlike in a plain change, b enters before a exits, because both are needed during the
// fade.
TEST(DirectorTest, FadeThroughBlackTakesHalfASecondInAFixedHookOrder) {
  std::vector<std::string> journal;
  StageTestKit kit;
  kit.runScene(JournalScene::create(&journal, "a"));  // frame 1
  journal.clear();
  Scene* b = JournalScene::create(&journal, "b");
  auto* fade = TransitionFade::create(0.5f, b);
  Director::getInstance()->replaceScene(fade);
  kit.step();  // frame 2: the fade starts
  EXPECT_EQ(journal, (std::vector<std::string>{"a.leaving@2", "b.enter@2"}));
  EXPECT_EQ(fade->getFadeOpacity(), 0);
  kit.step(15);  // frame 17: a quarter second, all black
  EXPECT_EQ(fade->getFadeOpacity(), 255);
  EXPECT_TRUE(fade->isShowingIncoming());
  kit.step(14);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);
  kit.step();  // frame 32: half a second after the start
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.leaving@2", "b.enter@2", "a.exit@32", "b.entered@32",
                                               "a.cleanup@32", "a.destroyed@32"}));
  // The finished transition must have given up its hold on b, leaving one reference.
  EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST(DirectorTest, EndStopsTheFrameLoopAfterTheFrame) {
  std::vector<std::string> journal;
  StageTestKit kit;
  kit.runScene(JournalScene::create(&journal, "a"));
  Director::getInstance()->end();
  // Calling end is just a request. The current scene still gets a last frame, in which it is taken
  // down and destroyed.
  EXPECT_FALSE(Director::getInstance()->isEnded());
  kit.step();
  EXPECT_TRUE(Director::getInstance()->isEnded());
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_FALSE(Director::getInstance()->stepFrame(StageTestKit::FrameDelta));
  EXPECT_EQ(journal.back(), "a.destroyed@2");
}

TEST(DirectorTest, StoppedAnimationStepsNothing) {
  StageTestKit kit;
  Director::getInstance()->stopAnimation();
  EXPECT_FALSE(Director::getInstance()->stepFrame(StageTestKit::FrameDelta));
  // A refused step does not count as a frame either.
  EXPECT_EQ(Director::getInstance()->getFrameCount(), 0u);
  Director::getInstance()->startAnimation();
  EXPECT_TRUE(Director::getInstance()->stepFrame(StageTestKit::FrameDelta));
}

}  // namespace
}  // namespace stage
