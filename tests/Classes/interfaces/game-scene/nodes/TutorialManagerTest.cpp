/*
 * Drives the TutorialManager singleton through its numbered steps and checks the phrase bubble,
 * the two pointing hands, the enabling of the Play button and the closing box. FakeSeat stands in
 * for the user's seat: tests deal and select cards on it, the manager reads them through the
 * TutorialSeat interface, and the hands it adds are found again by node name. Because the manager
 * outlives each test, the fixture resets its step and hands it a seat before a test and takes the
 * seat away afterwards. The last test draws the same scene offscreen and reads pixels back.
 */
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualDelegate.h"
#include "Classes/common/MultilingualLabel.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "Classes/components/DataId.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/TutorialChatboxItem.h"
#include "Classes/interfaces/game-scene/nodes/TutorialSeat.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/ui/Button.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/platform/stage/gl/OffscreenStage.h"
#include "Classes/common/LanguageSwitcher.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;

// The user's seat as the tutorial sees it: a Play button and a row of cards in one panel.
class FakeSeat : public TutorialSeat {
public:
    // The panel is the parent of both the button and the card row, so a hand added beside the
    // button shares the button's coordinates. The button starts disabled, which lets a test see
    // the manager enable it.
    explicit FakeSeat(stage::Scene* scene) : panel_(stage::Node::create()), playButton_(stage::ui::Button::create()) {
        scene->addChild(panel_.get());
        playButton_->setPosition({400, 40});
        playButton_->setEnabled(false);
        panel_->addChild(playButton_.get());
        hand_ = stage::Node::create();
        panel_->addChild(hand_.get());
    }

    // Cards are laid out from x = 100 in steps of 25 in the order given, so {9, 15, 17} puts 17 at
    // x = 150. That order matters to the card hand. A second call would start again at x = 100 and
    // add to the row rather than replace it.
    void deal(const std::vector<unsigned>& codes) {
        float x = 100;
        for (unsigned code : codes) {
            CardSprite* sprite = CardSprite::create();
            sprite->setCard(Card(code));
            sprite->setState(CardState::Normal);
            sprite->setPosition(x, 50);
            x += 25;
            hand_->addChild(sprite);
            sprites_.push_back(sprite);
        }
    }
    // Only adds to the selection: cards selected earlier stay selected, and codes that were not
    // dealt are ignored.
    void select(std::initializer_list<unsigned> codes) {
        for (CardSprite* sprite : sprites_) {
            for (unsigned code : codes) {
                if (sprite->getCard() == Card(code)) sprite->setSelected(true);
            }
        }
    }
    // Returns null when no dealt card has this code.
    CardSprite* sprite(unsigned code) const {
        for (CardSprite* each : sprites_) {
            if (each->getCard() == Card(code)) return each;
        }
        return nullptr;
    }
    // The two hands live under different parents: this one is a sibling of the Play button, the
    // other a sibling of the cards. Each getter returns null while its hand is not shown.
    stage::Node* playHand() const { return panel_->getChildByName(TutorialManager::PlayHandName); }
    stage::Node* cardHand() const { return hand_->getChildByName(TutorialManager::CardHandName); }

    stage::ui::Widget* getPlayButton() const override { return playButton_.get(); }
    const std::vector<CardSprite*>& getHandCardSprites() const override { return sprites_; }
    // Built anew from the sprites on each call, so it cannot differ from what select has marked.
    CardCollection getSelectedCardCollection() const override {
        CardCollection selected;
        for (const CardSprite* sprite : sprites_) {
            if (sprite->isSelected()) selected.insert(sprite->getCard());
        }
        return selected;
    }

private:
    stage::RefPtr<stage::Node> panel_;
    stage::RefPtr<stage::ui::Button> playButton_;
    stage::RefPtr<stage::Node> hand_;
    // Not owned; the sprites are children of hand_, which the RefPtr keeps alive as long as the
    // seat.
    std::vector<CardSprite*> sprites_;
};

class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(testing::loadCardSheets(), 1);
        stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + "/Resources-gen/");
        stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + "/Resources-gen/scenes/");
        kit_.runScene(scene_.get());
        // The singleton keeps its step from the test before, so initialize alone is not enough and
        // the step is reset as well.
        tutorial_->initialize();
        tutorial_->resetTutorial();
        tutorial_->setUserPlayer(&seat_);
    }
    // The seat is a member of the fixture and dies with it, while the manager lives on; it must
    // not keep the pointer.
    void TearDown() override { tutorial_->setUserPlayer(nullptr); }

    // A reset goes to step 0 and each call moves on by one, so the phrase number equals the
    // argument for 0 to 8. A ninth call would wrap to 0.
    void goToStep(unsigned step) {
        tutorial_->resetTutorial();
        for (unsigned n = 0; n < step; ++n) tutorial_->playNextTutorial();
    }

    MemoryStore store_{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "0"}}};
    stage::StageTestKit kit_;
    stage::RefPtr<stage::Scene> scene_{stage::Scene::create()};
    // Declared after scene_, because its constructor adds the panel to that scene and members are
    // built in declaration order.
    FakeSeat seat_{scene_.get()};
    TutorialManager* tutorial_ = TutorialManager::getInstance();
};

