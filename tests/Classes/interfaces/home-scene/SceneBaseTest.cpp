/*
 * Taps the hidden unlock sequence on a home scene and checks when the console appears, disappears
 * and survives a change of scene, then runs commands through it. The console switch is static
 * while the console itself is reached through the current scene, so the fixture resets the switch
 * before and after each test.
 */
#include "Classes/interfaces/home-scene/SceneBase.h"

#include <gtest/gtest.h>

#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXConsole.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "tests/Classes/common/SavedDataFixture.h"

namespace dravlon {
namespace {


class SceneBaseTest : public SavedDataFixture {
protected:
    SceneBaseTest() {
        SceneBase::resetConsoleSwitch();
        enterNewHome();
    }
    ~SceneBaseTest() override { SceneBase::resetConsoleSwitch(); }

    // Also used in the middle of a test to replace the scene. It reassigns `home`, so a console
    // pointer fetched earlier belongs to the old scene and has to be fetched again.
    void enterNewHome() {
        home = HomeScene::create();
        auto* next = stage::Scene::create();
        next->addChild(home);
        stage::Director::getInstance()->replaceScene(next);
        kit.step(2);
        // The first entry's daily reward would take the taps.
        while (kx::dialog::Dialog* dialog = kx::dialog::DialogManager::getInstance()->getTopDialog()) {
            dialog->hide();
            kit.step();
        }
    }

    void tapSpot(int index) { kit.tap(home->getHotSpots()[static_cast<std::size_t>(index)]); kit.step(); }

    // A smaller count enters only the start of the code. Progress is kept between calls, so
    // further taps continue from there unless a wrong tap came in between.
    void tapCode(std::size_t count = SceneBase::UnlockLength) {
        for (std::size_t i = 0; i < count; ++i) {
            tapSpot(home->getUnlockSequence()[i]);
        }
    }

    static long long money() { return kx::get<data::Money>(0u); }

    HomeScene* home = nullptr;
};

TEST_F(SceneBaseTest, TheTenTapsSwitchTheConsoleOnAndOffAndAWrongTapStartsAgain) {
    ASSERT_TRUE(SceneBase::hasDeveloperTools());
    tapCode();
    ASSERT_NE(home->getConsole(), nullptr);
    EXPECT_EQ(home->getConsole()->getParent(), home->getScene());
    tapCode();
    EXPECT_EQ(home->getConsole(), nullptr);

    // Seven right taps, then the wrong square: the whole code is needed again.
    tapCode(7);
    // The sequence holds only the indexes 0 and 1, so subtracting from 1 picks the other square.
    // After this miss nine right taps are not enough, and the tenth opens the console.
    tapSpot(1 - home->getUnlockSequence()[7]);
    tapCode(9);
    EXPECT_EQ(home->getConsole(), nullptr);
    tapSpot(home->getUnlockSequence()[9]);
    EXPECT_NE(home->getConsole(), nullptr);

    // A tap between the squares resets as well.
    tapCode();
    tapCode(5);
    kit.tap({240, 160});
    kit.step();
    tapCode(5);
    EXPECT_EQ(home->getConsole(), nullptr);
}

TEST_F(SceneBaseTest, TheConsoleComesBackOnTheNextHomeSceneAndRunsItsCommands) {
    tapCode();
    // No code is entered on the new scene; the static switch alone brings the console back.
    enterNewHome();
    kx::Console* console = home->getConsole();
    ASSERT_NE(console, nullptr);

    kx::set<data::Money>(1000LL, 0u);
    console->processLine("add money 500");
    EXPECT_EQ(money(), 1500);
    // Commands are accepted in either letter case. 1500 less 999999 would be negative, so the
    // balance stops at 0.
    console->processLine("ADD MONEY -999999");
    EXPECT_EQ(money(), 0) << "never below 0";
    console->processLine("enable dev mode");
    EXPECT_TRUE(kx::get<data::DevMode>());
    console->processLine("disable dev mode");
    EXPECT_FALSE(kx::get<data::DevMode>());
    console->processLine("subscribe test channel");
    EXPECT_TRUE(kit.logContains("Subscribe Test Topic: End")) << "a missing host method is logged, not fatal";
}

} // namespace
} // namespace dravlon
