/*
 * Checks a row of card sprites: how wide it spreads, how it sorts and reorders, which sprites it
 * keeps when its cards change, and how touches select cards. Cards go in by code, and the tests
 * read back the sprites in row order along with the row's own set, two views that have to stay
 * equal. Most tests step a simulated stage by hand, so animations and touches take effect at known
 * moments. The last test draws a full row offscreen and compares pixels.
 */
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <initializer_list>
#include <vector>

#include "Classes/components/DataId.h"
#include "Classes/common/DesignerLoader.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/FileUtils.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;

// A code divided by 4 gives the rank, with 0 for the Three, and the remainder gives the suit: 7 is
// a Four with suit 3. The result is a set, so the order of the list does not matter.
CardCollection cards(std::initializer_list<unsigned> codes) {
    CardCollection set;
    for (unsigned code : codes) set.insert(Card(code));
    return set;
}

// The codes from left to right as shown, which the row's set cannot tell.
std::vector<unsigned> rowCodes(const CardSpriteCollection* row) {
    std::vector<unsigned> codes;
    for (const CardSprite* sprite : row->getCardSprites()) codes.push_back(sprite->getCard().getCode());
    return codes;
}

class CardSpriteCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sheets come first, because the card sprites take their frames and their size of 60 x
        // 84 from them.
        ASSERT_GE(testing::loadCardSheets(), 1);
        kit_.runScene(scene_.get());
        row_ = CardSpriteCollection::create();
        row_->setAnchorPoint({0.5f, 0.5f});
        row_->setPosition(240, 160);
        // From here on the scene owns the row, and row_ is a plain pointer that stays good as long
        // as the scene keeps the row.
        scene_->addChild(row_);
    }

    MemoryStore store_{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "0"}}};
    stage::StageTestKit kit_;
    stage::RefPtr<stage::Scene> scene_{stage::Scene::create()};
    CardSpriteCollection* row_ = nullptr;
};

TEST_F(CardSpriteCollectionTest, RowsShrinkToTheirMaximumWidthAroundTheCentre) {
    // The step is the smaller of the maximum delta and the room left by one 60-point card, shared
    // among the gaps. Thirteen cards in 320 give (320 - 60) / 12 = 21.67, so the row starts at
    // -130; in 200 they give 140 / 12 = 11.67 and start at -70. A single card has no gap and sits
    // at 0.
    struct Case {
        unsigned cards;
        float maxWidth, maxDelta;
        float firstX, step;
    };
    const Case cases[] = {
        {1, 320, 25, 0, 0},
        {2, 320, 25, -12.5f, 25},
        {13, 320, 25, -130, 260.0f / 12},  // min(25, 21.67)
        {13, 200, 480, -70, 140.0f / 12},
    };
    for (const Case& each : cases) {
        row_->removeCollection(row_->getCollection());
        row_->setMaxWidth(each.maxWidth)->setMaxDelta(each.maxDelta);
        // One card of each rank, so the sorted order is the order of adding and sprite i is the
        // i-th card.
        for (unsigned code = 0; code < each.cards; ++code) row_->addCard(Card(code * 4));
        row_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
        const auto& sprites = row_->getCardSprites();
        ASSERT_EQ(sprites.size(), each.cards);
        for (unsigned i = 0; i < each.cards; ++i) {
            EXPECT_NEAR(sprites[i]->getPositionX(), each.firstX + float(i) * each.step, 1e-3f) << each.cards << " cards, " << i;
            EXPECT_EQ(sprites[i]->getPositionY(), 0);
            EXPECT_EQ(sprites[i]->getRotation(), 0);
            EXPECT_EQ(sprites[i]->getLocalZOrder(), int(i));
        }
    }
}

TEST_F(CardSpriteCollectionTest, ARowIsCentredWithinTheNodeWhateverItsAnchor) {
    row_->setAnchorPoint({0, 0});
    row_->setMaxWidth(320)->setMaxDelta(25);
    row_->addCollection(cards({7, 3}));
    row_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    // The row's box (85 x 84) fills the node's from its origin.
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{3, 7}));
    // Half a card, 30 x 42, from the origin; the next card is one step of 25 further. That makes
    // the box 60 + 25 = 85 wide.
    EXPECT_EQ(row_->getCardSprites()[0]->getPosition(), stage::Vec2(30, 42));
    EXPECT_EQ(row_->getCardSprites()[1]->getPosition(), stage::Vec2(55, 42));
}