// A step's set must share no card with the sets before it. With that shown for steps 1 to 7, a
// union of 13 cards means that the hand is played out exactly, with no card asked for twice.
TEST_F(TutorialManagerTest, TheScriptPlaysSeatZerosWholeHandInSevenSteps) {
    CardCollection all;
    for (unsigned step = 1; step <= 7; ++step) {
        EXPECT_TRUE((all & tutorial_->getRequiredCardCollection(step)).isEmpty()) << "step " << step;
        all = all | tutorial_->getRequiredCardCollection(step);
        EXPECT_EQ(tutorial_->getTextPhrase(step), "tutorial_phrase_" + std::to_string(step));
    }
    EXPECT_EQ(all.size(), 13u);
    // The codes count four suits to a rank from the Three of spades at 0, so these are the Five of
    // clubs, the Six of hearts and the Seven of clubs.
    EXPECT_EQ(tutorial_->getRequiredCardCollection(3), CardCollection().insert(Card(9), Card(15), Card(17)));
    EXPECT_EQ(tutorial_->getTextPhrase(8), "tutorial_phrase_8");
    // Step 8 has a phrase but asks for no cards, and step 0 has no phrase.
    EXPECT_TRUE(tutorial_->getRequiredCardCollection(8).isEmpty());
    EXPECT_TRUE(tutorial_->getTextPhrase(0).empty());

    goToStep(2);
    tutorial_->initialize();  // a second call changes nothing
    EXPECT_EQ(tutorial_->getPhraseNumber(), 2u);
    EXPECT_EQ(tutorial_->getTextPhrase(1), "tutorial_phrase_1");
}

// A reset shows step 0, so the first call brings phrase 1, seven more reach phrase 8 and the ninth
// returns to 0.
TEST_F(TutorialManagerTest, StepsRunToEightThenWrapToZeroWithTheBubbleOfEach) {
    tutorial_->playNextTutorial();
    auto* bubble = dynamic_cast<TutorialChatboxItem*>(scene_->getChildByName(TutorialManager::ChatboxName));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPositionNormalized(), stage::Vec2(0.5f, 0.6f));
    ASSERT_NE(bubble->getText(), nullptr);
    EXPECT_EQ(bubble->getText()->getKey(), "tutorial_phrase_1");

    for (unsigned step = 2; step <= 8; ++step) tutorial_->playNextTutorial();
    EXPECT_EQ(tutorial_->getPhraseNumber(), 8u);
    int bubbles = 0;
    // The comparison adds 1 for each child with the bubble's name, so a bubble left over from an
    // earlier step would make the count exceed one.
    for (const stage::Node* child : scene_->getChildren()) bubbles += child->getName() == TutorialManager::ChatboxName;
    EXPECT_EQ(bubbles, 1) << "each phrase replaces the one before";

    tutorial_->playNextTutorial();
    EXPECT_EQ(tutorial_->getPhraseNumber(), 0u);
    EXPECT_EQ(scene_->getChildByName(TutorialManager::ChatboxName), nullptr) << "step 0 has no phrase";

    // Moves from step 0 to step 1, which has a phrase, so that hideChatbox has a bubble to remove.
    tutorial_->playNextTutorial();
    tutorial_->hideChatbox();
    EXPECT_EQ(scene_->getChildByName(TutorialManager::ChatboxName), nullptr);
}

// The selection grows from one card to two to three, while step 1 asks for cards 0 and 1. Only the
// exact match counts: too few leaves Play disabled, and one too many disables it again and takes
// the hand away.
TEST_F(TutorialManagerTest, PlayIsEnabledWithAHandOnItExactlyForTheStepsSet) {
    seat_.deal({0, 1, 2, 45});
    goToStep(1);
    seat_.select({0});
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_FALSE(seat_.getPlayButton()->isEnabled());
    EXPECT_EQ(seat_.playHand(), nullptr);

    seat_.select({1});
    EXPECT_TRUE(tutorial_->tryNotifyPlayButton());
    EXPECT_TRUE(seat_.getPlayButton()->isEnabled());
    auto* hand = dynamic_cast<skeleton::SkeletonAnimation*>(seat_.playHand());
    ASSERT_NE(hand, nullptr) << "the pointing hand from spine/hand.json";
    EXPECT_EQ(hand->getPosition(), seat_.getPlayButton()->getPosition());
    // The largest value of a 32-bit signed int, so no sibling in the panel can be ordered above
    // the hand.
    EXPECT_EQ(hand->getLocalZOrder(), 2147483647);

    seat_.select({2});  // one card too many
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_FALSE(seat_.getPlayButton()->isEnabled());
    EXPECT_EQ(seat_.playHand(), nullptr);
}

