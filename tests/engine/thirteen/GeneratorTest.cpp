/*
 * Pins down which moves the generator reports for given hands, and in what order. The helpers turn
 * card text into sets and collect the generator's callbacks in sequence, so a changed order fails
 * a test just as a missing move does. The optimized mode reports a selection of moves, the all
 * mode each combination that beats the set on the table. A table of hands then covers the instant
 * wins, where the order of the tests inside the generator decides between kinds that fit the same
 * hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/thirteen/Generator.h"
#include "tests/engine/CardText.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;
using test::cards;
using testing::ElementsAreArray;

std::vector<CardCollection> listOf(std::initializer_list<const char*> texts) {
    std::vector<CardCollection> sets;
    for (const char* text : texts) {
        sets.push_back(cards(text));
    }
    return sets;
}

template <typename Tag>
std::vector<CardCollection> legalMoves(const char* hand, const char* winning, Tag tag) {
    std::vector<CardCollection> moves;
    Generator(cards(hand), cards(winning)).findLegalMoves([&](const CardCollection& set) { moves.push_back(set); }, tag);
    return moves;
}

std::vector<CardCollection> optimized(const char* hand, const char* winning = "") {
    return legalMoves(hand, winning, find_optimized_tag());
}

// When the hand can be laid down whole, its parts are not offered: the run of four gives neither
// singles nor shorter runs.
TEST(GeneratorTest, AHandThatIsOneCombinationLeadsOnlyWithItself) {
    EXPECT_THAT(optimized("9♦"), ElementsAreArray(listOf({"9♦"})));
    EXPECT_THAT(optimized("3♠ 4♦ 5♣ 6♥"), ElementsAreArray(listOf({"3♠ 4♦ 5♣ 6♥"})));
}

TEST(GeneratorTest, FreeLeadReportsRanksInTheTableOrderThenSequences) {
    // The three Sevens could form three singles, three pairs and a triple. The optimized lead
    // reports two singles, the pair of the lowest suits and the triple.
    EXPECT_THAT(optimized("3♠ 5♦ 7♠ 7♣ 7♥ 9♥"),
                ElementsAreArray(listOf({"3♠", "5♦", "7♣", "7♠ 7♣", "7♥", "7♠ 7♣ 7♥", "9♥"})));
    // 5♥ is skipped as a top (one code below the top tried before it); at
    // the Fours the lower suit replaces the higher once the run is longer.
    EXPECT_THAT(optimized("3♠ 4♣ 4♦ 5♥ 6♠ 9♥"),
                ElementsAreArray(listOf({"3♠", "4♣", "4♣ 4♦", "5♥", "6♠", "9♥", "4♦ 5♥ 6♠", "3♠ 4♣ 5♥ 6♠"})));
}

TEST(GeneratorTest, FreeLeadDoubleSequencesTakeTheTwoHighestSuitsOfLowerRanks) {
    const auto moves = optimized("3♠ 3♣ 3♦ 4♣ 4♥ 5♠ 5♦ 9♥");
    ASSERT_FALSE(moves.empty());
    // Three Threes are available for the lowest pair, and the two higher suits, ♣ and ♦, are
    // taken. This is also the only set of six cards reported.
    EXPECT_EQ(moves.back(), cards("3♣ 3♦ 4♣ 4♥ 5♠ 5♦"));
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](CardCollection set) { return set.size() == 6; }), 1);
}

TEST(GeneratorTest, BetterSinglesSkipACardOneCodeBelowTheLastReported) {
    // Going down from the 2♠, the 10♣ is reported and the 10♠ right below it is skipped. The 9♥ is
    // one code below the 10♠, but that card was not reported, so the 9♥ still counts.
    EXPECT_THAT(optimized("9♥ 10♠ 10♣ 2♠", "9♦"), ElementsAreArray(listOf({"", "2♠", "10♣", "9♥"})));
}

TEST(GeneratorTest, BetterPairsOfferOnePairPerRank) {
    // The Eights win on suit, since 8♥ is above 8♣. Nines and Queens each have three cards, and
    // only the lowest pair of each is offered. The lone Jack gives nothing.
    EXPECT_THAT(optimized("8♦ 8♥ 9♠ 9♦ 9♥ J♣ Q♠ Q♣ Q♦", "8♠ 8♣"),
                ElementsAreArray(listOf({"", "8♦ 8♥", "9♠ 9♦", "Q♠ Q♣"})));
}

TEST(GeneratorTest, APairOfTwosMeetsHigherTwosFoaksAndEightCardDoubleSequences) {
    // The double sequence from Three to Five has only six cards and a single Six cannot extend it
    // to eight, so it does not appear among the replies.
    EXPECT_THAT(optimized("2♣ 2♥ 9♠ 9♣ 9♦ 9♥ 3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠", "2♠ 2♦"),
                ElementsAreArray(listOf({"", "2♣ 2♥", "9♠ 9♣ 9♦ 9♥"})));
    // Five ranks of pairs hold two windows of eight cards. The upper one, Four to Seven, is
    // reported with three different pairs of Sevens, the lower one, Three to Six, once.
    EXPECT_THAT(optimized("3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♣ 7♦ 7♥ 2♥", "2♠ 2♦"),
                ElementsAreArray(listOf({"", "7♠ 7♣ 7♦ 7♥", "4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♦ 7♥", "4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♣ 7♦",
                                         "4♦ 4♥ 5♠ 5♥ 6♠ 6♥ 7♠ 7♣", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 6♠ 6♥"})));
}

TEST(GeneratorTest, SingleTwoIsMetByFoaksAndDoubleSequences) {
    // Against a single Two a double sequence of six cards is long enough; a pair of Twos needs
    // eight.
    EXPECT_THAT(optimized("3♠ 3♣ 4♦ 4♥ 5♠ 5♥ 9♠ 9♣ 9♦ 9♥", "2♥"),
                ElementsAreArray(listOf({"", "9♠ 9♣ 9♦ 9♥", "3♠ 3♣ 4♦ 4♥ 5♠ 5♥"})));
}

TEST(GeneratorTest, BetterTriplesFoaksSequencesAndDoubleSequences) {
    // One triple is offered for each rank. The four Nines give their three highest suits, and the
    // full four of a kind is no reply to this triple.
    EXPECT_THAT(optimized("6♠ 6♣ 6♥ 7♣ 7♦ 7♥ 9♠ 9♣ 9♦ 9♥", "5♠ 5♣ 5♦"),
                ElementsAreArray(listOf({"", "6♠ 6♣ 6♥", "7♣ 7♦ 7♥", "9♣ 9♦ 9♥"})));
    // Aces rank below Twos, so the triple cannot beat the one on the table.
    EXPECT_THAT(optimized("A♠ A♣ A♦ 4♠", "2♠ 2♣ 2♦"), ElementsAreArray(listOf({""})));
    EXPECT_THAT(optimized("6♠ 6♣ 6♦ 6♥ 2♠ 2♣ 2♦ 2♥ 9♠ 9♣", "5♠ 5♣ 5♦ 5♥"),
                ElementsAreArray(listOf({"", "6♠ 6♣ 6♦ 6♥", "2♠ 2♣ 2♦ 2♥"})));
    // A reply must match the length: 5♣ 6♠ 7♠ 8♦ would be a run of four and is not offered against
    // three cards. Runs with the higher top come first.
    EXPECT_THAT(optimized("5♣ 6♠ 6♥ 7♠ 7♣ 8♦ 2♠", "4♠ 5♠ 6♦"),
                ElementsAreArray(listOf({"", "6♥ 7♠ 8♦", "5♣ 6♠ 7♣", "5♣ 6♠ 7♠"})));
    // Four of a kind also beats a double sequence of six cards, next to a higher sequence of the
    // same length.
    EXPECT_THAT(optimized("4♦ 4♥ 5♦ 5♥ 6♠ 6♣ 9♠ 9♣ 9♦ 9♥", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣"),
                ElementsAreArray(listOf({"", "4♦ 4♥ 5♦ 5♥ 6♠ 6♣", "9♠ 9♣ 9♦ 9♥"})));
}

TEST(GeneratorTest, AllModeRepliesAreEveryCombinationAboveTheSetToBeat) {
    // The three Nines now give all three of their pairs, where the optimized mode offers one.
    EXPECT_THAT(legalMoves("8♦ 8♥ 9♠ 9♦ 9♥", "8♠ 8♣", find_all_tag()),
                ElementsAreArray(listOf({"", "8♦ 8♥", "9♠ 9♦", "9♠ 9♥", "9♦ 9♥"})));
    // Four Sixes hold four different triples, one for each suit left out.
    EXPECT_THAT(legalMoves("6♠ 6♣ 6♦ 6♥ 4♥", "5♠ 5♣ 5♦", find_all_tag()),
                ElementsAreArray(listOf({"", "6♣ 6♦ 6♥", "6♠ 6♦ 6♥", "6♠ 6♣ 6♥", "6♠ 6♣ 6♦"})));
    // Both Fives are tried below the same top, 6♦. The 9♥ fits no run.
    EXPECT_THAT(legalMoves("4♣ 5♠ 5♥ 6♦ 9♥", "3♠ 4♠ 5♦", find_all_tag()),
                ElementsAreArray(listOf({"", "4♣ 5♠ 6♦", "4♣ 5♥ 6♦"})));
    EXPECT_THAT(legalMoves("7♠ 7♥ 2♣", "2♠", find_all_tag()), ElementsAreArray(listOf({"", "2♣"})));
}

// One hand with the result expected for it. The found text matters only when a kind is expected,
// and firstMatch admits kinds that are otherwise not looked for, such as the four Threes.
struct InstantWinRow {
    const char* hand;
    bool firstMatch;
    InstantWin kind;
    const char* found;
};

// GoogleTest finds this overload through the namespace and uses it to show the hand in its
// messages instead of the raw bytes of the row.
void PrintTo(const InstantWinRow& row, std::ostream* out) { *out << row.hand; }

class InstantWinTest : public testing::TestWithParam<InstantWinRow> {};

TEST_P(InstantWinTest, FindsTheFirstMatchingKindAndItsCards) {
    const InstantWinRow row = GetParam();
    // Starts with the full deck, so the test notices if the generator adds to the collection
    // instead of replacing it.
    CardCollection found(CardCollection::AllCards);
    EXPECT_EQ(Generator(cards(row.hand)).findInstantWinCombination(found, row.firstMatch), row.kind);
    if (row.kind != InstantWin::None) {
        EXPECT_EQ(found, cards(row.found));
    }
}

// Many hits have a near miss beside them. A run from Three to King needs an Ace, and a Two does
// not replace it. Four Jacks count as one pair, so with 3, 5, 7 and 9 they make five pairs, not
// six. Twelve cards of one colour win, eleven do not. The three consecutive pairs must include the
// 3♠: the same ranks with 3♣ 3♦ give nothing.
INSTANTIATE_TEST_SUITE_P(
    Hands, InstantWinTest,
    testing::Values(
        InstantWinRow{"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♦ A♥", false, InstantWin::DragonHead,
                      "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♦"},
        InstantWinRow{"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ 2♦ 2♥", false, InstantWin::None, ""},
        // Also twelve black cards: the dragon is tested first.
        InstantWinRow{"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♣ 2♥", false, InstantWin::DragonHead,
                      "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♣"},
        // Also six pairs: the six consecutive pairs are tested first.
        InstantWinRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♦ 6♥ 7♦ 7♥ 8♠ 8♦ K♥", false, InstantWin::SixSequentialPairs,
                      "3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♦ 6♥ 7♦ 7♥ 8♠ 8♦"},
        InstantWinRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♦ 6♥ 7♦ 7♥ 8♠ 9♦ K♥", false, InstantWin::FiveSequentialPairs,
                      "3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♦ 6♥ 7♦ 7♥"},
        InstantWinRow{"3♠ 3♣ 4♦ 4♥ 5♠ 5♣ 6♦ 6♥ 7♠ 9♦ J♥ K♠ Q♦", false, InstantWin::None, ""},
        // The triple counts as a pair.
        InstantWinRow{"3♠ 3♣ 5♦ 5♥ 7♠ 7♣ 9♦ 9♥ J♠ J♣ K♠ K♣ K♦", false, InstantWin::SixPairs,
                      "3♠ 3♣ 5♦ 5♥ 7♠ 7♣ 9♦ 9♥ J♠ J♣ K♠ K♣"},
        InstantWinRow{"3♠ 3♣ 5♦ 5♥ 7♠ 7♣ 9♦ 9♥ J♠ J♣ J♦ J♥ K♠", false, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♣ 3♦ 5♠ 5♣ 5♦ 7♠ 7♣ 7♦ 9♠ 9♣ 9♦ K♥", false, InstantWin::FourTriples,
                      "3♠ 3♣ 3♦ 5♠ 5♣ 5♦ 7♠ 7♣ 7♦ 9♠ 9♣ 9♦"},
        InstantWinRow{"3♠ 3♣ 3♦ 5♠ 5♣ 5♦ 7♠ 7♣ 7♦ 9♠ 9♣ Q♥ K♥", false, InstantWin::None, ""},
        // Cards found by a failed test never carry over into the next one.
        InstantWinRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣ 6♦ 7♦ 8♦ 9♦ J♥", false, InstantWin::None, ""},
        InstantWinRow{"5♠ 5♣ 5♦ 5♥ 9♠ 9♣ 9♦ 9♥ 3♠ 4♦ 7♥ J♣ K♦", false, InstantWin::TwoFoaks,
                      "5♠ 5♣ 5♦ 5♥ 9♠ 9♣ 9♦ 9♥"},
        InstantWinRow{"5♠ 5♣ 5♦ 5♥ 9♠ 9♣ 9♦ 3♠ 4♦ 7♥ J♣ K♦ Q♦", false, InstantWin::None, ""},
        InstantWinRow{"2♠ 2♣ 2♦ 2♥ 3♠ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦", false, InstantWin::FourTwos, "2♠ 2♣ 2♦ 2♥"},
        InstantWinRow{"2♠ 2♣ 2♦ 3♠ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦ 8♥", false, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♣ 4♠ 4♣ 5♠ 6♣ 7♠ 8♣ 9♠ 10♣ J♠ Q♣ 2♦", false, InstantWin::SameColors,
                      "3♠ 3♣ 4♠ 4♣ 5♠ 6♣ 7♠ 8♣ 9♠ 10♣ J♠ Q♣"},
        InstantWinRow{"3♦ 3♥ 4♦ 4♥ 5♦ 6♥ 7♦ 8♥ 9♦ 10♥ J♦ Q♥ 2♠", false, InstantWin::SameColors,
                      "3♦ 3♥ 4♦ 4♥ 5♦ 6♥ 7♦ 8♥ 9♦ 10♥ J♦ Q♥"},
        InstantWinRow{"3♠ 3♣ 4♠ 4♣ 5♠ 6♣ 7♠ 8♣ 9♠ 10♣ J♠ Q♦ 2♦", false, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♣ 3♦ 3♥ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦ 6♠", true, InstantWin::FourThrees, "3♠ 3♣ 3♦ 3♥"},
        InstantWinRow{"3♠ 3♣ 3♦ 3♥ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦ 6♠", false, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♣ 3♦ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦ 6♠ 8♥", true, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♦ 4♣ 4♥ 5♠ 5♦ 7♥ 9♣ J♦ K♥ A♠ Q♦ 8♣", true, InstantWin::ThreeSequentialPairs,
                      "3♠ 3♦ 4♣ 4♥ 5♠ 5♦"},
        InstantWinRow{"3♣ 3♦ 4♣ 4♥ 5♠ 5♦ 7♥ 9♣ J♦ K♥ A♠ Q♦ 8♣", true, InstantWin::None, ""},
        InstantWinRow{"3♠ 3♦ 4♣ 4♥ 5♠ 5♦ 7♥ 9♣ J♦ K♥ A♠ Q♦ 8♣", false, InstantWin::None, ""}));

} // namespace
} // namespace engine::thirteen