TEST_F(CardSpriteCollectionTest, AnimatedLayoutsFlyNewCardsInFromTheOrigin) {
    row_->setMaxWidth(320)->setMaxDelta(25);
    row_->addCollection(cards({0, 4, 8}));
    row_->rearrange(0.5f, CardSpriteCollection::getDefaultCardComparator(), false);
    // Read before the first step: the layout has started the moves but not yet placed the cards.
    EXPECT_EQ(row_->getCardSprites()[0]->getPosition(), stage::Vec2(0, 0));
    // A little longer than the 0.5 seconds of the move, so that it has surely ended.
    kit_.stepSeconds(0.55f);
    EXPECT_NEAR(row_->getCardSprites()[0]->getPositionX(), -25, 1e-3f);
    EXPECT_NEAR(row_->getCardSprites()[2]->getPositionX(), 25, 1e-3f);
}

TEST_F(CardSpriteCollectionTest, SettingACollectionKeepsTheSpritesOfCardsThatStay) {
    row_->setCardCollection(cards({2, 0, 1}));
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{0, 1, 2}));
    const std::vector<CardSprite*> before = row_->getCardSprites();
    for (CardSprite* sprite : before) EXPECT_EQ(sprite->getState(), CardState::Normal);

    // The same set again must neither replace a sprite nor add a child.
    row_->setCardCollection(cards({0, 1, 2}));
    EXPECT_EQ(row_->getCardSprites(), before);
    EXPECT_EQ(row_->getChildrenCount(), 3u);

    // Card 0 leaves and card 9 arrives, so the sprites of 1 and 2 stay and move up one index each.
    row_->setCardCollection(cards({1, 2, 9}));
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{1, 2, 9}));
    EXPECT_EQ(row_->getCardSprites()[0], before[1]);
    EXPECT_EQ(row_->getCardSprites()[1], before[2]);
    EXPECT_EQ(row_->getCollection(), cards({1, 2, 9}));
    EXPECT_TRUE(before[0]->getParent() == nullptr || before[0] == row_->getCardSprites()[2])
        << "the sprite of the card that left went back to the pool, which may lend it for the new card";

    row_->removeCard(Card(40));  // not shown: nothing happens
    EXPECT_EQ(row_->getChildrenCount(), 3u);
}

TEST_F(CardSpriteCollectionTest, ACardShownAlreadyKeepsItsOneSprite) {
    row_->addCollection(cards({0, 4}));
    const std::vector<CardSprite*> before = row_->getCardSprites();
    row_->addCard(Card(4));
    // Card 0 is already shown and keeps its sprite; card 8 alone is added.
    row_->addCollection(cards({0, 8}));
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{0, 4, 8}));
    EXPECT_EQ(row_->getChildrenCount(), 3u);
    EXPECT_EQ(row_->getCardSprites()[0], before[0]);
    EXPECT_EQ(row_->getCardSprites()[1], before[1]);
    row_->removeCard(Card(4));
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{0, 8}));
    EXPECT_EQ(row_->getCollection(), cards({0, 8})) << "the row and its set stay equal";
}

