/*
 * Checks how a player's view at the table turns point changes into stored money, a displayed
 * change and an emotion, and how it hands moves to the game's controller. Points arrive either by
 * a direct call or as an event from the controller manager's dispatcher; moves go to whichever
 * controller the manager holds. The manager and its dispatcher are shared by the whole process, so
 * the fixture clears them to keep listeners and controllers of one test out of the next. Money,
 * stake level and lucky star go through the stored data.
 */
#include "Classes/adapter/CardPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>

#include "Classes/components/StoredData.h"
#include "Classes/effects/Emotions.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/ThirteenController.h"
#include "platform/android/AndroidLog.h"
#include "platform/stage/Log.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/adapter/TestSeat.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/engine/CardText.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::test::cards;
using engine::thirteen::PointMode;
using engine::thirteen::ThirteenController;
using std::chrono::milliseconds;
using testing::TestSeat;

engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

// The game's controller, except that think requests are only recorded.
class ThinkRecordingController : public ThirteenController {
public:
    ThinkRecordingController() : ThirteenController(PointMode::Casino) {}
    // Stops the request here, so no computed move is played and the test can read the seat and
    // both durations.
    void think(int player, Duration first, Duration second) override { requests.emplace_back(player, first, second); }

    std::vector<std::tuple<int, Duration, Duration>> requests;
};

class CardPlayerTest : public ::testing::Test {
protected:
    CardPlayerTest() {
        manager().getEventDispatcher().clearEvents();
        // Level 0 is the lowest stake, at which one point is worth 1000; with 100000 in each seat
        // the expected sums can be read off directly.
        kx::set<data::BettingLevel>(0);
        for (unsigned seat = 0; seat < 4; ++seat) {
            kx::set<data::Money>(100000, seat);
        }
    }
    ~CardPlayerTest() override {
        // The manager outlives the test, so the controller and the listeners are dropped here
        // before the next one starts.
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    static void pointsChanged(unsigned seat, float delta) {
        const engine::thirteen::State state;
        manager().getEventDispatcher().dispatchEvent(engine::thirteen::PointsChangedEvent(seat, delta, delta, state));
    }

    ThinkRecordingController& installController() {
        auto controller = std::make_unique<ThinkRecordingController>();
        // Taken before the move: afterwards the local pointer is null, while the object itself
        // stays where it is and is valid until the manager replaces or drops it.
        ThinkRecordingController& installed = *controller;
        manager().setController(std::move(controller));
        return installed;
    }

    MemoryStore store;
};

TEST_F(CardPlayerTest, PointsChangeMovesTheSeatsMoneyShowsItAndPicksAnEmotion) {
    struct Case {
        const char* what;
        PointMode mode;
        unsigned level;
        float delta;
        bool luckyStar;
        unsigned seat;
        long long moneyAfter;
        int shown;
        std::vector<int> emotion;
    };
    // Money is points times the stake: 1000 a point at level 0, 5000 at level 1 and 5000000 at
    // level 11, so 13 points make 65000000. A casino match shows that sum, a score match the
    // points cut toward zero (2.7 shows 2). The lucky star doubles the number shown for seat 0,
    // -2000 to -4000, and leaves the stored money at the plain amount. A loss of half a point
    // still picks emotion 0, while no change picks none.
    const Case cases[] = {
        {"thirteen points at the highest stake", PointMode::Casino, 11, 13, false, 2, 100000 + 65000000, 65000000, {13}},
        {"half a point lost at the lowest stake", PointMode::Casino, 0, -0.5f, false, 2, 100000 - 500, -500, {0}},
        {"a score match moves money too", PointMode::Score, 0, 2.7f, false, 2, 100000 + 2700, 2, {2}},
        {"a loss in a score match", PointMode::Score, 1, -3.2f, false, 2, 100000 - 16000, -3, {-3}},
        {"no change", PointMode::Casino, 5, 0, false, 2, 100000, 0, {}},
        {"the lucky star doubles the user's display only", PointMode::Casino, 0, -2, true, 0, 100000 - 2000, -4000, {-2}},
        {"the lucky star in a score match", PointMode::Score, 0, 3, true, 0, 100000 + 3000, 6, {3}},
        {"the lucky star is the user's", PointMode::Casino, 0, -2, true, 1, 100000 - 2000, -2000, {-2}},
    };
    for (const Case& c : cases) {
        kx::set<data::BettingLevel>(c.level);
        kx::set<data::LuckyStar>(c.luckyStar);
        kx::set<data::Money>(100000, c.seat);
        TestSeat seat(static_cast<int>(c.seat), c.mode);
        seat.onPointsChanged(c.seat, 7, c.delta);
        EXPECT_EQ(kx::get<data::Money>(c.seat), c.moneyAfter) << c.what;
        // An unchanged sum is not shown again, though the change of 0 still is.
        const std::vector<long long> shownMoney =
            c.moneyAfter == 100000 ? std::vector<long long>{} : std::vector<long long>{c.moneyAfter};
        EXPECT_EQ(seat.shownMoney, shownMoney) << c.what;
        EXPECT_EQ(seat.shownChanges, std::vector<int>{c.shown}) << c.what;
        EXPECT_EQ(seat.emotionPoints, c.emotion) << c.what;
    }
}

// Seat 1 must ignore points of seat 2, and a view with number -1 must ignore even those of seat 0.
TEST_F(CardPlayerTest, PointsOfAnotherSeatOrOfAViewWithoutSeatChangeNothing) {
    TestSeat seat(1);
    TestSeat unseated(-1);
    seat.onPointsChanged(2, 1, 4);
    unseated.onPointsChanged(0, 1, 4);
    for (const TestSeat* view : {&seat, &unseated}) {
        EXPECT_TRUE(view->shownMoney.empty());
        EXPECT_TRUE(view->shownChanges.empty());
        EXPECT_TRUE(view->emotionPoints.empty());
    }
    for (unsigned other = 0; other < 4; ++other) {
        EXPECT_EQ(kx::get<data::Money>(other), 100000);
    }
}

TEST_F(CardPlayerTest, ChangesBeyondTheIntegerRangeSaturateAndADamagedStakeLevelCountsAsTheLowest) {
    stage::LogCapture log;
    kx::set<data::BettingLevel>(11);
    TestSeat seat(3);
    // 1000 points at 5000000 each would be 5000000000, beyond the 32-bit range, so the result
    // stops at 2147483647, and a loss at the lower limit.
    EXPECT_EQ(seat.getChangedMoney(1000, PointMode::Casino), 2147483647LL);
    EXPECT_EQ(seat.getChangedMoney(-1000, PointMode::Score), -2147483648LL);
    seat.onPointsChanged(3, 0, 1000);
    EXPECT_EQ(seat.shownChanges, std::vector<int>{2147483647});
    // The emotion's points have a narrower range: 1000 is cut to 127.
    EXPECT_EQ(seat.emotionPoints, std::vector<int>{127});

    // Level 12 lies past the highest one, 11; it is reported in the log, and 2 points count at the
    // lowest stake, giving 2000.
    kx::set<data::BettingLevel>(12);
    EXPECT_EQ(seat.getChangedMoney(2, PointMode::Casino), 2000);
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "Classes/helpers/Money function:getChosenStake"));
}

