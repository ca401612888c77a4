/*
 * Checks a single ranking row, taken from the real layout: how it writes total and deal points,
 * marks the user's seat, names its player and follows events. Points reach a row either directly
 * through updatePoints or through events for its seat, to which the running totals of the
 * installed controller are added. The board is in the scene for each test, and its rows get their
 * seats when a test asks for them.
 */
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/game-scene/nodes/RankingFixture.h"

namespace dravlon {
namespace {

class RankingRowTest : public testing::RankingFixture {
protected:
    RankingRowTest() : board_(readBoard()) {
        EXPECT_NE(board_.get(), nullptr);
        // The board is held both by the scene and by board_, so its rows stay usable after a test
        // takes it out of the scene.
        scene->addChild(board_.get());
    }

    // Row `index` of the board's layout, at that seat.
    RankingRow* row(unsigned index) const {
        auto* each = dynamic_cast<RankingRow*>(board_->getRow(index));
        // The seat is set on each request, so a row that a test never asks for gets none from
        // here.
        each->setPlayerIndex(static_cast<int>(index));
        return each;
    }
    static std::string total(const RankingRow* r) { return r->getTotalPointsLabel()->getString(); }
    static std::string changed(const RankingRow* r) { return r->getChangedPointsLabel()->getString(); }

