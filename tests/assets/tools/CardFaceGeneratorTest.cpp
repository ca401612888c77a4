/*
 * Checks how a card's index becomes a file name and how the SVG templates are filled to draw the
 * faces and backs. The generator's result is a map from file name to SVG text, so the tests look
 * up pictures by name and search their text.
 */
#include "assets/tools/CardFaceGenerator.h"
#include "assets/tools/CardFrameNames.h"
#include "assets/tools/SvgTemplate.h"

#include <gtest/gtest.h>

#include <set>

namespace assets {
namespace {

TEST(CardFrameNames, FollowTheRankTextAndFourMinusTheSuitOrder) {
    EXPECT_EQ(cardFaceFrameName(0, 0), "big-icon-3-4.png");       // Three of spades
    // The index divided by 4 gives the rank, counted from Three, and 4 minus the remainder gives
    // the suit number. For 47 the rank is 11, the Ace, and the remainder 3 gives suit 1.
    EXPECT_EQ(cardFaceFrameName(1, 47), "classic-icon-A-1.png");  // Ace of hearts
    EXPECT_EQ(cardFaceFrameName(0, 29), "big-icon-10-3.png");     // Ten of clubs
    EXPECT_EQ(cardFaceFrameName(1, 50), "classic-icon-2-2.png");  // Two of diamonds
    EXPECT_EQ(cardBackFrameName(8), "card-back-8.png");
    std::vector<std::string> faces = cardFaceFrameNames();
    // Going through a set drops repeated names, so 104, two styles of 52 cards, also proves them
    // distinct.
    EXPECT_EQ(std::set<std::string>(faces.begin(), faces.end()).size(), 104u);
}

TEST(CardFaceGenerator, WritesOnePictureForEveryFaceAndBack) {
    std::map<std::string, std::string> pictures = CardFaceGenerator(DRAVLON_CARD_TEMPLATES).generate();
    EXPECT_EQ(pictures.size(), 104u + 9u);
    EXPECT_TRUE(pictures.contains("big-icon-3-4.svg"));
    EXPECT_TRUE(pictures.contains("card-back-8.svg"));
    const std::string& tenOfHearts = pictures.at("classic-icon-10-1.svg");
    EXPECT_NE(tenOfHearts.find(">10</text>"), std::string::npos);
    EXPECT_NE(tenOfHearts.find("#c62a2a"), std::string::npos) << "hearts are red";
    std::set<std::string> backs;
    // Compares the drawings themselves, since the file names differ in any case.
    for (int b = 0; b < kCardBacks; ++b) backs.insert(pictures.at("card-back-" + std::to_string(b) + ".svg"));
    EXPECT_EQ(backs.size(), 9u) << "nine distinct designs";
}

TEST(SvgTemplate, RefusesAPlaceholderWithoutValue) {
    EXPECT_EQ(SvgTemplate("<text>{{RANK}}</text>").fill({{"RANK", "Q"}}), "<text>Q</text>");
    EXPECT_THROW(SvgTemplate("<text>{{RANKK}}</text>").fill({{"RANK", "Q"}}), std::runtime_error);
}

}  // namespace
}  // namespace assets