// The manager walks the row from left to right and the last card of the step decides: an
// unselected one gets the hand, a selected one removes it. Cards outside the set, such as 30 and
// 4, have no say. In {17, 9, 15, 4} the hand goes to 17, is removed at 9 and ends at 15.
TEST_F(TutorialManagerTest, TheCardHandPointsAtTheLastUnselectedCardOfTheStep) {
    // Step 3 asks for 5♣ (9), 6♥ (15) and 7♣ (17); 5♣ is selected.
    struct Case {
        std::vector<unsigned> row;
        int pointedAt;  // -1: no hand
    };
    const Case cases[] = {
        {{9, 15, 17, 30}, 17},
        {{17, 15, 9, 30}, -1},  // the selected 5♣ comes after both: the last one wins and removes it
        {{15, 9, 17}, 17},
        {{17, 9, 15, 4}, 15},
    };
    for (const Case& each : cases) {
        // A new seat for each row, so that neither cards nor selections carry over from the case
        // before.
        FakeSeat seat(scene_.get());
        tutorial_->setUserPlayer(&seat);
        seat.deal(each.row);
        goToStep(3);
        seat.select({9});
        // The result is false even when a hand is placed, so the test judges by the node and not
        // by the return value.
        EXPECT_FALSE(tutorial_->tryNotifyCard());
        stage::Node* hand = seat.cardHand();
        if (each.pointedAt < 0) {
            EXPECT_EQ(hand, nullptr);
            continue;
        }
        ASSERT_NE(hand, nullptr);
        const CardSprite* target = seat.sprite(static_cast<unsigned>(each.pointedAt));
        // Hand and card share a parent, so their positions compare directly. In the three rows
        // with a hand the target is the third card, at x = 150, which puts the hand at x = 135.
        EXPECT_EQ(hand->getPosition(), stage::Vec2(target->getPositionX() - 15, target->getPositionY()));
        int hands = 0;
        for (const stage::Node* child : target->getParent()->getChildren()) hands += child->getName() == TutorialManager::CardHandName;
        // The hand may have been placed on an earlier card of the row first; it must have been
        // moved or replaced, not added a second time.
        EXPECT_EQ(hands, 1);
    }
}

// Step 1 first brings out both hands, so that their absence at step 8 shows a removal and not
// merely that none was made.
TEST_F(TutorialManagerTest, AStepWithoutASetLetsTheDealGoOn) {
    seat_.deal({0, 1, 40});
    goToStep(1);
    tutorial_->tryNotifyCard();
    ASSERT_NE(seat_.cardHand(), nullptr);
    seat_.select({0, 1});
    ASSERT_TRUE(tutorial_->tryNotifyPlayButton());

    goToStep(8);
    // Enabled by the test so that a manager that still disabled the button at a step without a set
    // would be noticed.
    seat_.getPlayButton()->setEnabled(true);
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_TRUE(seat_.getPlayButton()->isEnabled()) << "the seat decides";
    EXPECT_EQ(seat_.playHand(), nullptr);
    EXPECT_FALSE(tutorial_->tryNotifyCard());
    EXPECT_EQ(seat_.cardHand(), nullptr);

    tutorial_->playNextTutorial();  // wraps to 0
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_FALSE(tutorial_->tryNotifyCard());
}

// With no seat set, the step still advances and both checks answer false.
TEST_F(TutorialManagerTest, WithoutASeatNothingIsPointedAt) {
    tutorial_->setUserPlayer(nullptr);
    goToStep(1);
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_FALSE(tutorial_->tryNotifyCard());
    // No expectation follows these two calls; returning without touching a seat is what is tested.
    tutorial_->notifyPlayButton();
    tutorial_->unnotifyPlayButton();
}

// Forgetting goes by identity: naming seat_ leaves the current seat in place, while destroying the
// current seat clears it. FakeSeat has no destructor of its own, so the clearing has to come from
// below it.
TEST_F(TutorialManagerTest, ASeatThatGoesIsForgotten) {
    auto* leaving = new FakeSeat(scene_.get());
    tutorial_->setUserPlayer(leaving);
    tutorial_->forgetUserPlayer(&seat_); // another seat: nothing changes
    EXPECT_EQ(tutorial_->getUserPlayer(), leaving);
    delete leaving;
    EXPECT_EQ(tutorial_->getUserPlayer(), nullptr);
    goToStep(1);
    EXPECT_FALSE(tutorial_->tryNotifyPlayButton());
    EXPECT_FALSE(tutorial_->tryNotifyCard());
}

