/*
 * Plays the user's seat on a full table from TableFixture, by simulated touches on cards and
 * buttons and by events sent straight to the views. Most tests begin with dealAndSettle, which
 * runs the deal's animation to its end and binds the user's view to seat 0. A touch is followed by
 * a frame, which steps the scene and then dispatches the queued events, so the order of touches
 * and frames is part of what is tested. Results are read both from the view and from the engine's
 * state, which should agree.
 */
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"

#include <gtest/gtest.h>

#include "Classes/common/InfoDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "engine/thirteen/StateEvents.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/ui/Button.h"
#include "tests/Classes/interfaces/game-scene/nodes/TableFixture.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using testing::cards;
using testing::TableFixture;

// Turns card names into touches on the user's row. Points are computed from the sprites at the
// moment of use, since cards shift when they are selected or moved.
class UserPlayerTest : public TableFixture {
protected:
    // Takes the text of a single card, which must be in the user's hand. cards() yields a
    // collection of one, and lowest() takes that card out of it.
    CardSprite* spriteOf(const char* card) const {
        for (CardSprite* sprite : user->getHandCardSprites()) {
            if (sprite->getCard() == cards(card).lowest()) {
                return sprite;
            }
        }
        ADD_FAILURE() << card << " is not in the hand";
        return nullptr;
    }
    // A point on the card that no card above it in the row covers: its left edge.
    static stage::Vec2 pointOn(const CardSprite* sprite) {
        return sprite->convertToWorldSpace(stage::Vec2(4, sprite->getContentSize().height / 2));
    }
    void tapCard(const char* card) {
        kit.tap(pointOn(spriteOf(card)));
        frame();
    }
    // Several touches get different ids and all arrive before the one frame, so no event of the
    // first press has been dispatched when the second comes.
    void tapButton(const stage::Node* button, int touches = 1) {
        for (int id = 0; id < touches; ++id) {
            kit.tap(centreOf(button), id);
        }
        frame();
    }
    // Needs at least one card. The frame after each move lets the seat handle that point before
    // the next; the touch ends on the last card without adding a new one.
    void swipe(const std::vector<const char*>& over) {
        kit.touchBegan(pointOn(spriteOf(over.front())));
        frame();
        for (std::size_t i = 1; i < over.size(); ++i) {
            kit.touchMoved(pointOn(spriteOf(over[i])));
            frame();
        }
        kit.touchEnded(pointOn(spriteOf(over.back())));
        frame();
    }
    // Seat 0 leads; the others pass so that it is seat 0's turn on a set to beat.
    void beatenBySeatOne(const char* lead, const char* answer) {
        user->setProfile(PlayerProfile(PlayerProfile::AllProfiles[0], ""));
        play(lead);
        frame();
        play(answer);
        frame();
        pass();
        frame();
        pass();
        frame();
    }
};

// Seat 0 leads because the demonstration hands give it the Three of spades.
TEST_F(UserPlayerTest, TheUsersSeatIsDealtItsHandAndLeadsTheFirstRound) {
    dealAndSettle();
    EXPECT_TRUE(user->isVisible());
    EXPECT_EQ(user->getCardSpriteCollection()->getCollection(), state().getCollection(0));
    EXPECT_TRUE(user->isMyTurn());
    EXPECT_TRUE(user->getPlayButton()->isVisible());
    EXPECT_FALSE(user->getPlayButton()->isEnabled()) << "nothing is selected";
    EXPECT_FALSE(user->getPassButton()->isVisible()) << "a new round led by the user has no Pass";
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundEffect::YourTurn), 0);
    EXPECT_TRUE(user->getAvatarBox()->getChildByName("borderSprite")->isVisible());
    // Counts the assertions reported from this folder's sources, so a deal that looks right but
    // tripped one still fails.
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes"), 0u);
}

