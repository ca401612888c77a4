/*
 * Plays short deals from chosen hands and compares the events and points they lead to with figures
 * worked out by hand. ScriptedDeal holds the state and the events it has given off: play and pass
 * go through apply, which takes just legal moves, and takeEvents hands over the event lines since
 * its last call. In those lines PointsChanged shows the seat, its new total and, in brackets, the
 * change. The last test leaves scripts behind and compares random play with the same moves put
 * through applyAction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/thirteen/State.h"
#include "tests/engine/CardText.h"
#include "tests/engine/EventText.h"
#include "tests/engine/thirteen/SeededDeal.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;
using test::cards;
using testing::ElementsAre;

// A deal from given hands, played move by move; every move must be one of
// the legal moves of the seat to move.
class ScriptedDeal {
public:
    // Hands may be smaller than thirteen cards, which keeps scripts short. A seat still holding
    // all thirteen counts as frozen when another goes out, so the tests about freezing deal full
    // hands.
    ScriptedDeal(PointMode mode, std::array<const char*, 4> hands, int first, const char* required = "")
        : state(mode, {cards(hands[0]), cards(hands[1]), cards(hands[2]), cards(hands[3])}, first, cards(required)) {}

    void play(const char* text) { apply(Action::createPlayAction(cards(text))); }
    void pass() { apply(Action::createPassAction()); }

    // Clears the list, so a test can call this midway to drop the events of its set-up and then
    // check just what follows.
    std::vector<std::string> takeEvents() {
        auto lines = test::describe(events);
        events.clear();
        return lines;
    }

    State state;
    core::StateEventVector events;

private:
    void apply(const Action& action) {
        const auto legal = state.getLegalMoves(static_cast<unsigned>(state.getNextPlayerIndex()));
        // A failed ASSERT leaves apply but not the calling test: the move is not applied and the
        // script goes on with the same seat to move, so the first failure is the one to read.
        ASSERT_NE(std::find(legal.begin(), legal.end(), action), legal.end())
            << "not a legal move of seat " << state.getNextPlayerIndex();
        state.applyAction(action, events);
    }
};

std::vector<float> pointsOf(const State& state) {
    return {state.getPoints(0), state.getPoints(1), state.getPoints(2), state.getPoints(3)};
}

TEST(StateTest, APlainFinishRanksEverySeatAndTheLastPaysItsTwo) {
    for (const PointMode mode : {PointMode::Score, PointMode::Casino}) {
        // Seat 1 goes out first, seat 0 second, seat 2 third. Places pay 3, 2, 1, 0 in Score and
        // 2, 1, -1, -2 in Casino. Seat 3 is left with 4♦ 2♠ and pays for 2♠, worth 1 or 0.5, to
        // third place: in Casino it ends on -2 - 0.5 = -2.5 and seat 2 on -1 + 0.5 = -0.5.
        ScriptedDeal deal(mode, {"3♠ 9♦", "5♣", "6♥ J♣", "4♦ 2♠"}, 0);
        deal.play("3♠");
        deal.play("5♣");
        deal.play("6♥");
        deal.pass();
        deal.play("9♦");
        deal.play("J♣");
        const bool score = mode == PointMode::Score;
        EXPECT_THAT(deal.takeEvents(),
                    ElementsAre("CardsPlayed 0: 3♠", "CardsPlayed 1: 5♣ over 3♠",
                                score ? "PointsChanged 1: 3 (3)" : "PointsChanged 1: 2 (2)",
                                "PlayerFinished 1: ranking 1", "CardsPlayed 2: 6♥ over 5♣", "PlayerPassed 3",
                                "CardsPlayed 0: 9♦ over 6♥", score ? "PointsChanged 0: 2 (2)" : "PointsChanged 0: 1 (1)",
                                "PlayerFinished 0: ranking 2", "CardsPlayed 2: J♣ over 9♦",
                                score ? "PointsChanged 2: 1 (1)" : "PointsChanged 2: -1 (-1)",
                                "PlayerFinished 2: ranking 3", score ? "PointsChanged 3: 0 (0)" : "PointsChanged 3: -2 (-2)",
                                "PlayerFinished 3: ranking 4", score ? "PointsChanged 3: -1 (-1)" : "PointsChanged 3: -2.5 (-0.5)",
                                score ? "PointsChanged 2: 2 (1)" : "PointsChanged 2: -0.5 (0.5)", "GameOver"));
        EXPECT_EQ(pointsOf(deal.state), score ? std::vector<float>({2, 3, 2, -1}) : std::vector<float>({1, 2, -0.5F, -2.5F}));
        EXPECT_EQ(deal.state.nextTurnEvent(), nullptr);
    }
}

TEST(StateTest, ASingleTwoChoppedByAFourOfAKindGivesThePassedSeatOneMoreTurn) {
    ScriptedDeal deal(PointMode::Score, {"2♥ 3♠", "4♣ 9♦", "6♠ 6♣ 6♦ 6♥ 8♣", "5♦ 7♦"}, 0);
    deal.play("2♥");
    deal.pass();
    // Seat 1 passed against the Two, before this bomb was on the table. Once seats 3 and 0 have
    // passed too, it is asked again, and the round is a bomb round until it answers.
    deal.play("6♠ 6♣ 6♦ 6♥");
    deal.pass();
    deal.pass();
    EXPECT_TRUE(deal.state.isBombRound());
    EXPECT_EQ(deal.state.getNextPlayerIndex(), 1);
    EXPECT_EQ(test::describe(*deal.state.nextTurnEvent()), "TurnStarted 1 again against 6♠ 6♣ 6♦ 6♥");
    // Seat 1 holds nothing that beats four Sixes, so passing is its one move.
    EXPECT_EQ(deal.state.getLegalMoves(1), std::vector<Action>{Action::createPassAction()});
    // This pass ends the round, so 2♥ is paid for now (4 points) and seat 2 leads.
    deal.pass();
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("CardsPlayed 0: 2♥", "PlayerPassed 1", "CardsPlayed 2: 6♠ 6♣ 6♦ 6♥ over 2♥", "PlayerPassed 3",
                            "PlayerPassed 0", "PlayerPassed 1", "PointsChanged 0: -4 (-4)", "PointsChanged 2: 4 (4)"));
    EXPECT_TRUE(deal.state.isNewRound());
    EXPECT_FALSE(deal.state.isBombRound());
    EXPECT_EQ(deal.state.getNextPlayerIndex(), 2);
    EXPECT_EQ(test::describe(*deal.state.nextTurnEvent()), "RoundStarted 2");
}

struct ChopRow {
    const char* name;
    PointMode mode;
    std::array<const char*, 4> hands;
    const char* lead;
    const char* chop;
    float paid;
};

class ChopTest : public testing::TestWithParam<ChopRow> {};

// Two plays, three passes and two changes of points make seven events, with the payer at index 5
// and the receiver at 6. Seat 1 keeps a card in every row, so no finishing event is mixed in.
TEST_P(ChopTest, TheChoppedSeatPaysTheValueOfItsSetWhenTheRoundEnds) {
    const ChopRow row = GetParam();
    ScriptedDeal deal(row.mode, row.hands, 0);
    deal.play(row.lead);
    deal.play(row.chop);
    deal.pass();
    deal.pass();
    deal.pass();
    const auto events = deal.takeEvents();
    ASSERT_EQ(events.size(), 7u);
    std::ostringstream loser;
    std::ostringstream winner;
    loser << "PointsChanged 0: " << -row.paid << " (" << -row.paid << ")";
    winner << "PointsChanged 1: " << row.paid << " (" << row.paid << ")";
    EXPECT_EQ(events[5], loser.str());
    EXPECT_EQ(events[6], winner.str());
    EXPECT_EQ(deal.state.getNextPlayerIndex(), 1);
}

void PrintTo(const ChopRow& row, std::ostream* out) { *out << row.name; }

// The beaten set gives the price, not the one that beats it. In Casino 2♣ 2♥ costs (2 + 4) / 2 = 3
// although four pairs beat it, and three pairs cost 4 / 2 = 2; in Score four Fives cost 7.
INSTANTIATE_TEST_SUITE_P(
    Chops, ChopTest,
    testing::Values(
        ChopRow{"TwoOfSpadesByFoak", PointMode::Score, {"2♠ 3♠", "9♠ 9♣ 9♦ 9♥ 4♣", "5♦", "7♦"}, "2♠", "9♠ 9♣ 9♦ 9♥", 1},
        ChopRow{"TwoOfHeartsByThreePairs", PointMode::Casino,
                {"2♥ 3♠", "4♠ 4♣ 5♦ 5♥ 6♠ 6♥ 8♣", "5♣", "7♦"}, "2♥", "4♠ 4♣ 5♦ 5♥ 6♠ 6♥", 2},
        ChopRow{"PairOfTwosByFoak", PointMode::Score, {"2♠ 2♦ 3♠", "9♠ 9♣ 9♦ 9♥ 4♣", "5♦", "7♦"}, "2♠ 2♦",
                "9♠ 9♣ 9♦ 9♥", 4},
        ChopRow{"PairOfTwosByFourPairs", PointMode::Casino,
                {"2♣ 2♥ 3♠", "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥ K♦", "5♦", "4♦"}, "2♣ 2♥", "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥", 3},
        ChopRow{"FoakByFourPairs", PointMode::Score,
                {"5♠ 5♣ 5♦ 5♥ 3♠", "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥ K♦", "4♦", "6♦"}, "5♠ 5♣ 5♦ 5♥",
                "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥", 7},
        ChopRow{"ThreePairsByFoak", PointMode::Casino,
                {"3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 9♦", "J♠ J♣ J♦ J♥ 6♣", "8♦", "7♦"}, "3♠ 3♣ 4♦ 4♥ 5♠ 5♥", "J♠ J♣ J♦ J♥", 2},
        ChopRow{"ThreePairsByFourPairs", PointMode::Score,
                {"3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 9♦", "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥ K♦", "8♣", "6♦"}, "3♠ 3♣ 4♦ 4♥ 5♠ 5♥",
                "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥", 4}));

TEST(StateTest, StackedChopsArePaidWholeByTheLastSeatChopped) {
    ScriptedDeal deal(PointMode::Score,
                      {"2♥ 3♠", "6♠ 6♣ 6♦ 6♥ 4♣", "7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥ K♦", "5♦"}, 0);
    deal.play("2♥");
    deal.play("6♠ 6♣ 6♦ 6♥");
    // The debt moves on with each chop: 4 for 2♥ and 7 for the four Sixes make 11, which seat 1
    // pays alone. Seat 0, chopped first, pays nothing.
    deal.play("7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥");
    deal.pass();
    deal.pass();
    deal.pass();
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("CardsPlayed 0: 2♥", "CardsPlayed 1: 6♠ 6♣ 6♦ 6♥ over 2♥",
                            "CardsPlayed 2: 7♠ 7♣ 8♦ 8♥ 9♠ 9♥ 10♠ 10♥ over 6♠ 6♣ 6♦ 6♥", "PlayerPassed 3",
                            "PlayerPassed 0", "PlayerPassed 1", "PointsChanged 1: -11 (-11)", "PointsChanged 2: 11 (11)"));
}

TEST(StateTest, ARoundWonByAHigherTwoPaysNothing) {
    ScriptedDeal deal(PointMode::Score, {"2♠ 3♠", "2♥ 4♣", "5♦ 6♦", "7♦ 8♦"}, 0);
    deal.play("2♠");
    // 2♥ beats 2♠ as an ordinary higher card, so no chop is counted and the round ends without
    // PointsChanged.
    deal.play("2♥");
    deal.pass();
    deal.pass();
    deal.pass();
    EXPECT_THAT(deal.takeEvents(), ElementsAre("CardsPlayed 0: 2♠", "CardsPlayed 1: 2♥ over 2♠", "PlayerPassed 2",
                                               "PlayerPassed 3", "PlayerPassed 0"));
    EXPECT_EQ(pointsOf(deal.state), std::vector<float>({0, 0, 0, 0}));
}

TEST(StateTest, ThreePassesGiveTheRoundToThePlayerAndAFinishedWinnerHandsTheLeadOn) {
    ScriptedDeal deal(PointMode::Score, {"K♠ 3♣", "A♥", "4♦ 5♦", "6♦ 7♦"}, 1);
    // A♥ is seat 1's last card. The round it wins still needs the three passes, and then the lead
    // goes to the next seat, 2.
    deal.play("A♥");
    deal.pass();
    deal.pass();
    deal.pass();
    EXPECT_TRUE(deal.state.isNewRound());
    EXPECT_EQ(deal.state.getWinningCollection(), CardCollection());
    EXPECT_EQ(deal.state.getNextPlayerIndex(), 2);

    ScriptedDeal plain(PointMode::Score, {"K♠ 3♣", "A♥ 3♦", "4♦ 5♦", "6♦ 7♦"}, 1);
    plain.play("A♥");
    plain.pass();
    plain.pass();
    plain.pass();
    EXPECT_EQ(plain.state.getNextPlayerIndex(), 1);
    EXPECT_EQ(test::describe(*plain.state.nextTurnEvent()), "RoundStarted 1");
}

TEST(StateTest, TheFirstPlayOfAMatchMustContainTheThreeOfSpades) {
    ScriptedDeal deal(PointMode::Score, {"3♠ 4♣ 5♦ 9♥", "6♣", "7♣", "8♣"}, 0, "3♠");
    const auto moves = deal.state.getLegalMoves(0);
    ASSERT_FALSE(moves.empty());
    for (const Action& move : moves) {
        EXPECT_TRUE(move.getCollection().contains(cards("3♠"))) << getDescription(move.getCollection());
    }
    EXPECT_TRUE(deal.state.getLegalMoves(1).empty());
    deal.play("3♠ 4♣ 5♦");
    // The duty to include 3♠ ends with the first play; if it stayed, later plays could not meet it
    // once the card is gone.
    EXPECT_EQ(deal.state.getRequiredCollection(), CardCollection());
}

// Seat 0 goes out first; seats 1 and 2 still hold 13 cards, and seat 2
// passed over the Two of hearts while holding four Fours.
constexpr std::array<const char*, 4> frozenHands{
    "2♥ A♥", "3♠ 5♠ 5♦ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠", "4♠ 4♣ 4♦ 4♥ 6♣ 6♦ 7♣ 7♦ 8♣ 9♦ 10♦ J♣ Q♦", "3♣ 3♦"};

TEST(StateTest, TheFrozenSeatThatCouldHaveBeatenPaysForBothFrozenSeats) {
    ScriptedDeal deal(PointMode::Score, frozenHands, 0);
    deal.play("2♥");
    deal.pass();
    deal.pass();
    deal.pass();
    deal.takeEvents();
    // A♥ is seat 0's last card, and seats 1 and 2 still have thirteen. Seat 2 could have beaten 2♥
    // and passed, so it pays 7 + 13 = 20 for both. Seat 0 gets the 20 in place of the usual 3 for
    // going out first, hence its second change of 0.
    deal.play("A♥");
    // Penalties: seat 1 -(6 + 1 for its Two), seat 2 -(6 + 7 for its Fours).
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("CardsPlayed 0: A♥", "PointsChanged 2: -20 (-20)", "PlayerFinished 2: ranking 9",
                            "PlayerFinished 1: ranking 8", "PointsChanged 0: 20 (20)", "PointsChanged 0: 20 (0)",
                            "PlayerFinished 0: ranking 7", "PointsChanged 3: 2 (2)", "PlayerFinished 3: ranking 2",
                            "GameOver"));
    EXPECT_EQ(pointsOf(deal.state), std::vector<float>({20, 0, -20, 2}));
    EXPECT_EQ(deal.state.getFirstPlayerIndex(), 2);
}

TEST(StateTest, TwoFrozenSeatsLeaveTheCasinoSecondUnpaid) {
    ScriptedDeal deal(PointMode::Casino, frozenHands, 0);
    deal.play("2♥");
    deal.pass();
    deal.pass();
    deal.pass();
    // 4.5 + 7.5 = 12 moves from seat 2 to seat 0. Seat 3's 1 is the same as second place gets in a
    // plain Casino finish and comes on top, so the totals add up to 1.
    deal.play("A♥");
    // Penalties: seat 1 -(4 + 0.5), seat 2 -(4 + 3.5); seat 3 is Second with +1.
    EXPECT_EQ(pointsOf(deal.state), std::vector<float>({12, 0, -12, 1}));
}

TEST(StateTest, WithoutACompensatorEachFrozenSeatPaysItsOwnPenalty) {
    // Seat 2 holds no bomb: nobody could beat the Two of hearts.
    ScriptedDeal deal(PointMode::Score,
                      {"2♥ A♥", "3♠ 5♠ 5♦ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠",
                       "4♠ 4♣ 4♦ 6♥ 6♣ 6♦ 7♣ 7♦ 8♣ 9♦ 10♦ J♣ Q♦", "3♣ 3♦"},
                      0);
    deal.play("2♥");
    deal.pass();
    deal.pass();
    deal.pass();
    deal.takeEvents();
    deal.play("A♥");
    // Seat 2 pays 6 for its thirteen cards and seat 1 pays 6 + 1 for 2♠; seat 0 receives 13. Both
    // frozen seats rank 8, where a seat that pays for others ranks 9.
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("CardsPlayed 0: A♥", "PointsChanged 2: -6 (-6)", "PointsChanged 1: -7 (-7)",
                            "PlayerFinished 2: ranking 8", "PlayerFinished 1: ranking 8", "PointsChanged 0: 13 (13)",
                            "PointsChanged 0: 13 (0)", "PlayerFinished 0: ranking 7", "PointsChanged 3: 2 (2)",
                            "PlayerFinished 3: ranking 2", "GameOver"));
}

TEST(StateTest, FreezingAllThreeOpponentsRanksEverySeatOnce) {
    ScriptedDeal deal(PointMode::Casino,
                      {"3♠", "4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠ 3♣", "4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣ K♣ A♣ 2♣ 3♦",
                       "4♦ 5♦ 6♦ 7♦ 8♦ 9♦ 10♦ J♦ Q♦ K♦ A♦ 2♦ 3♥"},
                      0, "3♠");
    // Seat 0's single card ends the deal at once. The frozen seats are settled from seat 3 down to
    // seat 1, and seat 0 gets 5.5 + 5 + 4.5 = 15; nobody is left to come second, so GameOver
    // follows.
    deal.play("3♠");
    // Penalties: -(4 + 0.5), -(4 + 1), -(4 + 1.5), each its own.
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("CardsPlayed 0: 3♠", "PointsChanged 3: -5.5 (-5.5)", "PointsChanged 2: -5 (-5)",
                            "PointsChanged 1: -4.5 (-4.5)", "PlayerFinished 3: ranking 8", "PlayerFinished 2: ranking 8",
                            "PlayerFinished 1: ranking 8", "PointsChanged 0: 15 (15)", "PointsChanged 0: 15 (0)",
                            "PlayerFinished 0: ranking 7", "GameOver"));
}

// Seat 3 holds six consecutive pairs, seat 1 the four Twos.
constexpr std::array<const char*, 4> instantHands{
    "Q♠ Q♣ Q♦ Q♥ 3♥ 4♥ 5♥ 6♦ 6♥ 8♦ 9♣ 10♣ J♣", "2♠ 2♣ 2♦ 2♥ 3♦ 5♦ 7♦ 9♠ 10♠ J♠ K♠ A♠ 4♦",
    "7♥ 8♥ 9♦ 9♥ 10♦ 10♥ J♦ J♥ K♣ K♦ A♣ A♦ A♥", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣ 7♠ 7♣ 8♠ 8♣ K♥"};

TEST(StateTest, TheFirstInstantWinnerClockwiseFromTheStartSeatTakesTheDeal) {
    ScriptedDeal deal(PointMode::Casino, instantHands, 0);
    // The search starts at seat 2, which does not win, and reaches seat 3 before seat 1, so seat 3
    // takes the deal though seat 1 could have. The payments add up to 3 + 6 + 4.5 = 13.5.
    deal.state.checkInstantWin(true, 2, &deal.events);
    // Losers pay 1 and the value of their hands: 3.5 (four Queens), 5 (the Twos), 2 (three pairs).
    EXPECT_THAT(deal.takeEvents(),
                ElementsAre("PlayerFinished 3: ranking 5 instant 6", "PlayerFinished 2: ranking 6 instant 6",
                            "PointsChanged 2: -3 (-3)", "PlayerFinished 1: ranking 6 instant 6",
                            "PointsChanged 1: -6 (-6)", "PlayerFinished 0: ranking 6 instant 6",
                            "PointsChanged 0: -4.5 (-4.5)", "PointsChanged 3: 13.5 (13.5)", "GameOver"));
    EXPECT_EQ(deal.state.getFirstPlayerIndex(), -1);
    EXPECT_EQ(deal.state.getNextRequiredCollection(), cards("3♠"));

    ScriptedDeal fromSeatOne(PointMode::Score, instantHands, 0);
    // From seat 1 the four Twos come first. In Score the winner gets a flat 6 and the others lose
    // nothing, while Casino makes each loser pay.
    fromSeatOne.state.checkInstantWin(false, 1, &fromSeatOne.events);
    EXPECT_EQ(pointsOf(fromSeatOne.state), std::vector<float>({0, 6, 0, 0}));
    EXPECT_EQ(fromSeatOne.state.getRanking(1), PlayerRanking::InstantWinner);
    EXPECT_EQ(fromSeatOne.state.getInstantWin(), InstantWin::SixSequentialPairs);
}

TEST(StateTest, MovesPrintAsPlayOrPass) {
    std::ostringstream play;
    Action::createPlayAction(cards("3♠ 3♦ 4♥")).dump(play);
    EXPECT_EQ(play.str(), "PLAY: 3♠ 3♦ 4♥");
    std::ostringstream pass;
    Action::createPassAction().dump(pass);
    EXPECT_EQ(pass.str(), "PASS");
    // The mask of these cards is 2^51 + 1, yet the hash expected is 1: the bit of 2♥ does not show
    // in it.
    EXPECT_EQ(Action::createPlayAction(cards("2♥ 3♠")).hash(), 1u);
}

TEST(StateTest, OpeningEventsOfADeal) {
    ScriptedDeal deal(PointMode::Score, {"3♠ 9♦", "5♣", "6♥ J♣", "4♦ 2♠"}, 0, "3♠");
    EXPECT_EQ(test::describe(*deal.state.newGameEvent()), "HandsDealt 0");
    EXPECT_EQ(test::describe(*deal.state.nextTurnEvent()), "RoundStarted 0");
    deal.play("3♠");
    // The dealing event is there before the first move; after it newGameEvent gives null.
    EXPECT_EQ(deal.state.newGameEvent(), nullptr);
    EXPECT_EQ(test::describe(*deal.state.nextTurnEvent()), "TurnStarted 1 against 3♠");
}

// The playout's own move leaves the deal exactly as the same move applied
// through the rules does, passes (and what they say about compensating)
// included.
TEST(StateTest, ARandomMoveEndsWhereTheSameMoveAppliedEndsInBothPointModes) {
    unsigned passes = 0;
    for (const PointMode mode : {PointMode::Score, PointMode::Casino}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            State state = test::dealSeeded(seed, mode);
            while (!state.isTerminal()) {
                // The copy is taken before the move; playRandomMove picks the move itself, and
                // getLastAction tells which one to repeat on the copy.
                State byRules = state;
                ASSERT_TRUE(state.playRandomMove());
                byRules.applyAction(state.getLastAction());
                ASSERT_EQ(state.save(), byRules.save()) << "seed " << seed;
                passes += state.getLastAction().isPass() ? 1 : 0;
            }
        }
    }
    // Guards against a run with hardly any passes, in which the comparison would prove little
    // about them.
    EXPECT_GT(passes, 100U);
}

} // namespace
} // namespace engine::thirteen
