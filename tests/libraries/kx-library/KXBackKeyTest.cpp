/*
 * Checks who hears the back key: the upper of two dialogs while they are shown, and the scene's
 * own component once both are hidden. Dialogs and scene only count their presses, so a key that
 * reaches the wrong one shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "libraries/kx-library/KXBackButtonComponent.h"
#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

using kx::dialog::Dialog;

class BackDialog : public Dialog, public kx::BackButtonListener<BackDialog> {
public:
    static BackDialog* create() {
        auto* dialog = new BackDialog();
        dialog->init();
        dialog->autorelease();
        return dialog;
    }
    // Counts without closing the dialog, so the test alone decides when each one goes.
    void onBackButtonPressed() override { ++presses; }
    int presses = 0;
};

struct BackKeyFixture : ::testing::Test {
    BackKeyFixture() {
        scene = stage::Scene::create();
        scene->addComponent(kx::BackButtonComponent::create([this] { ++scenePresses; }));
        kit.runScene(scene);
    }
    // This body runs before the members are destroyed, so the manager goes while the kit still
    // exists, and the next test starts without these dialogs.
    ~BackKeyFixture() override { kx::dialog::DialogManager::destroyInstance(); }

    stage::StageTestKit kit;
    stage::Scene* scene;
    int scenePresses = 0;
};

TEST_F(BackKeyFixture, ReachesOnlyTheTopDialogNeverThePausedScene) {
    BackDialog* lower = BackDialog::create();
    BackDialog* upper = BackDialog::create();
    lower->show();
    upper->show();
    kit.step(2);

    kit.pressBack();
    kit.step();
    EXPECT_EQ(upper->presses, 1);
    EXPECT_EQ(lower->presses, 0);
    EXPECT_EQ(scenePresses, 0);

    upper->hide();
    lower->hide();
    kit.step(4);
    kit.pressBack();
    kit.step();
    // Exactly one: the press made while the dialogs were open must not arrive late.
    EXPECT_EQ(scenePresses, 1);
}

TEST_F(BackKeyFixture, APressOrAnotherKeyDoesNothing) {
    stage::EventDispatcher* dispatcher = stage::Director::getInstance()->getEventDispatcher();
    // The flag is true for a press and false for a release, so neither event is a release of the
    // back key.
    stage::EventKeyboard press(stage::EventKeyboard::KeyCode::Back, true);
    dispatcher->dispatchEvent(&press);
    stage::EventKeyboard other(stage::EventKeyboard::KeyCode::None, false);
    dispatcher->dispatchEvent(&other);
    EXPECT_EQ(scenePresses, 0);
}

} // namespace