TEST_F(UserPlayerTest, TapsAndASwipeSelectCardsAndPlayLightsUpForALegalMove) {
    // Dealing runs 6.2 seconds of frames, during which nothing is dispatched, and then two more
    // that let the first events out.
    dealAndSettle();
    tapCard("3s");
    EXPECT_EQ(user->getSelectedCardCollection(), cards("3s"));
    EXPECT_TRUE(user->getPlayButton()->isEnabled());
    tapCard("5c");
    EXPECT_FALSE(user->getPlayButton()->isEnabled()) << "3 and 5 are no move";
    tapCard("5c");
    tapCard("3s");
    EXPECT_TRUE(user->getSelectedCardCollection().isEmpty());

    // The three cards lie next to each other in the row, so the swipe crosses no others.
    swipe({"6h", "7c", "9c"});
    EXPECT_EQ(user->getSelectedCardCollection(), cards("6h 7c 9c")) << "each card passed over toggles once";
    EXPECT_FALSE(user->getPlayButton()->isEnabled());
    // The first three taps undo the swipe and the last two select the pair of Threes.
    for (const char* card : {"6h", "7c", "9c", "3s", "3c"}) {
        tapCard(card);
    }
    EXPECT_EQ(user->getSelectedCardCollection(), cards("3s 3c"));
    ASSERT_TRUE(user->getPlayButton()->isEnabled());
    tapButton(user->getPlayButton());
    // Two of the thirteen cards have left the engine's hand; the view is compared with the engine
    // next, so both must have dropped the same ones.
    EXPECT_EQ(state().getCollection(0), cards("5c 6h 7c 9c Jh Qs Qd Kh Ac Ah 2h"));
    EXPECT_EQ(user->getCardSpriteCollection()->getCollection(), state().getCollection(0));
    EXPECT_FALSE(user->isMyTurn());
    // The button is looked at only after a further frame, which gives the events of the play time
    // to reach the seat.
    frame();
    EXPECT_FALSE(user->getPlayButton()->isVisible());
}

TEST_F(UserPlayerTest, ARejectedPlayIsNotSentAndChangesNothing) {
    dealAndSettle();
    const CardCollection before = state().getCollection(0);
    // Calls the seat directly, since the disabled Play button would not let a Three and a Nine
    // through. The move is refused with one reported assertion.
    user->playCardSprites({spriteOf("3s"), spriteOf("9c")});
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/UserPlayer"), 1u);
    EXPECT_EQ(state().getCollection(0), before);
    EXPECT_EQ(user->getCardSpriteCollection()->getCollection(), before);
    EXPECT_EQ(state().getNextPlayerIndex(), 0);
    EXPECT_TRUE(user->isMyTurn()) << "the user may still play";
}

// A pass applies to whichever seat is to move, so a second one let through after the first would
// pass for seat 1.
TEST_F(UserPlayerTest, TwoPassesInOneFramePassOnceAndTheNextSeatKeepsItsTurn) {
    dealAndSettle();
    play("3s 3c");
    frame();
    // Seats 1 to 3 answer, so that seat 0 may pass on a pair.
    play("4s 4c");
    frame();
    play("5s 5d");
    frame();
    play("8c 8d");
    frame();
    ASSERT_TRUE(user->isMyTurn());
    ASSERT_TRUE(user->getPassButton()->isVisible());
    // Two touches with no frame between them: both are handled while the button is still shown.
    tapButton(user->getPassButton(), 2);
    EXPECT_TRUE(state().isPassed(0));
    EXPECT_FALSE(state().isPassed(1)) << "the second press does not pass for seat 1";
    EXPECT_EQ(state().getNextPlayerIndex(), 1);
    frame();
    EXPECT_TRUE(user->getPassedMark()->isVisible());
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundEffect::Pass), 1);

    // Goes past the button to the handler itself, which has to check the turn on its own.
    user->onPassButtonPressed();
    EXPECT_FALSE(state().isPassed(1)) << "not the user's turn";
}

TEST_F(UserPlayerTest, TheArrangeButtonUnselectsAndInArrangeModeTapsSelectNothing) {
    dealAndSettle();
    tapCard("3s");
    // The button toggles between the two modes; leaving select mode also drops the selected Three.
    tapButton(user->getArrangeButton());
    EXPECT_FALSE(user->isSelectMode());
    EXPECT_TRUE(user->getSelectedCardCollection().isEmpty());
    tapCard("5c");
    EXPECT_TRUE(user->getSelectedCardCollection().isEmpty());
    EXPECT_FALSE(user->getPlayButton()->isEnabled());

    // Dragging the King to the left end of the row moves it there.
    const CardSprite* king = spriteOf("Kh");
    const stage::Vec2 from = pointOn(king);
    // Six units left of the first card's touch point, so the drag ends before the Three of spades.
    // Both ends are worked out before the drag begins, because the row shifts during it.
    const stage::Vec2 to = pointOn(spriteOf("3s")) - stage::Vec2(6, 0);
    kit.touchBegan(from);
    frame();
    kit.touchMoved(from - stage::Vec2(1, 0));  // the clone is made over the card under the first move
    frame();
    for (int step = 1; step <= 8; ++step) {
        // Covers the way in eighths: the first move goes one eighth from the King, the last lands
        // exactly on the target.
        kit.touchMoved(from + (to - from) * (static_cast<float>(step) / 8));
        frame();
    }
    // The search made during the eighth step still saw the clone where the seventh had left it;
    // one more move, a unit further, makes the seat search again from the end of the drag.
    kit.touchMoved(to - stage::Vec2(1, 0));  // the clone's move runs after each search
    frame();
    kit.touchEnded(to);
    frames(2);
    EXPECT_EQ(user->getHandCardSprites().front()->getCard(), cards("Kh").lowest());
    // The King's own sprite must be fully opaque once the drag is over, whatever was done to it
    // while the clone stood in.
    EXPECT_EQ(user->getHandCardSprites().front()->getOpacity(), 255);

    tapButton(user->getArrangeButton());
    EXPECT_TRUE(user->isSelectMode());
}

