/*
 * Checks the rules for card combinations as tables of hands written as text, which cards() turns
 * into sets. The first table states which kind each hand is and runs it through both the set and
 * the list overloads. The second kind of table puts a candidate on a set already on the table and
 * asks whether it beats it, first among sets of the same size and then for the chops, where a bomb
 * beats something of another kind.
 */
#include <gtest/gtest.h>

#include "engine/core/CardList.h"
#include "engine/thirteen/Checker.h"
#include "tests/engine/CardText.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;
using test::cards;

// At most one flag is true in each row, because the kinds exclude one another. A row with no true
// flag is a hand that may not be played as a combination.
struct KindRow {
    const char* hand;
    bool single, pair, triple, foak, sequence, doubleSequence;
};

void PrintTo(const KindRow& row, std::ostream* out) { *out << '{' << row.hand << '}'; }

class CheckerKindTest : public testing::TestWithParam<KindRow> {};

// The set overloads and the list overloads must agree on every row.
TEST_P(CheckerKindTest, KindsOfSetsAndListsAgree) {
    const KindRow row = GetParam();
    const CardCollection set = cards(row.hand);
    // The bound of 13 leaves room for the longest row, a sequence of 12 cards.
    const auto list = getCards<13>(set);
    EXPECT_EQ(Checker::isSingle(set), row.single);
    EXPECT_EQ(Checker::isPair(set), row.pair);
    EXPECT_EQ(Checker::isTriple(set), row.triple);
    EXPECT_EQ(Checker::isFourOfAKind(set), row.foak);
    EXPECT_EQ(Checker::isSequence(set), row.sequence);
    EXPECT_EQ(Checker::isDoubleSequence(set), row.doubleSequence);
    // Derived from the six flags rather than written into the table, so a new row cannot
    // contradict itself.
    const bool combination = row.single || row.pair || row.triple || row.foak || row.sequence || row.doubleSequence;
    EXPECT_EQ(Checker::isCombination(set), combination);

    EXPECT_EQ(Checker::isSingle(list), row.single);
    EXPECT_EQ(Checker::isPair(list), row.pair);
    EXPECT_EQ(Checker::isTriple(list), row.triple);
    EXPECT_EQ(Checker::isFourOfAKind(list), row.foak);
    EXPECT_EQ(Checker::isSequence(list), row.sequence);
    EXPECT_EQ(Checker::isDoubleSequence(list), row.doubleSequence);
    EXPECT_EQ(Checker::isCombination(list), combination);
}

// Most rows without a true flag are near misses. K A 2 fails because a Two does not extend a
// sequence, and 3 4 6 because of the gap. Two neighbouring pairs are one pair short of a double
// sequence, and a seventh card spoils three good pairs. 3 3 3 4 5 5 has six cards over three
// neighbouring ranks, but not two of each.
INSTANTIATE_TEST_SUITE_P(
    Sets, CheckerKindTest,
    testing::Values(KindRow{"", false, false, false, false, false, false},
                    KindRow{"2♥", true, false, false, false, false, false},
                    KindRow{"7♠ 7♥", false, true, false, false, false, false},
                    KindRow{"7♠ 8♠", false, false, false, false, false, false},
                    KindRow{"9♣ 9♦ 9♥", false, false, true, false, false, false},
                    KindRow{"5♠ 5♣ 5♦ 5♥", false, false, false, true, false, false},
                    KindRow{"5♠ 5♣ 5♦ 6♥", false, false, false, false, false, false},
                    KindRow{"Q♠ K♦ A♥", false, false, false, false, true, false},
                    KindRow{"K♠ A♦ 2♥", false, false, false, false, false, false},
                    KindRow{"3♠ 4♣ 6♦", false, false, false, false, false, false},
                    KindRow{"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠", false, false, false, false, true, false},
                    KindRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥", false, false, false, false, false, true},
                    KindRow{"3♠ 3♣ 4♦ 4♥", false, false, false, false, false, false},
                    KindRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠", false, false, false, false, false, false},
                    KindRow{"3♠ 3♣ 3♦ 4♦ 5♠ 5♥", false, false, false, false, false, false},
                    KindRow{"3♠ 3♣ 4♦ 4♥ 6♠ 6♥", false, false, false, false, false, false},
                    KindRow{"K♠ K♣ A♦ A♥ 2♠ 2♥", false, false, false, false, false, false},
                    KindRow{"10♠ 10♣ J♦ J♥ Q♠ Q♥ K♠ K♣ A♦ A♥", false, false, false, false, false, true}));

TEST(CheckerTest, TwosAndBombs) {
    // Only one or two Twos count here. Three of them are rejected, and so are another rank and the
    // empty set.
    EXPECT_TRUE(Checker::isTwos(cards("2♠")));
    EXPECT_TRUE(Checker::isTwos(cards("2♦ 2♥")));
    EXPECT_FALSE(Checker::isTwos(cards("2♣ 2♦ 2♥")));
    EXPECT_FALSE(Checker::isTwos(cards("A♥")));
    EXPECT_FALSE(Checker::isTwos(CardCollection()));
    EXPECT_TRUE(Checker::isBomb(cards("J♠ J♣ J♦ J♥")));
    EXPECT_TRUE(Checker::isBomb(cards("3♠ 3♣ 4♦ 4♥ 5♠ 5♥")));
    // Three Twos are a triple and no bomb, however high they rank.
    EXPECT_FALSE(Checker::isBomb(cards("2♠ 2♣ 2♦")));
}