TEST_F(CardPlayerTest, StoredChipsNearTheLimitsOfTheirTypeSaturate) {
    constexpr long long most = std::numeric_limits<long long>::max();
    constexpr long long least = std::numeric_limits<long long>::min();
    kx::set<data::BettingLevel>(11);
    TestSeat seat(1, PointMode::Casino);
    // 10 below the limit plus 65000000 would overflow, so the sum stops at the limit; the loss
    // further down does the same at the other end.
    kx::set<data::Money>(most - 10, 1);
    seat.onPointsChanged(1, 0, 13);
    EXPECT_EQ(kx::get<data::Money>(1), most);
    EXPECT_EQ(seat.shownMoney, std::vector<long long>{most});
    kx::set<data::Money>(least + 10, 1);
    seat.onPointsChanged(1, 0, -13);
    EXPECT_EQ(kx::get<data::Money>(1), least);
}

TEST_F(CardPlayerTest, TheRegisteredListenerHearsThePointsOfItsSeat) {
    TestSeat seat(2);
    seat.registerEvents();
    EXPECT_TRUE(seat.isRegistered());
    pointsChanged(2, 1);
    EXPECT_EQ(seat.shownChanges, std::vector<int>{1000});
    seat.unregisterEvents();
    EXPECT_FALSE(seat.isRegistered());
    // Sent again after unregistering: the list must stay at its one entry.
    pointsChanged(2, 1);
    EXPECT_EQ(seat.shownChanges.size(), 1u);
}

TEST_F(CardPlayerTest, PlaysAndPassesGoToTheSeatToMoveAndVerifyFollowsTheState) {
    ThinkRecordingController& controller = installController();
    // Hands are given in seat order, 0 to 3; seat 0 holds the Three of spades and so moves first.
    controller.demoGame({cards("3♠ 9♦ 2♥"), cards("5♣ 6♣"), cards("7♥ J♣"), cards("4♦ 8♠")});
    controller.resume();
    TestSeat first(0);
    TestSeat other(3);
    EXPECT_TRUE(first.verify(cards("3♠")));
    EXPECT_FALSE(first.verify(cards("9♦"))) << "the Three of spades opens the match";
    EXPECT_THAT(first.getLegalMoves(), ::testing::Contains(engine::thirteen::Action::createPlayAction(cards("3♠"))));
    EXPECT_EQ(other.getLegalMoves(), controller.getCurrentState()->getLegalMoves(3));
    EXPECT_EQ(other.getPossibleMoves(), controller.getCurrentState()->getPossibleMoves(3));

    // The view of seat 3 plays here, yet the cards leave the hand of seat 0: play() acts for the
    // seat to move, and so does pass(), which takes the turn from seat 1 to 2.
    other.play(cards("3♠"));
    EXPECT_EQ(controller.getCurrentState()->getCollection(0), cards("9♦ 2♥")) << "played for the seat to move";
    first.pass();
    EXPECT_EQ(controller.getCurrentState()->getNextPlayerIndex(), 2) << "seat 1 passed";
}

