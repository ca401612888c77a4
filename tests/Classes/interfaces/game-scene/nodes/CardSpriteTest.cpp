/*
 * Drives CardSprite through its public calls and reads the results back as frame names, child
 * counts, log lines and, in the last test, pixels. Most tests share a fixture whose key-value
 * store holds both card styles as "0" and whose kit supplies the engine the sprites draw with.
 * Styles reach a sprite in two ways: a change made through kx::set redraws existing sprites, and
 * entering a scene reads the stored values again. The pool tests follow one sprite through giving
 * back and lending, inside one run of the engine and across two. The final test needs an OpenGL ES
 * 2 context and is skipped without one.
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/components/StoredData.h"
#include "platform/stage/Director.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/LayerColor.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {
namespace {

using engine::core::Card;

// Counts by walking the children because a lookup by name yields one node at most and would hide a
// second overlay left by a redraw. Each comparison adds 0 or 1.
int highlightCount(const CardSprite* sprite) {
    int count = 0;
    for (const stage::Node* child : sprite->getChildren()) {
        count += child->getName() == CardSprite::HighlightName;
    }
    return count;
}

class CardSpriteTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the engine exists before the sheets load. A fatal
    // failure here keeps the test body from running.
    void SetUp() override { ASSERT_GE(testing::loadCardSheets(), 1); }

    // Declared before kit_, so the stored styles exist before the engine starts and outlive it on
    // teardown.
    MemoryStore store_{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "0"}}};
    stage::StageTestKit kit_;
};

TEST_F(CardSpriteTest, ANewSpriteShowsBackZeroAndTurnsUpAsTheThreeOfSpades) {
    stage::RefPtr<CardSprite> sprite(CardSprite::create());
    EXPECT_EQ(sprite->getState(), CardState::Back);
    EXPECT_EQ(sprite->getFrameName(), "card-back-0.png");
    EXPECT_EQ(sprite->getContentSize(), stage::Size(60, 84));
    sprite->setState(CardState::Normal);
    EXPECT_EQ(sprite->getFrameName(), "big-icon-3-4.png");
}

TEST_F(CardSpriteTest, FrameNamesOfFacesAndBacks) {
    struct Case {
        unsigned style;
        unsigned code;
        const char* name;
    };
    // A code holds the rank in code / 4, counted up from Three, and the suit in code % 4, which
    // the file names number backwards as 4 minus the remainder. Code 33 gives 8 and 1, hence
    // "J-3"; code 47 gives 11 and 3, hence "A-1".
    const Case faces[] = {
        {0, 0, "big-icon-3-4.png"},     {1, 47, "classic-icon-A-1.png"}, {0, 33, "big-icon-J-3.png"},
        {1, 30, "classic-icon-10-2.png"}, {0, 51, "big-icon-2-1.png"},
        {2, 47, "big-icon-A-1.png"},  // a style beyond the two that exist shows the first
    };
    for (const Case& face : faces) {
        EXPECT_EQ(CardSprite::faceFrameName(face.style, Card(face.code)), face.name);
    }
    EXPECT_EQ(CardSprite::backFrameName(8), "card-back-8.png");
    // Backs run from 0 to 8, so 9 is the first index past the end and falls back to back 0.
    EXPECT_EQ(CardSprite::backFrameName(9), "card-back-0.png");
}

TEST_F(CardSpriteTest, EveryFaceAndBackItCanShowIsInTheSheets) {
    std::vector<std::string> names;
    for (unsigned style = 0; style < 2; ++style) {
        for (unsigned code = 0; code < 52; ++code) {
            names.push_back(CardSprite::faceFrameName(style, Card(code)));
        }
    }
    for (unsigned back = 0; back < 9; ++back) {
        names.push_back(CardSprite::backFrameName(back));
    }
    names.push_back(CardSprite::HighlightFrame);
    // Covers 2 × 52 faces, 9 backs and the highlight, 114 names in all. A non-fatal check lets one
    // run list every missing picture.
    for (const std::string& name : names) {
        EXPECT_TRUE(stage::SpriteFrameCache::getInstance()->hasSpriteFrame(name)) << name;
    }
}

TEST_F(CardSpriteTest, SelectionTurnsAFaceDownCardUpAndHighlightsOnce) {
    stage::RefPtr<CardSprite> sprite(CardSprite::create());
    sprite->setCard(Card(20));
    // Even clearing the selection turns the card up: the sprite goes from Back to Normal, not back
    // to where it was.
    sprite->setSelected(false);
    EXPECT_EQ(sprite->getState(), CardState::Normal);
    EXPECT_FALSE(sprite->isSelected());

    sprite->setSelected(true);
    const stage::Node* overlay = sprite->getChildByName(CardSprite::HighlightName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getPositionNormalized(), stage::Vec2(0.5f, 0.5f));
    // Both calls ask for the state the sprite is already in, so the overlay must be the very same
    // node. Comparing pointers catches a rebuild that a count of one would miss.
    sprite->setSelected(true);
    sprite->setState(CardState::Highlighted);
    EXPECT_EQ(sprite->getChildByName(CardSprite::HighlightName), overlay) << "the same state is not redrawn";
    // A new card forces a redraw while selected. The old overlay pointer is not used past this
    // point, and the children are counted afresh.
    sprite->setCard(Card(21));
    EXPECT_EQ(highlightCount(sprite.get()), 1) << "a redraw replaces the overlay";
    EXPECT_TRUE(sprite->isSelected());

    sprite->setState(CardState::Back);
    EXPECT_EQ(highlightCount(sprite.get()), 0);
    EXPECT_EQ(sprite->getCard(), Card(21)) << "the card stays while the back shows";
}

TEST_F(CardSpriteTest, StoredStylesRedrawEverySpriteAtOnce) {
    stage::RefPtr<CardSprite> down(CardSprite::create());
    stage::RefPtr<CardSprite> up(CardSprite::create());
    up->setCard(Card(47));
    up->setState(CardState::Normal);

    // Neither sprite is in a scene, yet both follow the change, so observing the stored styles
    // does not depend on entering one.
    kx::set<data::CardBackStyle>(4);
    EXPECT_EQ(down->getFrameName(), "card-back-4.png");
    EXPECT_EQ(up->getFrameName(), "big-icon-A-1.png") << "a face shows no back";
    // The face-up sprite takes note of the new back without showing it, which is why turning it
    // over next needs no further store.
    EXPECT_EQ(up->getBackStyleIndex(), 4u);
    up->setState(CardState::Back);
    EXPECT_EQ(up->getFrameName(), "card-back-4.png");

    kx::set<data::CardFrontStyle>(1);
    up->setState(CardState::Normal);
    EXPECT_EQ(up->getFrameName(), "classic-icon-A-1.png");

    kx::set<data::Background>(7);
    // Writes raw text under the key, going round the typed setter, to put a value there that does
    // not parse as a number. The last good style, 4, has to survive it.
    kx::detail::set0(DataId::CardBackStyle, "", "not a number");
    EXPECT_EQ(down->getFrameName(), "card-back-4.png") << "other data and unreadable values change nothing";
}

TEST_F(CardSpriteTest, AStoredStyleBeyondThePicturesShowsTheFirstAndSaysSo) {
    stage::RefPtr<CardSprite> sprite(CardSprite::create());
    // Starting from a valid 4 makes the later fall to 0 a visible change; from the fixture's 0 it
    // could not be told from a value that was ignored.
    kx::set<data::CardBackStyle>(4);
    // Empties the log so that the messages checked below can come only from the two out-of-range
    // styles that follow.
    kit_.clearLog();
    kx::set<data::CardBackStyle>(CardSprite::BackStyleCount);
    EXPECT_EQ(sprite->getBackStyleIndex(), 0u);
    EXPECT_EQ(sprite->getFrameName(), "card-back-0.png");
    kx::set<data::CardFrontStyle>(2);
    EXPECT_EQ(sprite->getFrontStyleIndex(), 0u);
    EXPECT_TRUE(kit_.logContains("stored back style 9 does not exist"));
    EXPECT_TRUE(kit_.logContains("stored face style 2 does not exist"));
}

TEST_F(CardSpriteTest, EnteringTheSceneReadsTheStoredStyles) {
    stage::RefPtr<stage::Scene> scene(stage::Scene::create());
    kit_.runScene(scene.get());
    CardSprite* sprite = CardSprite::create();
    store_.put(DataId::CardBackStyle, "6");  // stored while no sprite observed it
    // The scene is already running, so adding the sprite makes it enter at once and the new back
    // shows without a step.
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getFrameName(), "card-back-6.png");
}

TEST_F(CardSpriteTest, ClonesCopyStateAndCardButNotThePool) {
    stage::RefPtr<CardSprite> sprite(CardSprite::create());
    sprite->setCard(Card(13));
    sprite->setSelected(true);
    // The copy must build an overlay of its own for the count below to be 1, since a node has one
    // parent at a time.
    stage::RefPtr<CardSprite> copy(sprite->clone());
    EXPECT_NE(copy.get(), sprite.get());
    EXPECT_EQ(copy->getCard(), Card(13));
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(highlightCount(copy.get()), 1);
}

TEST_F(CardSpriteTest, ThePoolLendsResetSpritesThatKeepTheirCard) {
    CardSprite* sprite = CardSprite::getSprite();
    // Every property set from here to the recycling differs from its default, so one missed by the
    // reset shows up in the loop below.
    sprite->setCard(Card(40));
    sprite->setSelected(true);
    sprite->setPosition(30, 40);
    sprite->setScale(2);
    sprite->setRotation(15);
    sprite->setOpacity(10);
    sprite->setLocalZOrder(7);
    sprite->setColor({10, 20, 30});
    sprite->setVisible(false);
    CardSprite::recycleSprite(sprite);
    CardSprite::recycleSprite(sprite);  // given back twice

    // The sprite comes back once only, reset, however many are lent in the same frame.
    int lentAgain = 0;
    // None of the 300 is given back, so a pool that had stored the sprite twice would lend it
    // twice. The count after the loop also proves that the checks inside it ran at all.
    for (int i = 0; i < 300; ++i) {
        CardSprite* lent = CardSprite::getSprite();
        if (lent != sprite) {
            continue;
        }
        ++lentAgain;
        EXPECT_EQ(lent->getState(), CardState::Back);
        EXPECT_EQ(highlightCount(lent), 0);
        // The card is the one thing the reset leaves alone, so a borrower has to set its own.
        EXPECT_EQ(lent->getCard(), Card(40));
        EXPECT_EQ(lent->getPosition(), stage::Vec2(0, 0));
        EXPECT_EQ(lent->getScale(), 1);
        EXPECT_EQ(lent->getRotation(), 0);
        EXPECT_EQ(lent->getOpacity(), 255);
        EXPECT_EQ(lent->getLocalZOrder(), 0);
        EXPECT_EQ(lent->getColor(), stage::Color3B::white());
        EXPECT_TRUE(lent->isVisible());
    }
    EXPECT_EQ(lentAgain, 1);
}

// A sprite given back under one director (one test, one run of the engine) and lent under the
// next moves with that next director's actions.
TEST(CardSpritePoolTest, ASpriteLentUnderANewDirectorRunsItsActions) {
    MemoryStore store{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "0"}}};
    {
        stage::StageTestKit earlier;
        ASSERT_GE(testing::loadCardSheets(), 1);
        CardSprite::recycleSprite(CardSprite::getSprite());
        earlier.step();
    }
    stage::StageTestKit kit;
    ASSERT_GE(testing::loadCardSheets(), 1);
    stage::Scene* scene = stage::Scene::create();
    kit.runScene(scene);
    CardSprite* sprite = CardSprite::getSprite();
    ASSERT_NE(sprite, nullptr);
    // A sprite still tied to the ended run's action manager would never move, as the new director
    // does not update that one.
    EXPECT_EQ(sprite->getActionManager(), stage::Director::getInstance()->getActionManager());
    scene->addChild(sprite);
    sprite->runAction(stage::MoveTo::create(0.1f, stage::Vec2(50, 0)));
    // Twice the length of the move, so the sprite has arrived at its target when the position is
    // read.
    kit.stepSeconds(0.2f);
    EXPECT_EQ(sprite->getPosition(), stage::Vec2(50, 0));
}

// Face up, highlighted and face down in the chosen styles, read back from an offscreen frame.
TEST(CardSpriteLook, FacesHighlightAndBacksInTheChosenStyles) {
    MemoryStore store{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "1"}}};
    stage::OffscreenStage stage;
    if (!stage.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    ASSERT_GE(testing::loadCardSheets(), 1);
    stage.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320));

    // The state is set before the sprite joins the stage, so a face-down card picks up the stored
    // back, 1, only on entering.
    auto place = [&](unsigned code, CardState state, float x) {
        CardSprite* sprite = CardSprite::create();
        sprite->setCard(Card(code));
        sprite->setState(state);
        sprite->setPosition(x, 160);
        stage.scene()->addChild(sprite);
        return sprite;
    };
    place(3, CardState::Normal, 60);        // Three of hearts, large pips
    place(3, CardState::Highlighted, 140);  // the same, selected
    place(3, CardState::Back, 220);         // back 1, read from the stored style when it entered
    CardSprite* classic = place(3, CardState::Normal, 300);
    // Changes this sprite alone. The stored face style stays 0, so the other cards keep their
    // large pips.
    classic->updateCardFrontStyleIndex(1);
    stage.drawFrame();
    ASSERT_NE(stage.frame(), nullptr);
    stage.frame()->saveToFile("card-sprite-looks.png");

    // The small heart under the corner index of the large-pip face; the classic face has none there.
    EXPECT_TRUE(stage::near(stage.at(60 - 17, 160 + 3), 198, 42, 42, 24));
    EXPECT_TRUE(stage::near(stage.at(300 - 17, 160 + 3), 251, 247, 234, 12));
    // The gold rim of the highlight along the left edge; a plain face has its grey border there.
    EXPECT_TRUE(stage::near(stage.at(140 - 28.5f, 160), 242, 183, 5, 30));
    // The same offset on an unselected card must not match, which ties the gold to the highlight
    // and not to the face picture.
    EXPECT_FALSE(stage::near(stage.at(60 - 28.5f, 160), 242, 183, 5, 30));
    // Back 1: a red field beside the emblem's diamond.
    EXPECT_TRUE(stage::near(stage.at(220 + 11.5f, 160), 163, 31, 43, 16));
}

} // namespace
} // namespace dravlon
