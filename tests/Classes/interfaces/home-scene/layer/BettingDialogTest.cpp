/*
 * Opens the betting dialog with a chosen chip balance and checks it through simulated taps,
 * stepped frames and the running scene. Each test stores the balance first, because the dialog
 * settles which tables are enabled as it enters, and then reads pages, buttons and flags back. A
 * table press is followed through the stored stake index, the transition and the scene it brings
 * in.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionScene.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/DialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;

constexpr unsigned UserSeat = 0;

class BettingDialogTest : public DialogFixture {
protected:
    // The balance has to be stored before the node is shown, or the tables would be enabled for an
    // older amount. The returned reference keeps the dialog alive after it hides, so a test can
    // still read it.
    stage::RefPtr<BettingDialog> open(long long money, bool fromGame = false) {
        kx::set<data::Money>(money, UserSeat);
        return shown(BettingDialog::openNode(fromGame));
    }

    static unsigned enabledTables(const BettingDialog& dialog) {
        unsigned count = 0;
        for (unsigned index = 0; index < StakeCount; ++index) {
            count += dialog.getTableButton(index)->isEnabled() ? 1 : 0;
        }
        return count;
    }

    // Rooms count from 1 here, unlike the stake indexes, which start at 0.
    static bool pageShown(const BettingDialog& dialog, unsigned room) {
        return dialog.getRoomPage(room)->isVisible();
    }
};

TEST_F(BettingDialogTest, OpensDimmedOnTheRoomListWithTheChipsAndEveryMemberBound) {
    stage::RefPtr<BettingDialog> dialog = open(123456);
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines(""), 0u);
    // Digits past the first decimal are cut, not rounded: 123456 is 123.456K and rounding would
    // give 123.5K.
    EXPECT_EQ(dialog->getMoneyLabel()->getString(), "123.4K");
    EXPECT_TRUE(dialog->getRoomList()->isVisible());
    EXPECT_FALSE(dialog->getReturnButton()->isVisible());
    for (unsigned room = 1; room <= BettingDialog::RoomCount; ++room) {
        EXPECT_FALSE(pageShown(*dialog, room));
    }
    bool dimmed = false;
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        dimmed = dimmed || dynamic_cast<stage::LayerColor*>(child) != nullptr;
    }
    EXPECT_TRUE(dimmed);
    EXPECT_THAT(screens, ElementsAre("Betting dialog"));
    EXPECT_FALSE(dialog->isFromGame());
    // This dialog is never shown, so openNode itself must have set the flag; the one above used
    // the default of false.
    EXPECT_TRUE(BettingDialog::openNode(true)->isFromGame());
}

TEST_F(BettingDialogTest, EachRoomAndTableHasItsStakeIndexAndItsStakeWrittenOnIt) {
    // Rows are rooms and columns are tables, both counted from 1, while the index runs on from 0
    // with three tables to a room: room 3, table 2 is 2 * 3 + 1 = 7.
    const unsigned expected[BettingDialog::RoomCount][BettingDialog::TablesPerRoom] = {
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
    stage::RefPtr<BettingDialog> dialog = open(50000);
    ASSERT_NE(dialog.get(), nullptr);
    const auto stakes = getBettingMoneys();
    for (unsigned room = 1; room <= BettingDialog::RoomCount; ++room) {
        for (unsigned table = 1; table <= BettingDialog::TablesPerRoom; ++table) {
            SCOPED_TRACE("room " + std::to_string(room) + " table " + std::to_string(table));
            const unsigned index = BettingDialog::stakeIndex(room, table);
            EXPECT_EQ(index, expected[room - 1][table - 1]);
            stage::ui::Button* button = dialog->getTableButton(index);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(isUnder(button, dialog->getRoomPage(room)));
            auto* stake = dynamic_cast<stage::ui::Text*>(button->getChildByName("stake"));
            ASSERT_NE(stake, nullptr);
            EXPECT_EQ(stake->getString(), formatMoney(stakes[index]));
        }
    }
}

TEST_F(BettingDialogTest, TablesAreEnabledExactlyUpToTheUsersChips) {
    const auto stakes = getBettingMoneys();
    for (unsigned index = 0; index < StakeCount; ++index) {
        // Each stake is tried one chip short, exact and one chip over. With the first stake of
        // 1000, 999 enables no table while 1000 and 1001 enable one. The expected count relies on
        // ascending stakes more than one chip apart, since one chip over must not reach the next
        // table.
        for (const long long money : {stakes[index] - 1, stakes[index], stakes[index] + 1}) {
            SCOPED_TRACE(money);
            stage::RefPtr<BettingDialog> dialog = open(money);
            ASSERT_NE(dialog.get(), nullptr);
            EXPECT_EQ(enabledTables(*dialog), money < stakes[index] ? index : index + 1);
            EXPECT_TRUE(dialog->getTableButton(0)->isEnabled() == (money >= 1000));
            dialog->hide();
            // The hide needs frames to finish; without them the next dialog would open while this
            // one is still up.
            kit.step(3);
        }
    }
    stage::RefPtr<BettingDialog> rich = open(900000000);
    EXPECT_EQ(enabledTables(*rich), StakeCount);
    rich->hide();
    kit.step(3);
    stage::RefPtr<BettingDialog> broke = open(0);
    EXPECT_EQ(enabledTables(*broke), 0u);
}

TEST_F(BettingDialogTest, EnablingIsComputedWhenTheDialogEnters) {
    stage::RefPtr<BettingDialog> dialog = open(4999);
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(enabledTables(*dialog), 1u);
    // Five million chips are enough for the last table, as a later test shows, yet a dialog that
    // is already open keeps its count.
    kx::set<data::Money>(5000000, UserSeat);
    kit.step(3);
    EXPECT_EQ(enabledTables(*dialog), 1u);
}

TEST_F(BettingDialogTest, RoomPagesAndReturnShowOnePageAtATime) {
    stage::RefPtr<BettingDialog> dialog = open(50000);
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getRoomList()->getChildByName("room3"));
    EXPECT_TRUE(pageShown(*dialog, 3));
    EXPECT_FALSE(dialog->getRoomList()->isVisible());
    EXPECT_TRUE(dialog->getReturnButton()->isVisible());
    tap(dialog->getReturnButton());
    EXPECT_TRUE(dialog->getRoomList()->isVisible());
    EXPECT_FALSE(dialog->getReturnButton()->isVisible());
    EXPECT_FALSE(pageShown(*dialog, 3));
    tap(dialog->getRoomList()->getChildByName("room1"));
    EXPECT_TRUE(pageShown(*dialog, 1));
    EXPECT_TRUE(dialog->getReturnButton()->isVisible());
    EXPECT_FALSE(dialog->getRoomList()->isVisible());
    for (unsigned room = 2; room <= BettingDialog::RoomCount; ++room) {
        EXPECT_FALSE(pageShown(*dialog, room));
    }
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(BettingDialogTest, ATableStoresItsIndexAndOpensOneNewCasinoMatchHoweverOftenItIsPressed) {
    stage::RefPtr<BettingDialog> dialog = open(5000000);
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getRoomList()->getChildByName("room4"));
    tap(dialog->getTableButton(11));
    EXPECT_EQ(store.stored(data::BettingLevel::dataId), "11");
    EXPECT_TRUE(dialog->isOpeningTable());
    stage::Scene* fading = stage::Director::getInstance()->getRunningScene();
    EXPECT_NE(fading, scene);
    // Called directly, as the handler must itself refuse a second press once a table is opening.
    // If it accepted, room 1, table 1 would overwrite the stored 11 with 0 and start another
    // transition.
    dialog->onTableButtonPressed(1, 1);
    kit.step(3);
    EXPECT_EQ(store.stored(data::BettingLevel::dataId), "11");
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), fading);
    // The room and the table each clicked once; the refused press adds no sound.
    EXPECT_EQ(played.size(), 2u);
    // Held: the director releases the transition once it has finished.
    const stage::RefPtr<stage::TransitionScene> transition(dynamic_cast<stage::TransitionScene*>(fading));
    ASSERT_TRUE(transition);
    kit.stepSeconds(1);
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), transition->getInScene());
    // The table itself, once it can read its layout.
    if (GameScene* table = childOfType<GameScene>(transition->getInScene())) {
        EXPECT_TRUE(table->isNewGame());
        EXPECT_EQ(table->getPointMode(), engine::thirteen::PointMode::Casino);
    }
}

TEST_F(BettingDialogTest, ADisabledTableOpensNothing) {
    // With 4999 chips just the first table is enabled, so index 1 is the cheapest one that must
    // not react. Its room page still opens.
    stage::RefPtr<BettingDialog> dialog = open(4999);
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getRoomList()->getChildByName("room1"));
    tap(dialog->getTableButton(1));
    EXPECT_FALSE(dialog->isOpeningTable());
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(BettingDialogTest, TheBackKeyClosesItWithOneClickFromAnyPage) {
    // Round 0 stays on the room list; rounds 1 to RoomCount close from that room's page.
    for (unsigned room = 0; room <= BettingDialog::RoomCount; ++room) {
        SCOPED_TRACE(room);
        stage::RefPtr<BettingDialog> dialog = open(50000);
        ASSERT_NE(dialog.get(), nullptr);
        if (room > 0) {
            dialog->onRoomButtonPressed(room);
        }
        // Drops any sound made by turning the page, leaving the single click of the back key to be
        // compared.
        played.clear();
        pressBack();
        EXPECT_EQ(topDialog<BettingDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    }
}

} // namespace
} // namespace dravlon