// Every seat's PlayerFinished asks for the closing box; its button and its closing both lead away.
TEST_F(TutorialManagerTest, TheClosingBoxOpensOncePerDealAndLeavesTheTableOnce) {
    LanguageSwitcher::getInstance()->initialize();
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        // Lets the box open again; without the reset the second round would count as the same
        // deal.
        tutorial_->resetTutorial();
        int left = 0;
        for (int finished = 0; finished < 3; ++finished) {
            // Stands for three seats finishing one after another. The level of 1 checked below
            // shows that the three requests opened a single box.
            tutorial_->showTutorialComplete([&left] { ++left; });
        }
        kit_.step(2);
        auto* box = dynamic_cast<InfoDialog*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialogLevel(), 1u);
        EXPECT_EQ(box->getDescriptionText()->getKey(), TutorialManager::CompleteText);
        EXPECT_EQ(box->getButtonCount(), 1u);
        // In the first round the button leads away, and neither a second press nor the closing may
        // do so again. In the second round the button is not touched and the closing alone brings
        // the count to 1.
        if (byButton) {
            box->onButtonPressed(0);
            box->onButtonPressed(0);
            EXPECT_EQ(left, 1);
        }
        box->hide();
        kit_.step(3);
        EXPECT_EQ(left, 1);
        EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialogLevel(), 0u);
    }
    // The dialog manager is a singleton too; it is dropped here so that it does not carry over
    // into later tests.
    kx::dialog::DialogManager::destroyInstance();
}

// The bubble of step 1 over the table and the hand on the Play button, read back offscreen.
TEST(TutorialLook, TheBubbleAndTheHandOnThePlayButton) {
    MemoryStore store{{{{DataId::CardFrontStyle, ""}, "0"}, {{DataId::CardBackStyle, ""}, "0"}, {{DataId::Language, ""}, "1"}}};
    // The variable has the name of the namespace. C++ looks up a name before :: only among
    // namespaces, types and templates, so stage::near and stage.at can be used side by side.
    stage::OffscreenStage stage;
    if (!stage.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    ASSERT_GE(testing::loadCardSheets(), 1);
    for (const char* folder : {"/Resources-gen/", "/Resources-gen/scenes/", "/Resources-gen/fonts/", "/Resources-main/"}) {
        stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + folder);
    }
    LanguageSwitcher::getInstance()->initialize();
    stage.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320));
    FakeSeat seat(stage.scene());
    seat.getPlayButton()->setPosition({400, 120});
    // Must come before setContentSize: while the widget adapts to its content, a size set by hand
    // is not kept.
    seat.getPlayButton()->ignoreContentAdaptWithSize(false);
    seat.getPlayButton()->setContentSize({100, 40});
    seat.deal({0, 1});
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->initialize();
    tutorial->setUserPlayer(&seat);
    tutorial->resetTutorial();
    tutorial->playNextTutorial();
    seat.select({0, 1});
    ASSERT_TRUE(tutorial->tryNotifyPlayButton());
    // Drawn while the seat and its hand are still in place; the pixel checks below read this
    // frame, so the seat can be taken away at once.
    stage.drawFrame();
    tutorial->setUserPlayer(nullptr);
    ASSERT_NE(stage.frame(), nullptr);
    stage.frame()->saveToFile("tutorial-look.png");

    // The bubble's centre is at (0.5, 0.6) of the 480 by 320 stage, which is (240, 192). Its rim
    // is sampled 139 units to the left and its paper 135, so four units separate the two points.
    EXPECT_TRUE(stage::near(stage.at(240 - 135, 192), 248, 239, 217)) << "the bubble's paper";
    EXPECT_TRUE(stage::near(stage.at(240 - 139, 192), 31, 94, 55)) << "its rim";
    EXPECT_FALSE(stage::near(stage.at(250, 158), 22, 96, 52, 24)) << "its tail, pointing down";
    EXPECT_TRUE(stage::near(stage.at(270, 158), 22, 96, 52)) << "and only its tail";
    // The button has no image in this test, so the felt shows through wherever the hand does not
    // cover it.
    EXPECT_TRUE(stage::near(stage.at(400, 120), 22, 96, 52)) << "the middle of the button, where its label is, stays clear";
    EXPECT_TRUE(stage::near(stage.at(410, 72), 246, 210, 176, 16)) << "the palm of the hand below the fingertip";
}

} // namespace
} // namespace dravlon