// With nothing selected on a set to beat, the first tap proposes a whole move: the Queen of spades
// brings the Queen of diamonds along. The second tap removes only that Queen, so the proposal is
// not made again within the turn.
TEST_F(UserPlayerTest, AtTheStartOfATurnOneTapSelectsTheFirstMoveHoldingTheCard) {
    dealAndSettle();
    play("3s 3c");
    frame();
    play("4s 4c");
    frame();
    pass();
    frame();
    pass();
    frame();
    ASSERT_TRUE(user->isMyTurn());
    tapCard("Qs");
    EXPECT_EQ(user->getSelectedCardCollection(), cards("Qs Qd")) << "the first pair above 4♣ that holds Q♠";
    tapCard("Qd");
    EXPECT_EQ(user->getSelectedCardCollection(), cards("Qs")) << "further taps toggle single cards";
}

TEST_F(UserPlayerTest, ResumingASavedMatchLeavesTheChipsAsStored) {
    dealAndSettle();
    kx::set<data::Money>(250000LL, 0u);
    auto map = state().save();
    // Points that differ from the stored chips, so that a refresh paying them out would be noticed
    // in the balance.
    map["player_0_points"] = "7";
    engine::thirteen::State saved;
    ASSERT_TRUE(saved.load(map));
    // Repeated because a payment made on each refresh would add up; the balance must be the same
    // after three as before the first.
    for (int refresh = 0; refresh < 3; ++refresh) {
        manager().getEventDispatcher().dispatchEvent(engine::thirteen::StateRestoredEvent(saved));
    }
    EXPECT_EQ(kx::get<data::Money>(0u), 250000LL);
    EXPECT_EQ(user->getCardSpriteCollection()->getCollection(), saved.getCollection(0));
}

TEST_F(UserPlayerTest, ALongStraightOnAnEmptyTableIsRememberedUntilTheNextPlay) {
    dealAndSettle();
    EXPECT_FALSE(user->getPlayLongStraight());
    // Sent straight to the views, so the cards need not be in seat 0's hand and the engine's state
    // does not change. The empty collection before the straight is the set it was played on.
    manager().getEventDispatcher().dispatchEvent(
        engine::thirteen::CardsPlayedEvent(0u, CardCollection(), cards("3s 4s 5s 6s 7s 8s 9s"), CardCollection()));
    EXPECT_TRUE(user->getPlayLongStraight());
    manager().getEventDispatcher().dispatchEvent(
        engine::thirteen::CardsPlayedEvent(0u, cards("3h 4h 5h 6h 7h 8h 9h"), cards("4c 5c 6c 7c 8c 9c 10c"), CardCollection()));
    EXPECT_FALSE(user->getPlayLongStraight()) << "a straight on a set is no lead";
}