TEST_F(CardPlayerTest, ThinkAsksForTheSeatsMoveWithItsDurations) {
    ThinkRecordingController& controller = installController();
    TestSeat seat(2);
    seat.setWaitingDuration(milliseconds(1000));
    seat.setThinkingDuration(milliseconds(500));
    seat.think();
    ASSERT_EQ(controller.requests.size(), 1u);
    EXPECT_EQ(controller.requests[0], std::make_tuple(2, milliseconds(1000), milliseconds(500)));
}

// Stands in for a controller that is not the game's.
class OtherController : public engine::core::ControllerProtocol {
public:
    void newGame() override {}
    void continueGame() override {}
    void resume() override {}
    void pause() override {}
    bool isPaused() const override { return true; }
    void undo() override {}
    void redo() override {}
    void step() override {}
    bool canUndo() const override { return false; }
    bool canRedo() const override { return false; }
    bool canStep() const override { return false; }
    void refresh() override {}
    void think(int, Duration, Duration) override {}
};

TEST_F(CardPlayerTest, WithoutTheGamesControllerCommandsDoNothingAndQueriesAnswerNo) {
    TestSeat seat(0);
    seat.play(cards("3♠"));
    seat.pass();
    seat.think();
    EXPECT_FALSE(seat.verify(cards("3♠")));
    EXPECT_TRUE(seat.getLegalMoves().empty());

    // Capture starts after the calls made without a controller, so the assertion found below comes
    // from the controller of the wrong type.
    stage::LogCapture log;
    manager().setController(std::make_unique<OtherController>());
    EXPECT_FALSE(seat.verify(cards("3♠")));
    EXPECT_TRUE(seat.getPossibleMoves().empty());
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "Classes/adapter/CardPlayer"));

    ThinkRecordingController& controller = installController();
    EXPECT_TRUE(seat.getLegalMoves().empty()) << "no deal yet";
    controller.demoGame({cards("3♠"), cards("5♣"), cards("7♥"), cards("4♦")});
    EXPECT_TRUE(TestSeat(-1).getLegalMoves().empty()) << "a view without a seat";
}

class CardPlayerEmotionTest : public CardPlayerTest {
protected:
    CardPlayerEmotionTest() {
        seat.emotionContainer = stage::Node::create();
        scene->addChild(seat.emotionContainer.get());
        kit.runScene(scene);
    }
    // The frame cache is shared by the process, so the two pictures added by the test are taken
    // out again.
    ~CardPlayerEmotionTest() override {
        for (const Emotion* emotion : {&emotions::Angry, &emotions::Killyou}) {
            stage::SpriteFrameCache::getInstance()->removeSpriteFrameByName(emotion->getTextureName());
        }
    }

    TestSeat seat{1, PointMode::Casino, false};
    stage::StageTestKit kit;
    stage::Scene* scene = stage::Scene::create();
};

TEST_F(CardPlayerEmotionTest, AnEmotionOfTheClampedPointShowsForThreeSeconds) {
    // Only the two angry pictures exist, so a sprite appears only for an emotion of point -2.
    for (const Emotion* emotion : {&emotions::Angry, &emotions::Killyou}) {
        stage::SpriteFrameCache::getInstance()->addSpriteFrame(
            stage::SpriteFrame::createWithTexture(nullptr, stage::Rect(0, 0, 8, 8)), emotion->getTextureName());
    }
    for (int shown = 1; shown <= 8; ++shown) {
        // -3.2 points are cut to the lowest emotion, -2, for which both pictures are present. Time
        // does not advance in this loop, so each call adds a sprite and none has gone yet.
        seat.onPointsChanged(1, 0, -3.2f);
        EXPECT_EQ(seat.emotionContainer->getChildrenCount(), static_cast<std::size_t>(shown));
    }
    // Just past three seconds, when all eight sprites must be gone.
    kit.stepSeconds(3.1f);
    EXPECT_EQ(seat.emotionContainer->getChildrenCount(), 0u);

    seat.emotionContainer.reset();
    seat.onPointsChanged(1, 0, -2);  // no container: nothing to show in
}

} // namespace
} // namespace dravlon
