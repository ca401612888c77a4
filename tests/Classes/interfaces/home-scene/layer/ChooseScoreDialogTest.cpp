/*
 * Exercises the goal chooser: its VIP row, the goal buttons that start a score match, the detour
 * to the VIP benefits and the ways of closing. Stored stars feed the row as the dialog opens,
 * while a goal press writes its number to the store and starts a scene transition. A dialog leaves
 * once only, so further presses on one that is already going are sent straight to its handlers to
 * see them refused.
 */
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Classes/common/VipInfoDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionScene.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "platform/stage/ui/Widget.h"
#include "tests/Classes/common/DialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChooseScoreDialogTest : public DialogFixture {
protected:
    ChooseScoreDialogTest() {
        // Both values are set before any dialog opens. Goal 0 lies outside the goals 1 to
        // GoalCount, so a test can tell that nothing was chosen.
        store.put(data::VipStars::dataId, "0");
        store.put(data::GoalChoice::dataId, "0");
    }

    stage::RefPtr<ChooseScoreDialog> open() { return shown(ChooseScoreDialog::openNode()); }
};

TEST_F(ChooseScoreDialogTest, OpensDimmedWithTheLevelZeroNameInItsColour) {
    stage::RefPtr<ChooseScoreDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines(""), 0u);
    EXPECT_EQ(dialog->getVipLabel()->getString(), "VIP 1");
    EXPECT_EQ(dialog->getVipLabel()->getTextColor(), stage::Color4B(255, 157, 0, 255));
    bool dimmed = false;
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        dimmed = dimmed || dynamic_cast<stage::LayerColor*>(child) != nullptr;
    }
    EXPECT_TRUE(dimmed);
    EXPECT_THAT(screens, ElementsAre("Choose score dialog"));
}

TEST_F(ChooseScoreDialogTest, TheVipRowShowsEachLevelsNameAndColourAndIsAsWideAsWhatItHolds) {
    struct Case {
        const char* stars;
        const char* name;
        stage::Color4B colour;
    };
    // The pairs include edges between levels: 2 stars are still VIP 1 and 3 are VIP 2. Counts
    // outside the levels, here 47 and -1, give an empty name in a fallback colour instead of the
    // nearest level.
    const Case cases[] = {
        {"2", "VIP 1", {255, 157, 0, 255}},   {"3", "VIP 2", {213, 217, 217, 255}},
        {"12", "VIP 4", {42, 150, 186, 255}}, {"46", "VIP 10", {178, 142, 20, 255}},
        {"47", "", {251, 226, 225, 255}},     {"-1", "", {251, 226, 225, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        store.put(data::VipStars::dataId, c.stars);
        stage::RefPtr<ChooseScoreDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_EQ(dialog->getVipLabel()->getString(), c.name);
        EXPECT_EQ(dialog->getVipLabel()->getTextColor(), c.colour);
        const stage::ui::Widget* row = dialog->getVipLayer();
        const stage::Node* info = row->getChildByName("info");
        ASSERT_NE(info, nullptr);
        // The row ends where its information button ends. The button's position is taken as its
        // centre, so one at x 100 that is 20 wide makes a row of 110.
        EXPECT_FLOAT_EQ(row->getContentSize().width, info->getPosition().x + info->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(row->getContentSize().height, 0);
        dialog->hide();
        kit.step(3);
    }
}

TEST_F(ChooseScoreDialogTest, EachGoalStoresItsNumberAndOpensOneNewScoreMatchWithoutAClick) {
    for (int goal = 1; goal <= ChooseScoreDialog::GoalCount; ++goal) {
        SCOPED_TRACE(goal);
        store.put(data::GoalChoice::dataId, "3");
        stage::RefPtr<ChooseScoreDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        // Read anew in each round, because the round before left its match scene running in place
        // of the one it started from.
        stage::Scene* before = stage::Director::getInstance()->getRunningScene();
        tap(dialog->getChildByName("goal" + std::to_string(goal)));
        EXPECT_EQ(store.stored(data::GoalChoice::dataId), std::to_string(goal));
        EXPECT_TRUE(dialog->isLeaving());
        stage::Scene* fading = stage::Director::getInstance()->getRunningScene();
        EXPECT_NE(fading, before);
        // The second press names a different goal, 2 after goal 1 and 1 after the others, so that
        // accepting it would show up in the store.
        dialog->onModeButtonPressed(goal == 1 ? 2 : 1);
        kit.step(3);
        EXPECT_EQ(store.stored(data::GoalChoice::dataId), std::to_string(goal));
        EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), fading);
        // Held: the director releases the transition once it has finished.
        const stage::RefPtr<stage::TransitionScene> transition(dynamic_cast<stage::TransitionScene*>(fading));
        ASSERT_TRUE(transition);
        kit.stepSeconds(1);
        EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), transition->getInScene());
        // The table itself, once it can read its layout.
        if (GameScene* table = childOfType<GameScene>(transition->getInScene())) {
            EXPECT_TRUE(table->isNewGame());
            EXPECT_EQ(table->getPointMode(), engine::thirteen::PointMode::Score);
        }
        // The table deals with its own sounds; no click was played.
        EXPECT_THAT(played, ::testing::Not(::testing::Contains(SoundEffect::ButtonClick)));
    }
}

TEST_F(ChooseScoreDialogTest, TheInformationButtonClosesItFirstThenTheBenefitsBringANewChooserBack) {
    stage::RefPtr<ChooseScoreDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    bool gone = false;
    dialog->addDialogDidHideCallback([&gone](kx::dialog::Dialog*) { gone = true; }, -1);
    const stage::Node* info = dialog->getVipLayer()->getChildByName("info");
    // Only one frame is run after this touch, so that the next lines meet the chooser while it is
    // still leaving. The position is in the parent's space and the touch needs world space.
    kit.tap(info->getParent()->convertToWorldSpace(info->getPosition()));
    kit.step();
    // A second press on a leaving dialog; if it counted, two benefits dialogs could stack and the
    // tree would rise above level 1.
    dialog->onInfoButtonPressed();
    EXPECT_TRUE(dialog->isLeaving());
    EXPECT_EQ(topDialog<VipInfoDialog>(), nullptr) << "not before the chooser has gone";
    kit.step(3);
    EXPECT_TRUE(gone);
    VipInfoDialog* benefits = topDialog<VipInfoDialog>();
    ASSERT_NE(benefits, nullptr);
    EXPECT_TRUE(benefits->reopensScoreGoals());
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getCurrentTree()->getLevel(), 1u) << "one benefits dialog";
    EXPECT_THAT(played, IsEmpty());

    pressBack();
    ChooseScoreDialog* again = topDialog<ChooseScoreDialog>();
    ASSERT_NE(again, nullptr);
    // The addresses can be compared because dialog still holds the old chooser, so the new one
    // cannot have been given the same memory.
    EXPECT_NE(again, dialog.get());
    EXPECT_FALSE(again->isLeaving());
}

TEST_F(ChooseScoreDialogTest, TheCloseButtonAndTheBackKeyCloseItWithOneClick) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        played.clear();
        stage::RefPtr<ChooseScoreDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        if (backKey) {
            pressBack();
        } else {
            tap(dialog->getChildByName("close"));
        }
        EXPECT_EQ(topDialog<ChooseScoreDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        // Still the value from the constructor: closing chooses no goal.
        EXPECT_EQ(store.stored(data::GoalChoice::dataId), "0");
    }
}

} // namespace
} // namespace dravlon
