/*
 * Checks how the ranking board orders its four rows by points, slides them to their places and
 * follows game events, first on the node tree and then on drawn pixels. Points are given by seat
 * and each row is tied to a seat, so the tests set the seats before they send points. A new order
 * changes a row's place at once, while its position follows by animation; tests of positions
 * therefore step the clock first.
 */
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "tests/platform/stage/gl/OffscreenStage.h"
#include "tests/Classes/interfaces/game-scene/nodes/RankingFixture.h"

namespace dravlon {
namespace {

using Places = std::array<unsigned, 4>;

class RankingBoardTest : public testing::RankingFixture {
protected:
    // The board of the layout with row i at seat seats[i], in the scene.
    RankingBoard* addBoard(std::array<int, 4> seats = {0, 1, 2, 3}) {
        RankingBoard* board = readBoard();
        EXPECT_NE(board, nullptr);
        for (unsigned index = 0; index < 4; ++index) {
            // Seats are set before the board enters the scene, where it starts to follow events,
            // so no points can reach a row without its seat.
            row(board, index)->setPlayerIndex(seats[index]);
        }
        scene->addChild(board);
        return board;
    }
    static RankingRow* row(const RankingBoard* board, unsigned index) {
        return dynamic_cast<RankingRow*>(board->getRow(index));
    }
    // The place of each seat's row.
    static Places places(const RankingBoard* board) {
        // The result is indexed by seat, not by row. With the seats {3, 2, 1, 0}, the place of row
        // 0 goes to result[3]. The rows must have the seats 0 to 3, each once, or an entry would
        // be left at 0 or be overwritten.
        Places result{};
        for (unsigned index = 0; index < 4; ++index) {
            RankingRow* each = row(board, index);
            result[static_cast<unsigned>(each->getPlayerIndex())] = each->getRankPosition();
        }
        return result;
    }
    // The longest slide, from the bottom place to the top, is 54 units and takes 1.08 s, so after
    // 2 s the rows are at rest.
    void settle() { kit.stepSeconds(2); }
};

TEST_F(RankingBoardTest, TheLayoutGivesFourRowsAndTheGoalOfTheStoredChoice) {
    struct Case {
        int choice;
        const char* points;
    };
    // Only the choices 1 to 4 have a goal; the numbers on either side of that range show N/A.
    const Case cases[] = {{1, "21"}, {2, "31"}, {3, "51"}, {4, "81"}, {0, "N/A"}, {5, "N/A"}, {-1, "N/A"}};
    for (const Case& each : cases) {
        // The choice is stored first and a new board is read for each case, so the goal line is
        // checked as it stands right after loading.
        kx::set<data::GoalChoice>(each.choice);
        stage::RefPtr<RankingBoard> board(readBoard());
        ASSERT_NE(board.get(), nullptr);
        ASSERT_NE(board->getGoalText(), nullptr);
        EXPECT_EQ(board->getGoalText()->getKey(), "ranking_board_goal");
        // Looks for the number inside the text, so the words around it may differ by language.
        EXPECT_NE(board->getGoalText()->getString().find(each.points), std::string::npos)
            << each.choice << ": " << board->getGoalText()->getString();
        for (unsigned index = 0; index < 4; ++index) {
            EXPECT_NE(board->getRow(index), nullptr) << index;
        }
    }
    stage::RefPtr<RankingBoard> board(readBoard());
    // An index past the last row gives null. The whole test may leave just one assertion line, so
    // the complete layouts read above must not add one each.
    EXPECT_EQ(board->getRow(4), nullptr);
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/RankingBoard"), 1u);
}

// Parts that a board's file leaves out are never offered to the binder; they are told all the same.
TEST_F(RankingBoardTest, PartsMissingFromTheFileWriteTheAssertionLine) {
    stage::RefPtr<RankingBoard> partial = RankingBoard::create();
    for (const char* name : {"row0", "row1", "row2"}) {
        RankingRow* each = RankingRow::create();
        each->setName(name);
        partial->addChild(each);
        partial->onAssignMember(partial.get(), name, each);  // as the reader offers the parts it holds
    }
    // Comes after the parts have been offered, since this call reports what is still unbound.
    partial->onNodeLoaded(partial.get(), nullptr);
    EXPECT_NE(partial->getRow(2), nullptr);
    EXPECT_EQ(partial->getRow(3), nullptr);
    EXPECT_EQ(partial->getGoalText(), nullptr);
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/RankingBoard function:onNodeLoaded line:"), 2u)
        << "the fourth row and the goal line";
}

TEST_F(RankingBoardTest, RowsAreOrderedByTruncatedSumsWithTheLowerSeatFirstOnATie) {
    // seats is indexed by row, while totals, deal and placeOfSeat are indexed by seat.
    struct Case {
        const char* what;
        std::array<int, 4> seats;  // of the rows 0..3
        Points totals;
        Points deal;
        Places placeOfSeat;
    };
    // In the case where totals and deal points add up, the sums are 1, 2, 1.5 and 6, cut to 1, 2,
    // 1 and 6. Seat 3 comes first and seat 1 second; seats 0 and 2 tie at 1, so seat 0 takes place
    // 2 and seat 2 place 3.
    const Case cases[] = {
        {"four equal scores", {0, 1, 2, 3}, {}, {}, {0, 1, 2, 3}},
        {"highest first", {0, 1, 2, 3}, {1, 5, 3, 9}, {}, {3, 1, 2, 0}},
        {"a tie keeps the lower seat above", {0, 1, 2, 3}, {2, 7, 0, 7}, {}, {2, 0, 3, 1}},
        {"totals and deal points add up", {0, 1, 2, 3}, {4, 2, 0, 0}, {-3, 0, 1.5, 6}, {2, 1, 3, 0}},
        // 2.9 and 2 both count as 2, -0.5 and 0 both as 0.
        {"sums are whole numbers toward zero", {0, 1, 2, 3}, {0, 2, 0, 0}, {-0.5f, 0, 2.9f, 0}, {2, 0, 1, 3}},
        {"casino amounts", {0, 1, 2, 3}, {}, {-45000, 120000, -75000, 0}, {2, 0, 3, 1}},
        {"a row's place follows its seat, not its index", {3, 2, 1, 0}, {1, 5, 3, 9}, {}, {3, 1, 2, 0}},
    };
    for (const Case& each : cases) {
        RankingBoard* board = addBoard(each.seats);
        board->updatePoints(each.totals, each.deal);
        // Checked before any time passes: the places are set by the update itself and do not wait
        // for the slides.
        EXPECT_EQ(places(board), each.placeOfSeat) << each.what;
        settle();
        for (unsigned index = 0; index < 4; ++index) {
            RankingRow* r = row(board, index);
            const auto seat = static_cast<unsigned>(r->getPlayerIndex());
            // Rows lie 18 units apart, going down from 0, so place 3 is at -54.
            EXPECT_FLOAT_EQ(r->getPositionY(), -18.0f * static_cast<float>(each.placeOfSeat[seat])) << each.what;
            EXPECT_FLOAT_EQ(r->getPoints(), static_cast<float>(static_cast<int>(each.totals[seat] + each.deal[seat])))
                << each.what << " seat " << seat;
        }
        // Takes this case's board out of the scene before the next one is added, so one board at a
        // time follows events.
        board->removeFromParent();
    }
}

TEST_F(RankingBoardTest, ARowSlidesAtFiftyUnitsASecondAndARowInPlaceStays) {
    RankingBoard* board = addBoard();
    board->sort({0, 0, 0, 5});  // seat 3 moves three places up, the others one down
    EXPECT_EQ(row(board, 3)->getNumberOfRunningActions(), 1u);

    // After 1 s row 3 has gone 50 of its 54 units and stands at about -4; the 0.1 s stepped below
    // carries it past the end at 1.08 s.
    kit.stepSeconds(1.0f);
    EXPECT_LT(row(board, 3)->getPositionY(), 0.0f) << "54 units take 1.08 s";
    EXPECT_GT(row(board, 3)->getPositionY(), -18.0f);
    EXPECT_FLOAT_EQ(row(board, 0)->getPositionY(), -18.0f) << "18 units take 0.36 s";
    kit.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(row(board, 3)->getPositionY(), 0.0f);

    board->sort({0, 0, 0, 5});
    for (unsigned index = 0; index < 4; ++index) {
        EXPECT_EQ(row(board, index)->getNumberOfRunningActions(), 0u) << "row " << index << " is in place";
    }
}

TEST_F(RankingBoardTest, ANewOrderDuringASlideSendsTheRowToItsNewPlace) {
    RankingBoard* board = addBoard();
    board->sort({0, 0, 0, 5});
    // Row 3 has risen 25 units by now, from -54 to about -29, and has to turn round from there. A
    // first slide left running would show in its resting place or in the count of actions.
    kit.stepSeconds(0.5f);
    board->sort({0, 0, 0, -5});  // seat 3 goes back to the bottom before it reached the top
    settle();
    EXPECT_FLOAT_EQ(row(board, 3)->getPositionY(), -54.0f);
    EXPECT_EQ(row(board, 3)->getNumberOfRunningActions(), 0u);
}

TEST_F(RankingBoardTest, TheBoardFollowsPointsChangesAndRestoredStatesWhileInTheScene) {
    installTotals({10, 0, 4, 0});
    // The RefPtr keeps the board alive after it is removed from the scene, where it is still
    // checked.
    stage::RefPtr<RankingBoard> board(addBoard());
    EXPECT_TRUE(board->isRegistered()) << "entering the scene registers";
    // A second registration must not leave a second listener behind, or the board would still
    // follow events after its removal below.
    board->registerEvents();  // as the driver does too

    // The totals 10, 0, 4, 0 and these deal points make 7, 12, 4 and -9. The event names seat 1,
    // yet row 0 must show its new 7 too: one change updates the whole board.
    pointsChanged(1, stateWithPoints({-3, 12, 0, -9}));
    EXPECT_EQ(places(board.get()), (Places{1, 0, 2, 3}));
    EXPECT_FLOAT_EQ(row(board.get(), 0)->getPoints(), 7);

    // A restored state replaces the deal points and does not add to them: 10, 0, 4 and 20.
    stateRestored(stateWithPoints({0, 0, 0, 20}));
    EXPECT_EQ(places(board.get()), (Places{1, 3, 2, 0}));
    EXPECT_EQ(board->getFirstRank(), board->getRow(3));

    board->removeFromParent();
    EXPECT_FALSE(board->isRegistered());
    // Seat 1 would take the first place with these points if the board still listened.
    stateRestored(stateWithPoints({0, 50, 0, 0}));
    EXPECT_EQ(places(board.get()), (Places{1, 3, 2, 0})) << "no longer followed";
}

TEST_F(RankingBoardTest, TheFirstRankIsTheFirstRowWithTheMostPoints) {
    RankingBoard* board = addBoard();
    // Seats 1 and 2 tie at 8, and the earlier row wins.
    board->sort({3, 8, 8, 1});
    EXPECT_EQ(board->getFirstRank(), board->getRow(1));
}

// Drawn offscreen over a black table, the board's top row at (20, 280).
class RankingBoardPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stage_.ready()) {
            // A skip in SetUp also keeps the test body from running, so board_ is not used while
            // it is null.
            GTEST_SKIP() << "no offscreen GL";
        }
        ASSERT_GT(testing::loadCardSheets(), 0);
        auto* files = stage::FileUtils::getInstance();
        for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/fonts/", "/Resources-main/"}) {
            files->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + folder);
        }
        LanguageSwitcher::getInstance()->initialize();
        stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B{0, 0, 0, 255}, 480, 320));
        board_ = testing::readRankingBoard();
        ASSERT_NE(board_, nullptr);
        board_->setPosition(20, 280);
        for (unsigned index = 0; index < 4; ++index) {
            board_->getRow(index)->setPlayerIndex(static_cast<int>(index));
        }
        stage_.scene()->addChild(board_);
    }
    // The director is shared by the tests of the process, so its scale factor is put back to 1 for
    // those that follow.
    void TearDown() override { stage::Director::getInstance()->setContentScaleFactor(1); }

    // Whether the light band of the user's row lies behind the row at that place.
    bool markedAt(unsigned place) const {
        // Samples 60 units into the row and 9 above its origin, half of the 18 units between rows.
        // Place 0 is read at height 289 and place 3 at 235.
        const stage::OffscreenStage::Pixel pixel = stage_.at(20 + 60, 280 + 9 - 18.0f * static_cast<float>(place));
        return pixel.r > 60 && pixel.g > 50;
    }

    stage::OffscreenStage stage_;
    MemoryStore store_{{{{DataId::Language, ""}, "0"}, {{DataId::GoalChoice, ""}, "2"}, {{DataId::LuckyStar, ""}, "0"}}};
    RankingBoard* board_ = nullptr;
};

TEST_F(RankingBoardPictureTest, TheUsersRowCarriesItsMarkToItsPlace) {
    stage_.drawFrame();
    EXPECT_TRUE(markedAt(0));
    for (unsigned place = 1; place < 4; ++place) {
        EXPECT_FALSE(markedAt(place)) << place;
    }

    board_->sort({0, 4, 3, 1});  // the user's seat drops to the bottom
    // The user's row has 54 units to go, which takes 1.08 s. The frame is drawn again afterwards
    // because the pixels come from the last drawing.
    stage_.kit().stepSeconds(1.2f);
    stage_.drawFrame();
    EXPECT_TRUE(markedAt(3));
    for (unsigned place = 0; place < 3; ++place) {
        EXPECT_FALSE(markedAt(place)) << place;
    }
}

} // namespace
} // namespace dravlon
