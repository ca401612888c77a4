/*
 * Tests the debug dialog that shows a thirteen state and moves cards between the four hands and a
 * pool of free cards. A test sets a state, selects cards directly or by tapping, presses a hand's
 * add or remove button, and then reads the edited state back or hands it to a ThirteenController.
 * Where taps are involved, the dialog is first shown and the kit stepped, so that the nodes are in
 * place when their world positions are worked out.
 */
#include <gtest/gtest.h>

#include "Classes/interfaces/debug-scene/EditorDialog.h"
#include "Classes/interfaces/debug-scene/PlayerInfo.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "engine/thirteen/StateBuilder.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Play.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Button.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::thirteen::PointMode;
using engine::thirteen::State;

class EditorDialogTest : public BuiltResourcesFixture {
protected:
    static State freshDeal() { return engine::thirteen::StateBuilder(PointMode::Score).build(3); }

    // The button's position is relative to its parent, so the parent converts it into the world
    // position that a tap needs. A null button fails the assertion and leaves only this helper;
    // the calling test goes on.
    void press(const stage::Node* button) {
        ASSERT_NE(button, nullptr);
        kit.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        kit.step(1);
    }

    // Selects the first cards of the row without any tap. The count must not exceed the number of
    // sprites, as the index is not checked.
    static void select(CardSpriteCollection* row, unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            row->setCardSelected(row->getCardSprites()[i], true);
        }
    }
};

TEST_F(EditorDialogTest, AFreshDealShowsFourFullHandsAndAnEmptyPool) {
    stage::RefPtr<EditorDialog> editor = EditorDialog::openNode();
    ASSERT_NE(editor.get(), nullptr);
    EXPECT_EQ(assertionLines("Classes/interfaces/debug-scene"), 0u);
    editor->setState(freshDeal());
    for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_NE(editor->getPlayerInfo(seat), nullptr);
        EXPECT_EQ(editor->getPlayerInfo(seat)->getCollection().size(), 13u);
        EXPECT_TRUE(editor->getPlayerInfo(seat)->isVisible());
    }
    ASSERT_NE(editor->getFreeCollection(), nullptr);
    // Four hands of 13 use up all 52 cards, so nothing is left for the pool.
    EXPECT_EQ(editor->getFreeCollection()->getCollection().size(), 0u);
}

TEST_F(EditorDialogTest, AddingMovesTheSelectedCardsOfEveryHandAndThePool) {
    stage::RefPtr<EditorDialog> editor = EditorDialog::openNode();
    ASSERT_NE(editor.get(), nullptr);
    State deal = freshDeal();
    CardCollection third = deal.getCollection(3);
    // Picks the lowest set bit, which is a single card: for a mask of binary 1100 the complement
    // plus one ends in 0100, and the AND leaves 0100. The next line removes that card from the
    // hand, leaving 1000.
    const CardCollection pooled(third.getMask() & (~third.getMask() + 1));
    deal.setCollection(3, CardCollection(third.getMask() & ~pooled.getMask()));
    editor->show(kx::dialog::Dialog::TopLevel);
    kit.step(2);
    editor->setState(deal);
    // The state passed in says nothing about a pool; the dialog finds the free card by its absence
    // from every hand.
    ASSERT_EQ(editor->getFreeCollection()->getCollection(), pooled);

    select(editor->getPlayerInfo(1)->getCardSpriteCollection(), 2);
    select(editor->getFreeCollection(), 1);
    // Must be read before the press, because the selected cards then leave seat 1 and the
    // selection with them.
    const CardCollection moved(editor->getPlayerInfo(1)->getSelectedCollection().getMask() | pooled.getMask());
    press(editor->getPlayerInfo(2)->getAddButton());
    EXPECT_EQ(editor->getPlayerInfo(1)->getCollection().size(), 11u);
    // 13 cards plus 2 from seat 1 and 1 from the pool. The dialog itself accepts a hand of more
    // than 13; it is the controller that refuses one.
    EXPECT_EQ(editor->getPlayerInfo(2)->getCollection().size(), 16u);
    EXPECT_EQ(editor->getFreeCollection()->getCollection().size(), 0u);
    // Compares only the bits of the moved cards, so each of them must have arrived whatever else
    // the hand holds.
    EXPECT_EQ(editor->getState().getCollection(2).getMask() & moved.getMask(), moved.getMask());
    EXPECT_EQ(editor->getState().getCollection(1).size(), 11u);

    // Removing sends the cards to the pool: 16 - 3 leaves 13 in the hand and 3 free.
    select(editor->getPlayerInfo(2)->getCardSpriteCollection(), 3);
    press(editor->getPlayerInfo(2)->getRemoveButton());
    EXPECT_EQ(editor->getPlayerInfo(2)->getCollection().size(), 13u);
    EXPECT_EQ(editor->getFreeCollection()->getCollection().size(), 3u);
    EXPECT_EQ(editor->getState().getCollection(2).size(), 13u);
}

