#include "Classes/interfaces/home-scene/SceneBase.h"

#include <gtest/gtest.h>

#include "Classes/interfaces/home-scene/HomeScene.h"
#include "libraries/kx-library/KXConsole.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {
namespace {

constexpr unsigned MoneyId = 19;
constexpr unsigned DevModeId = 12;

class SceneBaseTest : public BuiltResourcesFixture {
protected:
    SceneBaseTest() {
        SceneBase::resetConsoleSwitch();
        enterNewHome();
    }
    ~SceneBaseTest() override { SceneBase::resetConsoleSwitch(); }

    void enterNewHome() {
        home = HomeScene::create();
        auto* next = stage::Scene::create();
        next->addChild(home);
        stage::Director::getInstance()->replaceScene(next);
        kit.step(2);
    }

    void tapSpot(int index) { kit.tap(home->getHotSpots()[static_cast<std::size_t>(index)]); kit.step(); }

    void tapCode(std::size_t count = SceneBase::UnlockLength) {
        for (std::size_t i = 0; i < count; ++i) {
            tapSpot(home->getUnlockSequence()[i]);
        }
    }

    std::string money() const { return store.values.at({MoneyId, "___0"}); }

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
    enterNewHome();
    kx::Console* console = home->getConsole();
    ASSERT_NE(console, nullptr);

    store.values[{MoneyId, "___0"}] = "1000";
    console->processLine("add money 500");
    EXPECT_EQ(money(), "1500");
    console->processLine("ADD MONEY -999999");
    EXPECT_EQ(money(), "0") << "never below 0";
    console->processLine("enable dev mode");
    EXPECT_EQ(store.stored(DevModeId), "1");
    console->processLine("disable dev mode");
    EXPECT_EQ(store.stored(DevModeId), "0");
    console->processLine("subscribe test channel");
    EXPECT_TRUE(kit.logContains("Subscribe Test Topic: End")) << "a missing host method is logged, not fatal";
}

} // namespace
} // namespace dravlon
