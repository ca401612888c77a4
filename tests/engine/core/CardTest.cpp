/*
 * Pins how cards, card sets and card lists are encoded, ordered and printed. Cards are written as
 * text and parsed by the helpers cardFromText and cards, so most checks compare the engine's
 * numbers and masks with readable sets.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/CardCollection.h"
#include "engine/core/CardDescription.h"
#include "engine/core/CardList.h"
#include "tests/engine/CardText.h"

namespace engine::core {
namespace {

using test::cardFromText;
using test::cards;

// The Ace has rank order 11 and hearts has suit order 3, so A♥ is 11 * 4 + 3 = 47. Each row also
// goes back to text, which shows that getDescription undoes cardFromText.
TEST(CardTest, CodesAreRankOrderTimesFourPlusSuitOrder) {
    struct Row {
        const char* text;
        unsigned code;
    };
    for (const Row row : {Row{"3♠", 0}, Row{"3♥", 3}, Row{"A♠", 44}, Row{"A♥", 47}, Row{"2♠", 48}, Row{"2♥", 51}}) {
        SCOPED_TRACE(row.text);
        const Card card = cardFromText(row.text);
        EXPECT_EQ(card.getCode(), row.code);
        EXPECT_EQ(card.getMask(), std::uint64_t{1} << row.code);
        EXPECT_EQ(getDescription(card), row.text);
    }
    EXPECT_EQ(CardCollection(cardFromText("3♠")).getMask(), 1u);
    // Rank decides before suit: the highest Ace, 47, is still below the lowest Two, 48.
    EXPECT_LT(cardFromText("A♥"), cardFromText("2♠"));
}

TEST(CardTest, RankAndSuitComeFromTheCode) {
    const Card tenOfHearts = cardFromText("10♥");
    // The order counts from the Three, so a Ten is 7; the index counts from the Ace as 0, so the
    // same Ten is 9.
    EXPECT_EQ(tenOfHearts.getRank().getOrder(), 7u);
    EXPECT_EQ(tenOfHearts.getRank().getIndex(), 9u);
    EXPECT_EQ(tenOfHearts.getSuit().getOrder(), CardSuit::Hearts);
    EXPECT_EQ(Card(CardRank::fromIndex(1), CardSuit(CardSuit::Diamonds)), cardFromText("2♦"));
    EXPECT_TRUE(cardFromText("7♠").hasSameRank(cardFromText("7♥")));
    EXPECT_FALSE(cardFromText("7♥").hasSameRank(cardFromText("8♠")));
}

TEST(CardTest, OrdersConvertBackToIndexes) {
    // The index is the order plus 2, modulo 13: 12 gives 14, which wraps to 1, the Two, and 11
    // wraps to 0, the Ace.
    EXPECT_EQ(RankOrder::convertFromOrder(12), 1u);
    EXPECT_EQ(RankOrder::convertFromOrder(11), 0u);
    EXPECT_EQ(RankOrder::convertFromOrder(0), 2u);
    EXPECT_EQ(SuitOrder::convertFromOrder(3), 3u);
    // Caught by hand because the message is checked as well as the type.
    try {
        RankOrder::convertFromOrder(13);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "order must be in range [0, Count)");
    }
}

TEST(CardTest, Descriptions) {
    EXPECT_EQ(getDescription(CardCollection()), "empty");
    EXPECT_EQ(getDescription(cards("A♠")), "A♠");
    // A set keeps no insertion order, so the text is ascending whatever order the cards were given
    // in.
    EXPECT_EQ(getDescription(cards("10♥ 3♠")), "3♠ 10♥");
    EXPECT_EQ(getDescription(cards("4♥ 3♦ 3♠")), "3♠ 3♦ 4♥");
    EXPECT_EQ(getDescription(CardRank::fromIndex(10)), "J");
    EXPECT_EQ(getDescription(CardSuit(CardSuit::Clubs)), "♣");
}

TEST(CardTest, ColourAndRankMasks) {
    // Spades and clubs have suit orders 0 and 1, so the black cards are the two low bits of each
    // rank's four.
    EXPECT_EQ(CardCollection(CardCollection::BlackCards), cards("3♠ 3♣") | cards("4♠ 4♣ 5♠ 5♣ 6♠ 6♣ 7♠ 7♣ 8♠ 8♣ 9♠ 9♣") |
                                                              cards("10♠ 10♣ J♠ J♣ Q♠ Q♣ K♠ K♣ A♠ A♣ 2♠ 2♣"));
    EXPECT_EQ(CardCollection::BlackCards | CardCollection::RedCards, CardCollection::AllCards);
    EXPECT_EQ(CardCollection(CardCollection::getRankMask(CardRank::Two)), cards("2♠ 2♣ 2♦ 2♥"));
    // Sevens have rank order 4, hence nibble 4. Spades set bit 0 and hearts bit 3, which gives
    // 1001; the Nine lies in another nibble.
    EXPECT_EQ(cards("7♠ 7♥ 9♦").getNibble(4), 0b1001u);
}

TEST(CardTest, SetOperations) {
    CardCollection hand;
    hand.insert(cardFromText("3♠"), cardFromText("K♦"), cardFromText("2♥"));
    EXPECT_EQ(hand, cards("3♠ K♦ 2♥"));
    EXPECT_EQ(hand.size(), 3u);
    EXPECT_TRUE(hand.contains(cards("3♠ 2♥")));
    EXPECT_FALSE(hand.contains(cards("3♠ 3♣")));
    // The empty set is contained in every set.
    EXPECT_TRUE(hand.contains(CardCollection()));
    EXPECT_EQ(hand - cards("K♦"), cards("3♠ 2♥"));
    EXPECT_EQ(hand.lowest(), cardFromText("3♠"));
    EXPECT_EQ(hand.highest(), cardFromText("2♥"));
}

TEST(CardTest, IndexingGivesTheIthLowestCardAndFallsBackToTheLowest) {
    const CardCollection hand = cards("3♠ 4♣ 5♦ 6♥ 7♠ 8♣ 9♦ 10♥ J♠ Q♣ K♦ A♥ 2♠");
    EXPECT_EQ(hand[0], cardFromText("3♠"));
    EXPECT_EQ(hand[5], cardFromText("8♣"));
    EXPECT_EQ(hand[12], cardFromText("2♠"));
    // The hand has 13 cards, so index 13 is one past the end and gives the lowest card instead of
    // failing.
    EXPECT_EQ(hand[13], cardFromText("3♠"));
    EXPECT_EQ(cards("5♦ 9♦")[4], cardFromText("5♦"));
}

TEST(CardTest, GetCardsListsInAscendingOrder) {
    const CardCollection hand = cards("2♥ 3♠ 4♣ 5♦ 6♥ 7♠ 8♣ 9♦ 10♥ J♠ Q♣ K♦ A♥");
    const auto list = getCards<13>(hand);
    ASSERT_EQ(list.size(), 13u);
    // Compares neighbours by code, which proves both the order and that no card appears twice.
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LT(list[i - 1].getCode(), list[i].getCode());
    }
    EXPECT_EQ(list.back(), cardFromText("2♥"));
    EXPECT_TRUE(getCards<13>(CardCollection()).empty());
    EXPECT_EQ(getCards<52>(CardCollection(CardCollection::AllCards)).size(), 52u);
    // A list never runs past its capacity.
    EXPECT_EQ(getCards<13>(CardCollection(CardCollection::AllCards)).size(), 13u);
}

TEST(CardTest, StaticVectorChecksIndexesOnAt) {
    const auto list = getCards<13>(cards("3♠ 4♣"));
    EXPECT_EQ(list.at(1), cardFromText("4♣"));
    // The list holds two cards but has room for 13, so this shows that at() checks against the
    // size, not the capacity.
    try {
        (void)list.at(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "static_vector");
    }
}

} // namespace
} // namespace engine::core
