/*
 * Checks the card deck's list of players, its reports about wrong players, and how it passes a
 * deal on to the animation. The deck under test is the real one except for the animation, which a
 * subclass replaces. Bad input shows up as assertion lines in the log, so the tests compare the
 * functions named there with the ones expected.
 */
#include "Classes/adapter/CardDeck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/AndroidLog.h"
#include "platform/stage/Log.h"
#include "tests/Classes/adapter/TestSeat.h"

namespace dravlon {
namespace {

using testing::TestSeat;

// Records the deal that the animation was given.
class RecordingDeck : public CardDeck {
public:
    using CardDeck::dealCards;

    // Replaces the timed animation, so done runs before this returns. The test calls the shorter
    // dealCards of the base class, which arrives here with its default times.
    void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done,
                   float flightSeconds, float intervalSeconds) override {
        dealtHands = hands;
        first = firstPlayer;
        flight = flightSeconds;
        interval = intervalSeconds;
        done();
    }

    std::array<Hand, 4> dealtHands{};
    int first = -1;
    float flight = 0;
    float interval = 0;
};

class CardDeckTest : public ::testing::Test {
protected:
    std::vector<std::string> assertedFunctions() const {
        std::vector<std::string> functions;
        for (const auto& line : log.linesWithTag(stage::Log::AssertTag)) {
            // "function:" has nine characters, so start is the first letter of the name, which
            // runs up to the next space: "function:verify " gives "verify".
            const auto start = line.text.find("function:") + 9;
            functions.push_back(line.text.substr(start, line.text.find(' ', start) - start));
            EXPECT_EQ(line.text.rfind("Classes/adapter/CardDeck ", 0), 0u) << line.text;
        }
        return functions;
    }

    stage::LogCapture log;
    // extra has the same seat number as seat1, which makes the shared-seat cases possible.
    TestSeat seat0{0}, seat1{1}, seat2{2}, seat3{3}, extra{1};
    RecordingDeck deck;
};

TEST_F(CardDeckTest, VerifyReportsMoreThanFourPlayersAndSharedSeats) {
    struct Case {
        std::vector<TestSeat*> players;
        std::vector<std::string> reported;
    };
    // Five players give two reports, one for more than four and one for seat 1 being held twice;
    // the pair on seat 1 gives only the second.
    const Case cases[] = {
        {{&seat0, &seat1, &seat2, &seat3}, {}},
        {{&seat3, &seat1}, {}},
        {{&seat0, &seat1, &seat2, &seat3, &extra}, {"verify", "verify"}},
        {{&seat1, &extra}, {"verify"}},
    };
    for (const Case& c : cases) {
        deck.clearAllPlayers();
        for (TestSeat* player : c.players) {
            deck.addPlayer(player);
        }
        // Cleared after the players are added, so only what verify() logs is counted.
        log.clear();
        deck.verify();
        EXPECT_EQ(assertedFunctions(), c.reported) << c.players.size() << " players";
    }
}

// The second add of seat2 is reported but kept in the list, while a null player is reported and
// left out.
TEST_F(CardDeckTest, APlayerAddedTwiceIsReportedAndListedTwice) {
    deck.addPlayer(&seat2);
    deck.addPlayer(&seat2);
    deck.addPlayer(nullptr);
    EXPECT_EQ(deck.getPlayers(), (std::vector<CardPlayer*>{&seat2, &seat2}));
    EXPECT_EQ(assertedFunctions(), (std::vector<std::string>{"addPlayer", "addPlayer"}));
}

TEST_F(CardDeckTest, RemovingKeepsTheOrderAndAnUnknownPlayerChangesNothing) {
    for (TestSeat* player : {&seat0, &seat1, &seat2, &seat3}) {
        deck.addPlayer(player);
    }
    deck.removePlayer(&seat1);
    EXPECT_EQ(deck.getPlayers(), (std::vector<CardPlayer*>{&seat0, &seat2, &seat3}));
    deck.removePlayer(&extra);
    EXPECT_EQ(deck.getPlayers(), (std::vector<CardPlayer*>{&seat0, &seat2, &seat3}));
    EXPECT_EQ(assertedFunctions(), std::vector<std::string>{"removePlayer"});
}

TEST_F(CardDeckTest, NotifyCallsEveryPlayerInListOrder) {
    for (TestSeat* player : {&seat2, &seat0, &seat3}) {
        deck.addPlayer(player);
    }
    std::vector<int> seats;
    // The result 2, 0, 3 is the order of adding, not of seat numbers.
    deck.notify([&seats](CardPlayer* player) { seats.push_back(player->getPlayerIndex()); });
    EXPECT_EQ(seats, (std::vector<int>{2, 0, 3}));
}

TEST_F(CardDeckTest, DealingHandsTheDealToTheAnimationWithTheStandardTimes) {
    std::array<CardDeck::Hand, 4> hands{};
    hands[1].push_back(engine::core::Card(0));
    hands[3].push_back(engine::core::Card(51));
    bool done = false;
    deck.dealCards(hands, 1, [&done] { done = true; });
    EXPECT_EQ(deck.first, 1);
    EXPECT_FLOAT_EQ(deck.flight, 0.2f);
    EXPECT_FLOAT_EQ(deck.interval, 0.1f);
    ASSERT_EQ(deck.dealtHands[1].size(), 1u);
    EXPECT_EQ(deck.dealtHands[1][0], engine::core::Card(0));
    EXPECT_EQ(deck.dealtHands[3][0], engine::core::Card(51));
    EXPECT_TRUE(done);
}

} // namespace
} // namespace dravlon