TEST_F(CardSpriteCollectionTest, SortingPutsTheGroupsFirstAndTheRestAfter) {
    // Grouped is how many cards at the front of the row belong to groups. In the first case the
    // ranks are 0, 0, 1, 2, 3, 4, 6, 7, 8: the run from 0 to 4 goes first and the second Three
    // joins the rest. The shorter run 6, 7, 8 is not treated as a group. In the pair case two
    // Sevens lead and the third falls back between the Three and the Nine.
    struct Case {
        const char* story;
        SortOrder order;
        std::vector<unsigned> hand;
        std::vector<unsigned> rowRanks;  // rank orders, 0 = Three
        unsigned grouped;
    };
    const Case cases[] = {
        {"one longest sequence only", SortOrder::Sequences, {0, 3, 5, 10, 15, 16, 25, 30, 35},
         {0, 1, 2, 3, 4, 0, 6, 7, 8}, 5},
        {"one pair of three Sevens", SortOrder::Pairs, {16, 17, 18, 3, 24}, {4, 4, 0, 4, 6}, 2},
        {"a double sequence and a four of a kind", SortOrder::Sequences, {0, 1, 4, 5, 8, 9, 20, 21, 22, 23, 14},
         {0, 0, 1, 1, 2, 2, 5, 5, 5, 5, 3}, 10},
        {"plain", SortOrder::Plain, {40, 0, 16}, {0, 4, 10}, 3},
    };
    for (const Case& each : cases) {
        row_->removeCollection(row_->getCollection());
        for (unsigned code : each.hand) row_->addCard(Card(code));
        // Gives each case the same starting point and a list of sprites to compare with after the
        // real sort.
        row_->sort(SortOrder::Plain);
        const std::vector<CardSprite*> sorted = row_->getCardSprites();

        row_->sort(each.order);
        std::vector<unsigned> ranks;
        for (unsigned code : rowCodes(row_)) ranks.push_back(code / 4);
        EXPECT_EQ(ranks, each.rowRanks) << each.story;
        for (unsigned i = 0; i < each.grouped; ++i) {
            const CardSprite* sprite = row_->getCardSprites()[i];
            // Looks for the sprite anywhere in the earlier row, since sorting changes its place.
            // The cards after the groups are not held to this.
            EXPECT_NE(std::find(sorted.begin(), sorted.end(), sprite), sorted.end()) << each.story << ": grouped cards keep their sprites";
        }
        // Sorting must not lose or double a card.
        EXPECT_EQ(row_->getCollection().size(), each.hand.size());
    }
}

TEST_F(CardSpriteCollectionTest, ArrangingMovesACardBeforeAnotherAtOnce) {
    row_->setMaxWidth(320)->setMaxDelta(25);
    row_->addCollection(cards({0, 4, 8, 12}));
    const std::vector<CardSprite*> before = row_->getCardSprites();
    // Puts card 12 in the place of card 4. Four cards at a step of 25 start at -37.5, so index 1
    // is at -12.5, and it is there without any step of the stage. The order of drawing follows the
    // new index.
    row_->arrangeCard(before[3], before[1]);
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{0, 12, 4, 8}));
    EXPECT_NEAR(before[3]->getPositionX(), -12.5f, 1e-3f);
    EXPECT_EQ(before[3]->getLocalZOrder(), 1);
    // Moving a card before itself must leave the row as it is.
    row_->arrangeCard(before[0], before[0]);
    EXPECT_EQ(rowCodes(row_), (std::vector<unsigned>{0, 12, 4, 8}));
}

TEST_F(CardSpriteCollectionTest, DesignerFilesMakeBothClassesThroughTheirLoaders) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("card-nodes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    stage::FileUtils::getInstance()->writeStringToFile(R"({ "layout": 1, "root": {
        "type": "CardSpriteCollection",
        "properties": [{"name": "contentSize", "kind": "size", "value": [320, 84]}],
        "children": [{"type": "CardSprite", "properties": [{"name": "position", "kind": "point", "value": [10, 20]}]}] } })",
        (folder / "TableNodes.json").string());
    stage::FileUtils::getInstance()->addSearchPath(folder.string() + "/");
    designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("CardSprite", DesignerLoader<CardSprite>::loader());
    library->registerNodeLoader("CardSpriteCollection", DesignerLoader<CardSpriteCollection>::loader());
    stage::Node* root = designer::DesignerReader::create(library)->readNodeGraphFromFile("TableNodes");
    // Done before the assertions, so that a failing one does not leave the folder behind. The
    // nodes are already built and the file is no longer needed.
    std::filesystem::remove_all(folder);

    auto* loaded = dynamic_cast<CardSpriteCollection*>(root);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getContentSize(), stage::Size(320, 84));
    EXPECT_FALSE(loaded->isTouchEnabled());
    ASSERT_EQ(loaded->getChildrenCount(), 1u);
    auto* card = dynamic_cast<CardSprite*>(loaded->getChildren()[0]);
    ASSERT_NE(card, nullptr);
    // A sprite that was given no card shows the back, in the style 0 that the fixture's store
    // holds.
    EXPECT_EQ(card->getFrameName(), "card-back-0.png");
    EXPECT_EQ(card->getPosition(), stage::Vec2(10, 20));
}

