/*
 * Types lines into the debug console's edit box and checks which command runs. The fixture gives
 * the console two pools with overlapping patterns, and each command writes a distinct word to
 * `ran`, so a test can tell which pool answered. Other tests cover the touch rules that separate a
 * tap, which opens the box, from a drag, which moves the bar, and a command that removes the
 * console while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXCommandPool.h"
#include "libraries/kx-library/KXConsole.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/EditBox.h"

namespace {

using stage::ui::EditBox;

// A console across the window at y 100..150, over a running scene, with an int pool before a
// plain one.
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
        // The order matters: pools are asked in the order they were added, so the int pool gets
        // the first try at each line.
        console->addCommandPool(numbers)->addCommandPool(plain);
        // With the anchor at the lower left, the bar starts at y = 100 and the taps at y = 120
        // fall on it.
        console->setAnchorPoint({0, 0});
        console->setPosition(0, 100);
        scene = stage::Scene::create();
        scene->addChild(console);
        kit.runScene(scene);
    }
    ~ConsoleFixture() override { kx::dialog::DialogManager::destroyInstance(); }

    // Taps the console, types the line into its box and presses return: the commands that ran.
    std::vector<std::string> enter(const std::string& line) {
        // Drops what earlier lines ran, so the result belongs to this line alone.
        ran.clear();
        kit.tap({100, 120});
        kit.step();
        EditBox* box = console->getEditBox();
        EXPECT_EQ(EditBox::getFocused(), box) << "a tap opens the box";
        box->insertText(line);
        box->pressReturn();
        EXPECT_EQ(box->getText(), "") << "the box is emptied after each line";
        EXPECT_EQ(EditBox::getFocused(), nullptr);
        return ran;
    }

    stage::StageTestKit kit;
    stage::Scene* scene;
    kx::Console* console;
    std::vector<std::string> ran;
};

TEST_F(ConsoleFixture, ALineTypedIntoTheBoxRunsTheFirstCommandWhosePatternItMatches) {
    using Ran = std::vector<std::string>;
    // Letter case and extra blanks do not count. The int pool takes the line only if the word at %
    // is a number that fits an int; 99999999999 is above 2147483647, so the plain pool answers,
    // where % accepts any word.
    EXPECT_EQ(enter("add money 500"), Ran{"money 500"});
    EXPECT_EQ(enter("  add   Money  7 "), Ran{"money 7"});
    EXPECT_EQ(enter("add money five"), Ran{"plain add"}) << "not a number: the next pool";
    EXPECT_EQ(enter("add money 99999999999"), Ran{"plain add"}) << "out of range";
    // Two words do not fill a pattern of three, so neither pool runs anything.
    EXPECT_EQ(enter("add money"), Ran{});
    EXPECT_EQ(enter("reset"), Ran{"reset"}) << "an int pattern without a placeholder never matches";
    EXPECT_EQ(enter(""), Ran{"empty"});
}

TEST_F(ConsoleFixture, SmallMovesStillOpenTheBoxWhileADragMovesTheBarAndDoesNot) {
    kx::dialog::Dialog::create()->show();
    kit.step(2);

    kit.touchBegan({100, 120});
    kit.step();
    // Three moves of one point each: the bar follows by 3 points, yet the touch still counts as a
    // tap.
    for (float x : {101.0f, 102.0f, 103.0f}) {
        kit.touchMoved({x, 120});
        kit.step();
    }
    kit.touchEnded({103, 120});
    kit.step();
    EXPECT_FLOAT_EQ(console->getPositionX(), 3.0f) << "the console is not paused by the dialog";
    EXPECT_EQ(EditBox::getFocused(), console->getEditBox()) << "nor is its box";
    // Closed again so that the null focus expected after the drag really shows that the drag
    // opened nothing.
    console->getEditBox()->closeKeyboard();

    kit.touchBegan({100, 120});
    kit.step();
    // One move of 10 points makes it a drag, and the bar goes on from 3 to 13.
    kit.touchMoved({110, 120});
    kit.step();
    kit.touchEnded({110, 120});
    kit.step();
    EXPECT_FLOAT_EQ(console->getPositionX(), 13.0f);
    EXPECT_EQ(EditBox::getFocused(), nullptr) << "a drag does not open the box";

    kit.tap({100, 120});
    kit.step();
    EXPECT_EQ(EditBox::getFocused(), console->getEditBox()) << "the next touch hands the tap back to the box";
}

TEST_F(ConsoleFixture, ACommandMayTakeTheConsoleOffTheScreen) {
    auto* closing = new kx::CommandPool<>();
    // Runs from inside pressReturn(), so the console leaves the scene while the box is still
    // handling the line.
    closing->addCommand({"CLOSE"}, [this] { console->removeFromParent(); });
    console->addCommandPool(closing);
    // Keeps the box alive after the console is gone; the checks after pressReturn() still read it.
    stage::RefPtr<EditBox> box = console->getEditBox();
    kit.tap({100, 120});
    kit.step();
    box->insertText("close");
    box->pressReturn(); // the scene held the console's last reference
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(box->getDelegate(), nullptr) << "the box outlives the console and its delegate";
}

} // namespace