TEST_F(EditorDialogTest, TheControllerTakesSoundHandsAndRefusesDamagedOnes) {
    const engine::thirteen::Hands dealt = freshDeal().getCollections();
    struct Case {
        const char* what;
        // The value of from is used as a seat index below, so a row needs a real seat there; a
        // negative to selects the remove button.
        int from, to;
        unsigned cards;
        // Hands of 11 and 10 cards are accepted, so the hands need not be equal. 13 + 1 = 14 is
        // too many, and 13 - 13 = 0 is too few for a seat still in play.
        bool taken;
    };
    // Cards moved from one seat (or the pool, -1) to another (or the pool).
    const Case cases[] = {{"two cards from seat 1 to the pool", 1, -1, 2, true},
                          {"a hand of 14", 1, 0, 1, false},
                          {"a seat in play left with none", 3, -1, 13, false},
                          {"three cards to the pool", 2, -1, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a new controller, so an accepted edit does not carry over into the
        // next one.
        engine::thirteen::ThirteenController controller(PointMode::Score);
        controller.demoGame(dealt);
        stage::RefPtr<EditorDialog> editor = EditorDialog::openNode();
        ASSERT_NE(editor.get(), nullptr);
        editor->show(kx::dialog::Dialog::TopLevel);
        kit.step(2);
        editor->setState(*controller.getCurrentState());
        CardSpriteCollection* source = editor->getPlayerInfo(static_cast<unsigned>(c.from))->getCardSpriteCollection();
        select(source, c.cards);
        // Taken before the press, so the difference further down covers both the edit and the
        // handover: no line when accepted, one when refused.
        const unsigned before = kit.logLines().size();
        if (c.to >= 0) {
            press(editor->getPlayerInfo(static_cast<unsigned>(c.to))->getAddButton());
        } else {
            press(editor->getPlayerInfo(static_cast<unsigned>(c.from))->getRemoveButton());
        }
        const engine::thirteen::Hands edited = editor->getState().getCollections();
        // Makes sure the button moved something; otherwise an accepted row would pass with hands
        // that never changed.
        EXPECT_NE(edited, dealt);
        EXPECT_EQ(editor->handTo(controller), c.taken);
        // A refusal must leave the controller with the hands it was dealt, not with part of the
        // edit.
        EXPECT_EQ(controller.getCurrentState()->getCollections(), c.taken ? edited : dealt);
        EXPECT_EQ(kit.logLines().size() - before, c.taken ? 0u : 1u);
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(EditorDialogTest, AFinishedSeatIsHiddenAndItsCardsCannotBeSelected) {
    engine::thirteen::Hands hands = freshDeal().getCollections();
    // Seat 0 keeps its lowest card, so that one play empties the hand. Its other twelve go to seat
    // 1, which then holds 25, and no card is lost.
    const CardCollection last(hands[0].getMask() & (~hands[0].getMask() + 1));
    const CardCollection rest(hands[0].getMask() & ~last.getMask());
    hands[0] = last;
    hands[1] = CardCollection(hands[1].getMask() | rest.getMask());
    const State dealt(PointMode::Score, hands, 0, CardCollection());
    engine::core::StateEventVector events;
    // Processing returns a new state and takes the old one as const, so the dialog can be shown
    // first the one and then the other.
    const State finished = engine::thirteen::command::Play(last).process(&dealt, events);
    ASSERT_TRUE(finished.getPlayerState(0).isFinished());

    stage::RefPtr<EditorDialog> editor = EditorDialog::openNode();
    ASSERT_NE(editor.get(), nullptr);
    editor->show(kx::dialog::Dialog::TopLevel);
    kit.step(2);
    editor->setState(dealt);
    // Seat 2 keeps its thirteen cards but is frozen (finished) once seat 0 goes out first.
    ASSERT_TRUE(finished.getPlayerState(2).isFinished());
    CardSpriteCollection* row = editor->getPlayerInfo(2)->getCardSpriteCollection();
    const CardSprite* card = row->getCardSprites()[0];
    // Worked out while the hand is still visible, because the same spot is tapped again after it
    // is hidden.
    const stage::Vec2 spot = card->getParent()->convertToWorldSpace(card->getPosition());
    kit.tap(spot);
    kit.step(1);
    EXPECT_EQ(editor->getPlayerInfo(2)->getSelectedCollection().size(), 1u) << "a seat in play can be selected";
    // A second tap takes the selection back, so the count starts from 0 before the finished state
    // is shown.
    kit.tap(spot);
    kit.step(1);
    ASSERT_EQ(editor->getPlayerInfo(2)->getSelectedCollection().size(), 0u);

    editor->setState(finished);
    EXPECT_FALSE(editor->getPlayerInfo(0)->isVisible());
    EXPECT_FALSE(editor->getPlayerInfo(2)->isVisible());
    // The hidden hand still holds its 13 cards, so the empty selection below is not due to an
    // empty row.
    ASSERT_EQ(editor->getPlayerInfo(2)->getCollection().size(), 13u);
    kit.tap(spot);
    kit.step(1);
    EXPECT_EQ(editor->getPlayerInfo(2)->getSelectedCollection().size(), 0u) << "a hidden hand takes no selection";
    // A first place before anyone else played freezes the others: they count as finished too.
    for (unsigned seat = 1; seat < State::PlayerCount; ++seat) {
        EXPECT_EQ(editor->getPlayerInfo(seat)->isVisible(), !finished.getPlayerState(seat).isFinished());
    }
}

} // namespace
} // namespace dravlon