// The candidate is the set played on top of the table set. A false row says that this candidate
// does not beat the table, not that the table would beat the candidate: neither of 3♠ 4♠ and 5♠ 6♠
// is a combination.
struct BeatRow {
    const char* table;
    const char* candidate;
    bool beats;
};

void PrintTo(const BeatRow& row, std::ostream* out) { *out << '{' << row.candidate << "} on {" << row.table << '}'; }

class CheckerBeatTest : public testing::TestWithParam<BeatRow> {};

TEST_P(CheckerBeatTest, CandidateBeatsTheSetOnTheTable) {
    const BeatRow row = GetParam();
    // For a chop the size and rank of the candidate matter less than its kind. A single Two falls
    // to four of a kind or to three or more neighbouring pairs, while a pair of Twos needs four of
    // a kind or at least four pairs. Three Twos cannot be chopped, and neither can an Ace.
    EXPECT_EQ(Checker::isLessThan(cards(row.table), cards(row.candidate)), row.beats);
    // The same question with the arguments swapped, so the two functions cannot drift apart.
    EXPECT_EQ(Checker::isGreaterThan(cards(row.candidate), cards(row.table)), row.beats);
}

// Sets of one kind and length are decided by their highest card, by rank and then by suit in the
// order ♠ ♣ ♦ ♥. 7♣ 7♥ beats 7♠ 7♦ because ♥ is above ♦, and 8♣ 8♦ loses to 8♠ 8♥ for the same
// reason. A different length or kind does not beat the table here, and an empty side gives false
// either way round.
INSTANTIATE_TEST_SUITE_P(
    SameSize, CheckerBeatTest,
    testing::Values(BeatRow{"3♠", "3♣", true}, BeatRow{"3♣", "3♠", false}, BeatRow{"A♥", "2♠", true},
                    BeatRow{"7♠ 7♦", "7♣ 7♥", true}, BeatRow{"8♠ 8♥", "8♣ 8♦", false},
                    BeatRow{"9♠ 9♣ 9♦", "10♠ 10♣ 10♦", true}, BeatRow{"5♠ 6♦ 7♦", "5♣ 6♠ 7♥", true},
                    BeatRow{"5♠ 6♦ 7♥", "5♣ 6♠ 7♦", false}, BeatRow{"5♠ 6♦ 7♥", "4♣ 5♣ 6♠ 7♦", false},
                    BeatRow{"5♠ 6♦ 7♥", "8♠ 8♣ 8♦", false}, BeatRow{"3♠ 4♠", "5♠ 6♠", false},
                    BeatRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥", "4♠ 4♣ 5♦ 5♣ 6♠ 6♥", true},
                    BeatRow{"5♠ 5♣ 5♦ 5♥", "6♠ 6♣ 6♦ 6♥", true}, BeatRow{"", "3♠", false}, BeatRow{"3♠", "", false}));

// Every row of the chop table, with one candidate just outside each rule.
INSTANTIATE_TEST_SUITE_P(
    Chops, CheckerBeatTest,
    testing::Values(BeatRow{"2♥", "3♠ 3♣ 3♦ 3♥", true}, BeatRow{"2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥", true},
                    BeatRow{"2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", true},
                    BeatRow{"2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♥", true},
                    BeatRow{"2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♥ 8♠ 8♥", true},
                    BeatRow{"A♥", "3♠ 3♣ 3♦ 3♥", false}, BeatRow{"A♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥", false},
                    BeatRow{"2♥", "3♠ 3♣ 3♦", false},
                    BeatRow{"2♠ 2♥", "3♠ 3♣ 3♦ 3♥", true}, BeatRow{"2♠ 2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", true},
                    BeatRow{"2♠ 2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♥", true},
                    BeatRow{"2♠ 2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥", false}, BeatRow{"A♠ A♥", "3♠ 3♣ 3♦ 3♥", false},
                    BeatRow{"5♠ 5♣ 5♦ 5♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", true},
                    BeatRow{"5♠ 5♣ 5♦ 5♥", "3♠ 3♣ 4♦ 4♥ 6♠ 6♥ 7♠ 7♥ 8♠ 8♥", false},
                    BeatRow{"5♠ 5♣ 5♦ 5♥", "3♠ 3♣ 4♦ 4♥ 6♠ 6♥", false},
                    BeatRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥", "9♠ 9♣ 9♦ 9♥", true},
                    BeatRow{"8♠ 8♣ 9♦ 9♥ 10♠ 10♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", true},
                    BeatRow{"8♠ 8♣ 9♦ 9♥ 10♠ 10♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♥", false},
                    BeatRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", "9♠ 9♣ 9♦ 9♥", false},
                    BeatRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♥", "8♠ 8♣ 9♦ 9♥ 10♠ 10♥ J♠ J♥ Q♠ Q♥ K♠ K♥", false},
                    BeatRow{"2♣ 2♦ 2♥", "3♠ 3♣ 3♦ 3♥", false},
                    BeatRow{"2♣ 2♦ 2♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥", false}));

} // namespace
} // namespace engine::thirteen
