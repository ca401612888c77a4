/*
 * Drives dialogs through DialogManager on a test stage and checks the stack they form: levels,
 * pausing of what lies beneath, callbacks, repeated and queued requests, touches, scene changes
 * and fades. A request made with show or hide is carried out over the following frames, so the
 * tests alternate requests with kit.step and then read the manager, the dialogs and the log. The
 * base fixture runs a scene with a plain child, whose pause state stands for the content under the
 * dialogs. The fade fixture adds a running transition, during which the incoming scene is not yet
 * the running one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogComponent.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionFade.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/Button.h"

namespace {

using kx::dialog::Dialog;
using kx::dialog::DialogComponent;
using kx::dialog::DialogManager;
using ::testing::ElementsAre;

// The manager goes before the director of the kit.
struct DialogFixture : ::testing::Test {
    // The scene and its child are plain pointers that live as long as the director keeps the
    // scene, so a test that replaces the scene must not use them afterwards.
    DialogFixture() {
        scene = stage::Scene::create();
        below = stage::Node::create();
        scene->addChild(below);
        kit.runScene(scene);
    }
    // A destructor's body runs before the members are destroyed, so kit is still alive when the
    // manager goes.
    ~DialogFixture() override { DialogManager::destroyInstance(); }

    // Held, as the tests look at dialogs after they are hidden and released by the stack.
    static stage::RefPtr<Dialog> makeDialog() {
        // The touch test relies on this geometry: the middle of the dialog lies at 240, 160, and
        // the point 20, 20 is well outside it.
        Dialog* dialog = Dialog::create();
        dialog->setContentSize({100, 100});
        dialog->setPosition(240, 160);
        dialog->setTouchEnabled(true);
        return dialog;
    }

    // Being a member, the kit is ready before the constructor body creates its first node.
    stage::StageTestKit kit;
    stage::Scene* scene;
    stage::Node* below;
};

TEST_F(DialogFixture, TwoDialogsShownInOneFrameStackAndPauseEverythingBeneath) {
    stage::Node* console = stage::Node::create();
    // A node with a DialogComponent is left running when a dialog opens, while a plain node such
    // as below is paused.
    console->addComponent(DialogComponent::create());
    scene->addChild(console);
    // Two dialogs open and close in this test, but only a takes the stack from empty to filled and
    // back. One pause and one resume are therefore expected, both naming a.
    std::vector<std::pair<std::string, Dialog*>> told;
    DialogComponent* watching = DialogComponent::create();
    watching->setPauseCallback([&](Dialog* opening) { told.emplace_back("pause", opening); });
    watching->setResumeCallback([&](Dialog* closing) { told.emplace_back("resume", closing); });
    stage::Node* watcher = stage::Node::create();
    watcher->addComponent(watching);
    scene->addChild(watcher);

    stage::RefPtr<Dialog> a = makeDialog();
    stage::RefPtr<Dialog> b = makeDialog();
    bool aActiveWhenBShows = false;
    // Samples a at the moment b starts to show, which proves that the second show waits until the
    // first dialog is active.
    b->addDialogWillShowCallback([&](Dialog*) { aActiveWhenBShows = a->isActive(); });
    a->show();
    b->show();
    EXPECT_TRUE(scene->isPaused());
    EXPECT_TRUE(below->isPaused());
    EXPECT_FALSE(console->isPaused());
    EXPECT_EQ(a->getDialogLevel(), 1u);
    // The first show gives a its level at once. The second is queued, so b still reads TopLevel,
    // meaning whatever the top will be, and gets the number 2 only when its own show runs.
    EXPECT_EQ(b->getDialogLevel(), Dialog::TopLevel);

    kit.step(2);
    EXPECT_TRUE(aActiveWhenBShows);
    EXPECT_EQ(b->getDialogLevel(), 2u);
    EXPECT_TRUE(a->isActive());
    EXPECT_TRUE(b->isActive());
    // Being active and being paused are separate: a stays active under b, although it and its
    // container are paused.
    EXPECT_TRUE(a->isPaused());
    EXPECT_TRUE(a->getContainer()->isPaused());
    EXPECT_FALSE(b->isPaused());
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), b.get());
    EXPECT_EQ(DialogManager::getInstance()->getDialog(1), a.get());
    // Containers nest: that of b is a child of that of a, not of the scene.
    EXPECT_EQ(b->getContainer()->getParent(), a->getContainer());
    EXPECT_EQ(b->getContainer()->getLocalZOrder(), Dialog::ContainerLocalZOrder);

    b->hide();
    a->hide(); // waits until b is gone
    kit.step(3);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(below->isPaused());
    EXPECT_FALSE(console->isPaused());
    using Told = std::pair<std::string, Dialog*>;
    EXPECT_THAT(told, ElementsAre(Told("pause", a.get()), Told("resume", a.get()))) << "told once, with the dialog";
    EXPECT_EQ(a->getContainer(), nullptr); // released with its container
}

TEST_F(DialogFixture, CallbacksRunByPriorityThenOrderOfAdding) {
    stage::RefPtr<Dialog> dialog = makeDialog();
    std::vector<std::string> order;
    // The callbacks are added with priorities 5, 0, 5. The lower number runs first and equal
    // numbers keep the order of adding, which gives "0", "first 5", "second 5".
    dialog->addDialogDidShowCallback([&](Dialog*) { order.push_back("first 5"); }, 5)
        ->addDialogDidShowCallback([&](Dialog*) { order.push_back("0"); }, 0)
        ->addDialogDidShowCallback([&](Dialog*) { order.push_back("second 5"); }, 5);
    dialog->show();
    kit.step();
    EXPECT_THAT(order, ElementsAre("0", "first 5", "second 5"));
}

TEST_F(DialogFixture, MisusedRequestsAreDroppedOrIgnored) {
    stage::RefPtr<Dialog> dialog = makeDialog();
    dialog->show();
    stage::RefPtr<Dialog> twice = makeDialog();
    // Waits behind the show of the first dialog, so the repeated show below meets a request that
    // is still queued. That case is logged by pushCommand, whereas a show of a dialog already on
    // the stack is logged by pushDialog.
    twice->show();
    kit.clearLog();
    twice->show();
    EXPECT_TRUE(kit.logContains("pushCommand"));
    kit.step(3);
    // Level 2 and not 3: the repeated show added nothing.
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 2u);

    twice->hide();
    twice->hide(); // its pop is under way: nothing is queued
    kit.step(2);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 1u);
    EXPECT_FALSE(DialogManager::getInstance()->getCurrentTree()->isHandling(twice.get()));

    kit.clearLog();
    twice->hide(); // hidden already
    DialogManager::getInstance()->pushDialog(nullptr);
    // The hide of a dialog that has left the stack must not take down the other one, which is
    // still open at level 1.
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 1u);
    EXPECT_FALSE(DialogManager::getInstance()->getCurrentTree()->isHandling(twice.get()));
    EXPECT_TRUE(kit.logContains("pushDialog"));
}

// Owners such as the waiting indicator's show and hide one dialog again and again.
TEST_F(DialogFixture, ASecondShowOfADialogOnTheStackIsRefusedAndOneHideClosesIt) {
    stage::RefPtr<Dialog> dialog = makeDialog();
    dialog->show();
    // Only the round with 0 frames asks again in the very frame of the first show. Each round ends
    // with 2 more steps, so the later rounds meet a dialog that is already open.
    for (const int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        kit.clearLog();
        kit.step(frames);
        dialog->show();
        EXPECT_TRUE(kit.logContains("pushDialog"));
        kit.step(2);
        EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 1u);
        EXPECT_EQ(dialog->getDialogLevel(), 1u);
    }

    // One hide balances one accepted show and three refused ones, as refused shows are not
    // counted.
    dialog->hide();
    kit.step(2);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(below->isPaused());

    // Hidden and shown again in one frame: the show waits for the hide, and later dialogs still show.
    dialog->show();
    kit.step(2);
    kit.clearLog();
    dialog->hide();
    dialog->show();
    kit.step(3);
    EXPECT_FALSE(kit.logContains("pushDialog"));
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), dialog.get());
    EXPECT_TRUE(dialog->isActive());
    stage::RefPtr<Dialog> later = makeDialog();
    later->show();
    kit.step(2);
    EXPECT_EQ(later->getDialogLevel(), 2u);
    later->hide();
    dialog->hide();
    kit.step(4);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_FALSE(below->isPaused());
}

TEST_F(DialogFixture, AFollowUpAtTheLevelOfAHidingDialogTakesItsLevel) {
    stage::RefPtr<Dialog> first = makeDialog();
    first->show();
    kit.step();
    stage::RefPtr<Dialog> followUp = makeDialog();
    first->hide();
    // Asks for a fixed level instead of the top. No frame has passed since the hide, so first
    // still reports level 1, and followUp must end there and not at 2.
    followUp->show(first->getDialogLevel());
    kit.step(3);
    EXPECT_EQ(first->getContainer(), nullptr); // released with its container
    EXPECT_EQ(followUp->getDialogLevel(), 1u);
    EXPECT_TRUE(followUp->isActive());
}

TEST_F(DialogFixture, HidingAQueuedDialogWaitsUntilItIsOnTop) {
    stage::RefPtr<Dialog> a = makeDialog();
    stage::RefPtr<Dialog> b = makeDialog();
    a->show();
    b->show();
    // No frame has passed, so b is not on the stack yet. If its hide were lost, b would open and
    // stay on top of a.
    b->hide();
    kit.step(4);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), a.get());
    EXPECT_EQ(b->getContainer(), nullptr); // released with its container
}

TEST_F(DialogFixture, ATouchOutsideClosesOnlyAnActiveDialogAndATouchInsideReachesItsButtons) {
    stage::RefPtr<Dialog> dialog = makeDialog();
    stage::ui::Button* button = stage::ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({40, 40});
    // The button covers 30 to 70 of the dialog's 100 points in both directions, so a tap at 240,
    // 160 hits its middle.
    button->setPosition({50, 50});
    button->setTouchEnabled(true);
    int clicks = 0;
    button->addClickEventListener([&](stage::Ref*) { ++clicks; });
    dialog->addChild(button);
    dialog->show();
    kit.step();

    kit.tap({240, 160});
    kit.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog->isActive());

    // The same outside tap is made twice, and only the active flag differs: it is ignored here and
    // closes the dialog further down.
    dialog->setActive(false);
    kit.tap({20, 20});
    kit.step(3);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), dialog.get());

    dialog->setActive(true);
    kit.tap({20, 20});
    kit.step(3);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
}

// Reports its own destruction through a flag of the test. The flag is held by reference and must
// outlive the scene.
struct CountedScene : stage::Scene {
    explicit CountedScene(bool& gone) : gone(gone) {}
    ~CountedScene() override { gone = true; }
    bool& gone;
};

TEST_F(DialogFixture, ASceneLeftWithDialogsOpenHasItsTreeDroppedTheFrameAfterItIsReleased) {
    bool gone = false;
    auto* old = new CountedScene(gone);
    old->init();
    // Leaves the test without a reference of its own, so that the scene's lifetime depends on the
    // director and the dialog tree alone.
    old->autorelease();
    stage::Director::getInstance()->replaceScene(old);
    kit.step();
    stage::RefPtr<Dialog> shown = makeDialog();
    shown->show();
    // The temporary RefPtr ends with this statement, so from here on only the manager keeps this
    // dialog.
    makeDialog()->show();
    kit.step(); // the second is still showing when the scene goes

    stage::Director::getInstance()->replaceScene(stage::Scene::create());
    kit.step();
    // The running scene is another one by now, yet the request must go to the tree of the scene
    // that the dialog was shown on.
    shown->hide();
    EXPECT_TRUE(DialogManager::getInstance()->getTree(old)->isHandling(shown.get())) << "its own scene's tree";
    EXPECT_FALSE(DialogManager::getInstance()->getCurrentTree()->isHandling(shown.get()));
    // Gives up the test's reference to the dialog, so that only the tree can still be keeping the
    // old scene.
    shown.reset();
    EXPECT_FALSE(gone) << "the tree still holds it";
    kit.step();
    EXPECT_TRUE(gone) << "dropped in the next frame";
}

// A scene that runs a function when its enter transition has finished.
struct EnteredScene : stage::Scene {
    std::function<void()> entered;
    // The base class goes first, so the function runs on a scene that has finished entering. An
    // empty function is skipped, as calling one would throw.
    void onEnterTransitionDidFinish() override {
        stage::Scene::onEnterTransitionDidFinish();
        if (entered) {
            entered();
        }
    }
};

// The half-second fade that the scenes open each other with, stepped frame by frame.
struct FadeFixture : DialogFixture {
    // The step makes the fade the running scene before this returns. The returned pointer is not
    // owned and is good only while the fade runs.
    stage::TransitionFade* startFade(stage::Scene* incoming) {
        stage::TransitionFade* fade = stage::TransitionFade::create(0.5f, incoming);
        stage::Director::getInstance()->replaceScene(fade);
        kit.step();
        return fade;
    }
    // The caller gets no reference of its own and should hand the scene to a fade before the next
    // frame is stepped.
    static EnteredScene* makeEnteredScene() {
        auto* incoming = new EnteredScene();
        incoming->init();
        incoming->autorelease();
        return incoming;
    }
    static stage::Scene* running() { return stage::Director::getInstance()->getRunningScene(); }
};

TEST_F(FadeFixture, ADialogShownDuringAFadeOpensOnTheIncomingSceneAndTheFadeEnds) {
    stage::Scene* incoming = stage::Scene::create();
    stage::TransitionFade* fade = startFade(incoming);
    kit.step(5);
    stage::RefPtr<Dialog> dialog = makeDialog();
    dialog->show(); // as a custom event reaching a listener of the incoming scene would
    kit.step();
    // The fade is the running scene at this time. Were it paused like the content under other
    // dialogs, it could not advance to its end.
    EXPECT_FALSE(fade->isPaused());
    EXPECT_EQ(dialog->getContainer()->getParent(), incoming);
    EXPECT_TRUE(dialog->isActive());

    // Together with the frames stepped before, this makes 37, which takes the fade past its half
    // second.
    kit.step(30);
    ASSERT_EQ(running(), incoming) << "the fade ended";
    EXPECT_TRUE(stage::Director::getInstance()->getEventDispatcher()->isInputEnabled());
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), dialog.get());
    // The dialog keeps its place across the change of scenes, and the incoming scene is now paused
    // beneath it until the hide.
    EXPECT_TRUE(incoming->isPaused());
    EXPECT_EQ(dialog->getContainer()->getParent(), incoming);

    dialog->hide();
    kit.step(2);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_FALSE(incoming->isPaused());
}

TEST_F(FadeFixture, ADialogShownWhenTheIncomingSceneHasEnteredIsShown) {
    EnteredScene* incoming = makeEnteredScene();
    stage::RefPtr<Dialog> dialog = makeDialog();
    // The show is requested from inside the step that ends the fade, in the middle of the change
    // of scenes, and must still land on the incoming scene.
    incoming->entered = [&] { dialog->show(); };
    startFade(incoming);
    kit.step(35);
    ASSERT_EQ(running(), incoming);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), dialog.get());
    EXPECT_TRUE(dialog->isActive());
    // Asserted rather than expected, because the next line goes through the pointer.
    ASSERT_NE(dialog->getContainer(), nullptr);
    EXPECT_EQ(dialog->getContainer()->getParent(), incoming);
    EXPECT_TRUE(dialog->isRunning());
}

} // namespace
