/*
 * Pins what card sets are worth in both point modes through tables of card texts and expected
 * values. Each row goes once through the Score and once through the Casino policy, and the Casino
 * figure is half the Score one throughout. EvaluatorTest prices one set as a whole, FragmentorTest
 * a hand that must first be split, and the last test checks that split itself and its order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/thirteen/CasinoPoints.h"
#include "engine/thirteen/Evaluator.h"
#include "engine/thirteen/Fragmentor.h"
#include "engine/thirteen/ScorePoints.h"
#include "tests/engine/CardText.h"

namespace engine::thirteen {
namespace {

using points::CasinoPoints;
using points::ScorePoints;
using test::cards;

struct ValueRow {
    const char* cards;
    float score;
    float casino;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its cards; without
// it the row prints as raw bytes.
void PrintTo(const ValueRow& row, std::ostream* out) { *out << '{' << row.cards << '}'; }

class EvaluatorTest : public testing::TestWithParam<ValueRow> {};

TEST_P(EvaluatorTest, ValueOfABeatenSet) {
    const ValueRow row = GetParam();
    EXPECT_FLOAT_EQ(Evaluator<ScorePoints>::evaluate(cards(row.cards)), row.score);
    EXPECT_FLOAT_EQ(Evaluator<CasinoPoints>::evaluate(cards(row.cards)), row.casino);
}

// Twos add up by suit, so 2♠ 2♥ is 1 + 4 = 5. Runs of pairs have a value at three pairs (4) and
// four (11), but five pairs give 0.
INSTANTIATE_TEST_SUITE_P(Sets, EvaluatorTest,
                         testing::Values(ValueRow{"2♠ 2♥", 5, 2.5F}, ValueRow{"A♥", 0, 0}, ValueRow{"2♦", 3, 1.5F},
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣ 7♠ 7♣", 0, 0},
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣", 4, 2},
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣", 11, 5.5F},
                                         ValueRow{"8♠ 8♣ 8♦ 8♥", 7, 3.5F}, ValueRow{"", 0, 0},
                                         ValueRow{"A♠ A♥", 0, 0}));

class FragmentorTest : public testing::TestWithParam<ValueRow> {};

TEST_P(FragmentorTest, ValueOfTheCostlyCardsLeftInAHand) {
    const ValueRow row = GetParam();
    EXPECT_FLOAT_EQ(Fragmentor<ScorePoints>::evaluate(cards(row.cards)), row.score);
    EXPECT_FLOAT_EQ(Fragmentor<CasinoPoints>::evaluate(cards(row.cards)), row.casino);
}

// The first hand splits into 2♣ (2), 2♥ (4) and four Fives (7), 13 in all; the Nine adds nothing.
INSTANTIATE_TEST_SUITE_P(Hands, FragmentorTest,
                         testing::Values(ValueRow{"2♣ 2♥ 5♠ 5♣ 5♦ 5♥ 9♠", 13, 6.5F},
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠", 4, 2},
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣", 11, 5.5F},
                                         // The single Five breaks the run.
                                         ValueRow{"3♠ 3♣ 4♠ 4♣ 5♠ 6♠ 6♣ 7♠ 7♣", 0, 0},
                                         // A third card of a rank is passed over.
                                         ValueRow{"3♠ 3♣ 3♦ 4♠ 4♣ 5♠ 5♣ 9♥", 4, 2},
                                         ValueRow{"2♠ K♥ A♥", 1, 0.5F}, ValueRow{"", 0, 0}));

TEST(FragmentorTest, FindsTwosThenFoaksThenDoubleSequences) {
    // Twos come out one by one, lowest suit first, whatever order the text gave them.
    EXPECT_THAT(Fragmentor<ScorePoints>::find(cards("2♥ 2♠ 9♠ 9♣ 9♦ 9♥ 3♠ 3♣ 4♠ 4♣ 5♠ 5♣ J♦")),
                testing::ElementsAre(cards("2♠"), cards("2♥"), cards("9♠ 9♣ 9♦ 9♥"), cards("3♠ 3♣ 4♠ 4♣ 5♠ 5♣")));
    EXPECT_THAT(Fragmentor<ScorePoints>::find(cards("3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣ 9♦ 9♥ 10♦ 10♥ K♠")),
                testing::ElementsAre(cards("3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣")));
    // With two separate runs the higher one comes first.
    EXPECT_THAT(Fragmentor<ScorePoints>::find(cards("3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 9♦ 9♥ 10♦ 10♥ J♦ J♥ K♠")),
                testing::ElementsAre(cards("9♦ 9♥ 10♦ 10♥ J♦ J♥"), cards("3♠ 3♣ 4♠ 4♣ 5♠ 5♣")));
    EXPECT_TRUE(Fragmentor<ScorePoints>::find(cards("3♠ 5♦ 7♥")).empty());
}

} // namespace
} // namespace engine::thirteen