    stage::RefPtr<RankingBoard> board_;
};

TEST_F(RankingRowTest, ADealsPointsShowWithTheirSignAndTheTotalAsAWholeNumber) {
    struct Case {
        float total;
        float deal;
        const char* totalText;
        const char* changedText;
    };
    // Totals are cut toward zero: 7.9 shows as 7 and -2.5 as -2. Deal points keep their fraction
    // and take their sign from the whole part: 0.99 still has ±, 1 is the first to get +. Below
    // zero the minus stays, even for -0.5.
    const Case cases[] = {
        {7, -2.5f, "7", "-2.5"},   {7.9f, 0.5f, "7", "±0.5"}, {-2.5f, 3, "-2", "+3"},
        {0, 0, "0", "±0"},         {0, -0.5f, "0", "-0.5"},   {0, 0.99f, "0", "±0.99"},
        {0, 1, "0", "+1"},         {120000, 1.25f, "120000", "+1.25"},
    };
    RankingRow* r = row(1);
    for (const Case& each : cases) {
        r->updatePoints(each.total, each.deal, false);
        EXPECT_EQ(total(r), each.totalText) << each.total << " " << each.deal;
        EXPECT_EQ(changed(r), each.changedText) << each.total << " " << each.deal;
    }
    // The last argument was false in the updates above, so no swelling may have been started.
    EXPECT_EQ(r->getTotalPointsLabel()->getNumberOfRunningActions(), 0u);

    // flushPoints clears the deal points alone, while resetPoints further down clears the total as
    // well.
    r->flushPoints();
    EXPECT_EQ(changed(r), "±0");
    EXPECT_EQ(total(r), "120000") << "a new deal keeps the total";
    r->resetPoints();
    EXPECT_EQ(total(r), "0");
    EXPECT_EQ(changed(r), "±0");
}

TEST_F(RankingRowTest, TheLuckyStarDoublesOnlyTheUsersDealPointsAndCountsThemInTheTotal) {
    struct Case {
        unsigned seat;
        bool luckyStar;
        const char* totalText;
        const char* changedText;
    };
    // A total of 10 that includes 2 deal points.
    const Case cases[] = {{0, true, "12", "+4"}, {0, false, "10", "+2"}, {1, true, "10", "+2"}};
    // With the star, the user's 2 deal points become 4. The total already holds 2 of them, so just
    // the other 2 are added: 10 + 2 = 12. Seat 1 keeps 10 and 2 although the star is set.
    for (const Case& each : cases) {
        kx::set<data::LuckyStar>(each.luckyStar);
        RankingRow* r = row(each.seat);
        r->updatePoints(10, 2, false);
        EXPECT_EQ(total(r), each.totalText) << each.seat << " " << each.luckyStar;
        EXPECT_EQ(changed(r), each.changedText) << each.seat << " " << each.luckyStar;
    }
}

// A part that a row's file leaves out is never offered to the binder; it is told all the same.
TEST_F(RankingRowTest, APartMissingFromTheFileWritesTheAssertionLine) {
    // Taken before the partial row is built, so the one line counted at the end can only come from
    // that row.
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/RankingRow"), 0u) << "the layout has every part";
    stage::RefPtr<RankingRow> partial = RankingRow::create();
    MultilingualLabel* name = MultilingualLabel::create();
    name->setName("nameLabel");
    partial->addChild(name);
    partial->onAssignMember(partial.get(), "nameLabel", name);  // as the reader offers the parts it holds
    for (const char* label : {"totalPointsLabel", "changedPointsLabel"}) {
        stage::ui::Text* text = stage::ui::Text::create();
        text->setName(label);
        partial->addChild(text);
        partial->onAssignMember(partial.get(), label, text);
    }
    // Reports the parts that were not offered by now. The three labels were, which leaves the
    // background sprite.
    partial->onNodeLoaded(partial.get(), nullptr);
    EXPECT_EQ(partial->getNameLabel(), name);
    EXPECT_EQ(partial->getBackgroundSprite(), nullptr);
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/RankingRow function:onNodeLoaded line:"), 1u);
    partial->setPlayerIndex(0); // the mark of the user's row is left out: nothing breaks
}

TEST_F(RankingRowTest, AHighlightSwellsBothLabelsAndBringsThemBack) {
    RankingRow* r = row(2);
    r->updatePoints(4, 1, true);
    // The swelling peaks near 0.3 s, and by 0.55 s both labels must be back at their exact size,
    // or repeated highlights would add up.
    kit.stepSeconds(0.3f);
    EXPECT_NEAR(r->getTotalPointsLabel()->getScale(), 1.5f, 0.02f);
    EXPECT_NEAR(r->getChangedPointsLabel()->getScale(), 1.5f, 0.02f);
    kit.stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(r->getTotalPointsLabel()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(r->getChangedPointsLabel()->getScale(), 1.0f);
}

TEST_F(RankingRowTest, OnlyTheUsersRowIsMarkedAndNamesComeFromTheProfile) {
    RankingRow* user = row(0);
    RankingRow* other = row(3);
    EXPECT_TRUE(user->getBackgroundSprite()->isVisible());
    EXPECT_FALSE(other->getBackgroundSprite()->isVisible());
    // Without a seat the row is no longer the user's, so the mark has to go as well.
    user->resetPlayerIndex();
    EXPECT_FALSE(user->getBackgroundSprite()->isVisible());

    other->setProfile(PlayerProfile::Player4);
    EXPECT_EQ(other->getNameLabel()->getKey(), getMultilingualNameKey(PlayerProfile::Player4));
    other->setProfile(PlayerProfile(0, "avatar-1.png", ""));
    EXPECT_EQ(other->getNameLabel()->getKey(), "player_name_me");
    ASSERT_NE(other->getProfile(), nullptr);
}

TEST_F(RankingRowTest, ARowFollowsItsOwnSeatsPointsAndRestoredStates) {
    installTotals({0, 0, 10, 0});
    RankingRow* r = row(2);
    // The board registers itself on entering the scene but its rows do not, so the test registers
    // this row by hand.
    EXPECT_FALSE(r->isRegistered());
    r->registerEvents();

    pointsChanged(1, stateWithPoints({0, 6, 0, 0}));
    EXPECT_EQ(changed(r), "±0") << "another seat's change";
    // The total is the controller's 10 for seat 2 plus the 3 of this deal.
    pointsChanged(2, stateWithPoints({0, 0, 3, 0}));
    EXPECT_EQ(total(r), "13");
    EXPECT_EQ(changed(r), "+3");
    EXPECT_EQ(r->getChangedPointsLabel()->getNumberOfRunningActions(), 1u) << "highlighted";

    stateRestored(stateWithPoints({0, 0, -1.5f, 0}));
    // 10 - 1.5 = 8.5, cut to 8. The 3 points shown before are replaced, not kept.
    EXPECT_EQ(total(r), "8");
    EXPECT_EQ(changed(r), "-1.5");

    // The row is a child of the board, so it leaves the scene along with it.
    board_->removeFromParent();
    EXPECT_FALSE(r->isRegistered()) << "leaving the scene unregisters";
    stateRestored(stateWithPoints({0, 0, 5, 0}));
    EXPECT_EQ(changed(r), "-1.5");
}

} // namespace
} // namespace dravlon
