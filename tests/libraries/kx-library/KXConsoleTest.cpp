#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXCommandPool.h"
#include "libraries/kx-library/KXConsole.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

struct ConsoleFixture : ::testing::Test {
    ConsoleFixture() {
        console = kx::Console::create();
        auto* numbers = new kx::CommandPool<int>();
        numbers->addCommand({"ADD", "MONEY", "%"}, [this](const int& amount) { ran.push_back("money " + std::to_string(amount)); });
        numbers->addCommand({"RESET"}, [this](const int&) { ran.push_back("int reset"); });
        auto* plain = new kx::CommandPool<>();
        plain->addCommand({"ADD", "MONEY", "%"}, [this] { ran.push_back("plain add"); });
        plain->addCommand({"RESET"}, [this] { ran.push_back("reset"); });
        plain->addCommand({}, [this] { ran.push_back("empty"); });
        console->addCommandPool(numbers)->addCommandPool(plain);
    }
    ~ConsoleFixture() override { kx::dialog::DialogManager::destroyInstance(); }

    std::vector<std::string> enter(const std::string& line) {
        ran.clear();
        EXPECT_EQ(console->getDelegate().editBoxReturn(line), "");
        return ran;
    }

    stage::StageTestKit kit;
    kx::Console* console;
    std::vector<std::string> ran;
};

TEST_F(ConsoleFixture, ALineRunsTheFirstCommandWhosePatternItMatches) {
    using Ran = std::vector<std::string>;
    EXPECT_EQ(enter("add money 500"), Ran{"money 500"});
    EXPECT_EQ(enter("  add   Money  7 "), Ran{"money 7"});
    EXPECT_EQ(enter("add money five"), Ran{"plain add"}) << "not a number: the next pool";
    EXPECT_EQ(enter("add money 99999999999"), Ran{"plain add"}) << "out of range";
    EXPECT_EQ(enter("add money"), Ran{});
    EXPECT_EQ(enter("reset"), Ran{"reset"}) << "an int pattern without a placeholder never matches";
    EXPECT_EQ(enter(""), Ran{"empty"});
}

TEST_F(ConsoleFixture, SmallMovesKeepTheInputOpeningWhileADragMovesTheBar) {
    stage::Scene* scene = stage::Scene::create();
    console->setAnchorPoint({0, 0});
    console->setPosition(0, 100);
    scene->addChild(console);
    kit.runScene(scene);
    kx::dialog::Dialog::create()->show();
    kit.step(2);

    kit.touchBegan({100, 120});
    kit.step();
    for (float x : {101.0f, 102.0f, 103.0f}) {
        kit.touchMoved({x, 120});
        kit.step();
    }
    EXPECT_TRUE(console->isInputOpeningOnRelease());
    EXPECT_FLOAT_EQ(console->getPositionX(), 3.0f) << "the console is not paused by the dialog";
    kit.touchMoved({110, 120});
    kit.step();
    EXPECT_FALSE(console->isInputOpeningOnRelease());
    kit.touchEnded({110, 120});
    kit.step();
}

} // namespace