TEST_F(UserPlayerTest, TheLuckyStarAndTheIndicatorNeverPileUpTheirActions) {
    dealAndSettle();
    for (int i = 0; i < 5; ++i) {
        user->updateLuckyStar(true);
    }
    // Five calls leave two actions, not ten: a repeated call must not add to what already runs.
    // Switching off stops both and returns the star to its normal size.
    EXPECT_EQ(user->getLuckyStar()->getNumberOfRunningActions(), 2u);
    user->updateLuckyStar(false);
    EXPECT_EQ(user->getLuckyStar()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(user->getLuckyStar()->getScale(), 1);
}

TEST_F(UserPlayerTest, InTheDemonstrationDealASwipeSelectsOnlyTheCardsTheTutorialAllows) {
    // Replaces the "0" stored by the fixture and comes before the deal, so that the seat is dealt
    // as a demonstration.
    store.put(DataId::DemoGame, "1");
    TutorialManager::getInstance()->initialize();
    TutorialManager::getInstance()->resetTutorial();
    dealAndSettle();
    // Read after the deal rather than assumed, since the step in force decides which cards may be
    // selected.
    const unsigned step = TutorialManager::getInstance()->getPhraseNumber();
    ASSERT_TRUE(TutorialManager::getInstance()->hasRequiredCardCollection(step));
    const CardCollection allowed = TutorialManager::getInstance()->getRequiredCardCollection(step);
    std::vector<const char*> row;
    const char* const names[] = {"3s", "3c", "5c", "6h", "7c", "9c"};
    for (const char* name : names) {
        row.push_back(name);
    }
    // Passes over six neighbouring cards, more than the step asks for. The two checks together
    // rule out both a swipe that selects nothing and one that takes a card outside the set.
    swipe(row);
    EXPECT_FALSE(user->getSelectedCardCollection().isEmpty());
    EXPECT_TRUE(allowed.contains(user->getSelectedCardCollection())) << "only the step's cards";
    // The tutorial manager outlives this table, so it must let go of the seat before the scene is
    // torn down.
    TutorialManager::getInstance()->setUserPlayer(nullptr);
}

// The row is emptied first, so there is no middle card to place the mark by; it still has to
// appear. Only the views hear of this pass, and the engine's state stays as it was.
TEST_F(UserPlayerTest, APassWithAnEmptyHandViewShowsTheMarkWithoutAMiddleCard) {
    dealAndSettle();
    user->updateCardSpriteCollection(CardCollection());
    manager().getEventDispatcher().dispatchEvent(engine::thirteen::PlayerPassedEvent(0u, CardCollection()));
    EXPECT_TRUE(user->getPassedMark()->isVisible());
}

TEST_F(UserPlayerTest, TheEndOfTheDemonstrationDealGoesBackToTheMenusFromItsMessageBox) {
    store.put(DataId::DemoGame, "1");
    dealAndSettle();
    int opened = 0;
    // Replaces the change of scene with a counter, so that leaving the table can be counted while
    // the test goes on.
    user->setHomeSceneOpener([&opened] { ++opened; });
    manager().getEventDispatcher().dispatchEvent(
        engine::thirteen::PlayerFinishedEvent(2u, engine::thirteen::PlayerRanking::First, engine::thirteen::InstantWin::None,
                                              CardCollection()));
    // A second seat finishes in the same deal; the dialog level of 1 below shows that it opened no
    // second box.
    manager().getEventDispatcher().dispatchEvent(
        engine::thirteen::PlayerFinishedEvent(1u, engine::thirteen::PlayerRanking::Second, engine::thirteen::InstantWin::None,
                                              CardCollection()));
    frames(2);
    auto* box = dynamic_cast<InfoDialog*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialogLevel(), 1u) << "one box for the deal";
    EXPECT_EQ(box->getButtonCount(), 1u);
    box->onButtonPressed(0);
    EXPECT_EQ(opened, 1);
    // Closing the box would lead away as well, but the button has already done so, and the count
    // must stay at 1.
    box->hide();
    frames(3);
    EXPECT_EQ(opened, 1) << "the box's closing leads nowhere more";
    TutorialManager::getInstance()->setUserPlayer(nullptr);
}

TEST_F(UserPlayerTest, ASingleTwoToBeatSelectsTheUsersRunOfThreePairsAtTheStartOfItsTurn) {
    // The user holds three pairs in a row; seat 1 the Two of spades; seat 3 the Three of spades.
    const CardCollection user0 = cards("3c 3d 4s 4c 5s 5c 6h 8s 9s 10s Js Qs Kh");
    engine::thirteen::Hands hands{user0, cards("2s"), CardCollection(), cards("3s")};
    // Deals the other 37 cards in turn to seats 1, 2 and 3. Seats 1 and 3 already hold one card,
    // so 12, 13 and 12 places are free, which adds up exactly. A full seat is passed over, and the
    // inner loop ends because a place remains for each card still to deal.
    for (unsigned code = 0, seat = 1; code < 52; ++code) {
        const Card card(code);
        if (user0.contains(card) || card == cards("2s").lowest() || card == cards("3s").lowest()) {
            continue;
        }
        while (hands[seat].size() == 13) {
            seat = seat % 3 + 1;
        }
        hands[seat].insert(card);
        seat = seat % 3 + 1;
    }
    startDeal(hands);
    seconds(6.2f);
    frames(2);
    // Seat 3 leads because it was given the Three of spades.
    ASSERT_EQ(state().getNextPlayerIndex(), 3);
    // The moves go round from seat 3: its Three, the user's Six, seat 1's Two, then passes by
    // seats 2 and 3. The turn returns to the user with a single Two on the table.
    for (const char* move : {"3s", "6h", "2s", "", ""}) {
        *move == '\0' ? pass() : play(move);
        frame();
    }
    ASSERT_TRUE(user->isMyTurn());
    // No card was tapped: the seat selects the run by itself when the turn begins, because three
    // pairs in a row beat a single Two.
    EXPECT_EQ(user->getSelectedCardCollection(), cards("3c 3d 4s 4c 5s 5c"));
    EXPECT_TRUE(user->getPlayButton()->isEnabled());
    EXPECT_TRUE(user->getSpecialCombinationIndicator()->isVisible());
    EXPECT_EQ(user->getSpecialCombinationIndicator()->getNumberOfRunningActions(), 2u) << "it may chop";
}

} // namespace
} // namespace dravlon