// Each card is 60 wide and the later ones lie on top, so the first shows from 185 to 210, the
// second from 210 to 235 and the third from 235 to 295. The touch positions in these tests are
// picked from those strips.
class CardSpriteCollectionTouchTest : public CardSpriteCollectionTest {
protected:
    void SetUp() override {
        CardSpriteCollectionTest::SetUp();
        row_->setMaxWidth(320)->setMaxDelta(25)->setTouchEnabled(true);
        row_->addCollection(cards({0, 4, 8}));  // at x 215, 240 and 265, the last on top
        row_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), false);
        row_->setCardSelectionCallback([this](CardSprite*, bool) { ++callbacks_; });
    }
    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (const CardSprite* sprite : row_->getCardSprites()) selected.push_back(sprite->isSelected());
        return selected;
    }
    // Steps the stage after each move so that every position is handled by itself.
    void moveTo(float x) {
        kit_.touchMoved({x, 160});
        kit_.step();
    }
    int callbacks_ = 0;
};

TEST_F(CardSpriteCollectionTouchTest, ATapTogglesTheTopCardUnderTheFinger) {
    kit_.tap({250, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    kit_.tap({230, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(row_->getSelectedCardCollection(), cards({4, 8}));
    // Taps the third card a second time, which clears its selection. The tap at 100 meets no card,
    // so the callback has run three times and not four.
    kit_.tap({250, 160});
    kit_.tap({100, 160});  // beside the row
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(callbacks_, 3);
}

TEST_F(CardSpriteCollectionTouchTest, ASwipeTogglesEachCardOnceAsTheFingerEntersIt) {
    // The finger starts on the first card at 195, enters the second at 220, the third at 250 and
    // the second again at 226. That makes four toggles, and the second card ends up unselected.
    // The moves to 225 and the repeated 226 stay on the same card and count for nothing.
    kit_.touchBegan({195, 160});
    kit_.step();
    moveTo(220);
    moveTo(225);  // still on the same card
    moveTo(250);
    moveTo(226);  // back onto a card it left: toggled again
    moveTo(226);
    kit_.touchEnded({226, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(callbacks_, 4);
}

TEST_F(CardSpriteCollectionTouchTest, NoSelectionWhileDisabledOrHidden) {
    // Disabled and hidden are tried one after the other, with touch switched on again in between,
    // so that each is tested alone.
    row_->setTouchEnabled(false);
    kit_.tap({250, 160});
    kit_.step();
    row_->setTouchEnabled(true);
    row_->setVisible(false);
    kit_.tap({250, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
}

TEST_F(CardSpriteCollectionTouchTest, NoSelectionWhileANodeAboveTheRowIsHidden) {
    stage::Node* seat = stage::Node::create();
    scene_->addChild(seat);
    // The scene's hold on the row ends when it is removed, so the test holds it until the seat has
    // taken it over. Without this the row could be destroyed in between.
    row_->retain();
    row_->removeFromParent();
    seat->addChild(row_);
    row_->release();
    // The row's own visible flag stays on; it is hidden through its parent alone.
    seat->setVisible(false);
    kit_.tap({250, 160});
    kit_.step();
    kit_.touchBegan({195, 160});
    kit_.step();
    // Showing the seat in the middle of the swipe must not help, because a touch is taken or
    // refused when it begins.
    seat->setVisible(true);
    moveTo(250); // a swipe begun while hidden was not claimed
    kit_.touchEnded({250, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(callbacks_, 0);

    // The same tap works once the seat is visible, which shows that the earlier ones failed
    // because of the hiding and not because of the new parent.
    kit_.tap({250, 160});
    kit_.step();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
}

TEST_F(CardSpriteCollectionTest, TheDemonstrationDealAllowsOnlyTheStepsCards) {
    // The sets of allowed cards are asked for right after this, so the manager is set up first.
    TutorialManager::getInstance()->initialize();
    struct Case {
        unsigned step, code;
        bool allowed;
    };
    // Cards 16 and 17 have the same rank and differ in suit, so step 3 tells single cards apart
    // and not just ranks.
    const Case cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {3, 17, true}, {3, 16, false},
                          {0, 2, true}, {8, 30, true}};  // steps without a set allow every card
    for (const Case& each : cases) {
        EXPECT_EQ(CardSpriteCollection::canSelectTutCards(each.step, Card(each.code)), each.allowed)
            << "step " << each.step << ", card " << each.code;
    }
}

TEST_F(CardSpriteCollectionTest, WavingLiftsEachCardInTurnAndPutsItBack) {
    row_->setMaxWidth(320)->setMaxDelta(25);
    row_->addCollection(cards({0, 4}));
    row_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), false);
    row_->playWavingAnimation();
    // For each card, the greatest height so far and the frame that reached it. Thirty frames are
    // enough for both cards to go up and come back down.
    float highest[2] = {0, 0};
    int highestFrame[2] = {0, 0};
    for (int frame = 1; frame <= 30; ++frame) {
        kit_.step();
        for (int i = 0; i < 2; ++i) {
            const float y = row_->getCardSprites()[size_t(i)]->getPositionY();
            // Strictly greater, so the frame kept is the first one at the top even if the card
            // stays there for a while.
            if (y > highest[i]) highest[i] = y, highestFrame[i] = frame;
        }
    }
    for (float each : highest) {
        EXPECT_GE(each, 19.9f) << "lifted by 20";
        EXPECT_LT(each, 23.0f) << "the back-in ease of the way down first overshoots a little";
    }
    // At 60 frames a second 0.05 s is 3 frames; one frame either way is allowed for rounding.
    EXPECT_NEAR(highestFrame[1] - highestFrame[0], 3, 1) << "the second card follows 0.05 s later";
    EXPECT_NEAR(row_->getCardSprites()[0]->getPositionY(), 0, 1e-3f);
    EXPECT_NEAR(row_->getCardSprites()[1]->getPositionY(), 0, 1e-3f);
}

// Thirteen backs in a row of maximum width 320 around the screen's centre: the row ends 160 to
// each side.
TEST(CardSpriteCollectionLook, ARowOfThirteenFillsItsMaximumWidth) {
    MemoryStore store{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "1"}}};
    stage::OffscreenStage stage;
    // Without a context nothing can be drawn, so the test is skipped before any sheet is loaded.
    if (!stage.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    ASSERT_GE(testing::loadCardSheets(), 1);
    stage.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320));
    CardSpriteCollection* row = CardSpriteCollection::create();
    row->setAnchorPoint({0.5f, 0.5f});
    row->setPosition(240, 160);
    row->setMaxWidth(320)->setMaxDelta(25);
    stage.scene()->addChild(row);
    for (unsigned code = 0; code < 13; ++code) row->addCard(Card(code * 4 + 1));
    row->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    // All cards are turned over first and then the last one is opened again, so the order of these
    // two lines matters. The last card lies on top and is the one seen in full.
    for (CardSprite* sprite : row->getCardSprites()) sprite->setState(CardState::Back);
    row->getCardSprites().back()->setState(CardState::Normal);
    stage.drawFrame();
    ASSERT_NE(stage.frame(), nullptr);
    // Leaves the picture in the working directory for a look by eye; the checks below read the
    // pixels directly.
    stage.frame()->saveToFile("card-row.png");

    // The row reaches from 240 - 160 = 80 to 240 + 160 = 400. The points at 78 and 402 are just
    // outside it, those at 82 and 398 just inside.
    EXPECT_TRUE(stage::near(stage.at(78, 160), 22, 96, 52)) << "felt left of the row";
    EXPECT_TRUE(stage::near(stage.at(82, 160), 251, 249, 242, 12)) << "the white margin of the first back";
    const stage::OffscreenStage::Pixel field = stage.at(90, 160);
    // Loose bounds for each channel instead of one colour: clearly red, with little green and
    // blue.
    EXPECT_TRUE(field.r > 140 && field.g < 110 && field.b < 120) << "its red field";
    EXPECT_TRUE(stage::near(stage.at(398, 140), 251, 247, 234, 12)) << "the open face on top at the right end";
    EXPECT_TRUE(stage::near(stage.at(402, 160), 22, 96, 52)) << "felt right of the row";
}

} // namespace
} // namespace dravlon
