/*
 * Drives the four seats of a table by dispatching engine events and changing stored settings, then
 * reads back what each seat's nodes show. The table, its event manager, the store and the list of
 * played sounds come from the shared fixture, so a test starts with four seats already built.
 * Tests that need hands deal first and let the deal settle. A finish is sent as an event with a
 * ranking and a hand of the test's choosing, so no round has to be played to its end.
 */
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"

#include <gtest/gtest.h>

#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "engine/thirteen/StateEvents.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/game-scene/nodes/TableFixture.h"

namespace dravlon {
namespace {

using engine::thirteen::InstantWin;
using engine::thirteen::PlayerRanking;
using testing::cards;
using testing::TableFixture;

// Gives false for a null sprite or a frame that is not in the cache, so a sheet that failed to
// load shows up as a failed expectation and not as a crash.
bool shows(const stage::Sprite* sprite, const std::string& frameName) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return sprite != nullptr && frame != nullptr && sprite->isFrameDisplayed(frame);
}

class AiPlayerTest : public TableFixture {
protected:
    // Sends the finish straight to the listeners. The hand is what the seat has left, and an empty
    // string stands for a seat that has played all its cards.
    void finished(unsigned seat, PlayerRanking ranking, const char* hand, InstantWin win = InstantWin::None) {
        manager().getEventDispatcher().dispatchEvent(engine::thirteen::PlayerFinishedEvent(seat, ranking, win, cards(hand)));
    }
    static unsigned highlighted(const AiPlayer* player) {
        unsigned count = 0;
        for (const CardSprite* sprite : player->getFaceUpCollection()->getCardSprites()) {
            count += sprite->getState() == CardState::Highlighted ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AiPlayerTest, EverySeatReadsItsLayoutWithAllItsPartsAndSitsAtItsEdge) {
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes"), 0u);
    for (const auto& line : kit.logLines()) {
        EXPECT_NE(line.tag, std::string("designer")) << line.text;
    }
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    // Seats go bottom, right, top, left, with y counted upwards. In a window of 480 x 320 seat 1
    // belongs at (480, 160) and seat 2 at (240, 320).
    const stage::Vec2 edges[] = {{window.width / 2, 0}, {window.width, window.height / 2}, {window.width / 2, window.height},
                                 {0, window.height / 2}};
    for (unsigned seat = 0; seat < 4; ++seat) {
        AiPlayer* player = players[seat];
        EXPECT_EQ(player->getPosition(), edges[seat]) << seat;
        // Has to stop the test on null, because the next lines call through the box.
        ASSERT_NE(player->getAvatarBox(), nullptr);
        EXPECT_TRUE(player->getAvatarBox()->isVisible());
        EXPECT_FALSE(player->getAvatarBox()->hasMoney()) << "a score match shows the plain box";
        EXPECT_FALSE(player->getPileSprite()->isVisible());
        EXPECT_TRUE(shows(player->getPileSprite(), "card-back-0.png"));
        EXPECT_TRUE(shows(player->getCounterBackground(), "number-bg-classic.png"));
        EXPECT_FALSE(player->getInfoLabel()->isVisible());
        const stage::Vec2 pile = player->getDealingPosition();
        EXPECT_TRUE(stage::Rect(0, 0, window.width, window.height).containsPoint(pile)) << seat << " " << pile.x << "," << pile.y;
    }
}

TEST_F(AiPlayerTest, TheCounterFollowsTheStoredSettingsAtOnce) {
    dealAndSettle();
    AiPlayer* right = players[1];
    EXPECT_TRUE(right->getCounterLabel()->isVisible());
    // Nothing is called on the seat after the setting changes, so the hidden counter shows that
    // the seat reacts to the setting by itself.
    kx::set<data::ShowRemainingCards>(false);
    EXPECT_FALSE(right->getCounterLabel()->isVisible());
    EXPECT_FALSE(right->getCounterBackground()->isVisible());
    kx::set<data::ShowRemainingCards>(true);
    EXPECT_TRUE(right->getCounterBackground()->isVisible());
    kx::set<data::CardBackStyle>(3u);
    EXPECT_TRUE(shows(right->getCounterBackground(), "number-bg-royal.png"));
    EXPECT_TRUE(shows(right->getPileSprite(), "card-back-0.png")) << "the pile changes at the next deal";

    // Puts raw text into the store and then has the seat read it. 12 lies past the nine backs, so
    // the seat falls back to the first back and logs the one assertion line that is counted below.
    store.put(DataId::CardBackStyle, "12");
    right->updateCardSprite();
    EXPECT_TRUE(shows(right->getPileSprite(), "card-back-0.png")) << "a back beyond the nine is the first";
    EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/AiPlayer"), 1u);
}

TEST_F(AiPlayerTest, AFinishedSeatShowsItsBadgeAndItsCardsAFrozenOneOnlyAtGameOver) {
    dealAndSettle();
    // With no cards left the face-up row is visible but empty, while the pile disappears.
    finished(1, PlayerRanking::First, "");
    EXPECT_FALSE(players[1]->getPileSprite()->isVisible());
    EXPECT_TRUE(players[1]->getFinishingAnimation()->isVisible());
    EXPECT_TRUE(players[1]->getFaceUpCollection()->isVisible());
    EXPECT_TRUE(players[1]->getFaceUpCollection()->getCardSprites().empty());

    // Two Twos and four Nines make six lit cards; the Three and the Five stay plain. Lit cards
    // move to the front from the lowest up, so the row starts with the nine of spades and not with
    // the lower Three.
    finished(2, PlayerRanking::Fourth, "3s 5d 2c 2d 9s 9c 9d 9h");
    EXPECT_EQ(highlighted(players[2]), 6u) << "the Twos and the four Nines are lit";
    EXPECT_EQ(players[2]->getFaceUpCollection()->getCardSprites().front()->getCard(), cards("9s").lowest())
        << "the lit cards come first";

    // A frozen hand stays face down until the game is over. It has three Eights, which are too few
    // for a four of a kind, so its single Two is the one card lit afterwards.
    finished(3, PlayerRanking::Frozen, "3h 4h 5h 6c 8c 8d 8h 10d Js Jc Qc Qh 2d");
    EXPECT_TRUE(players[3]->isRevealPending());
    for (const CardSprite* sprite : players[3]->getFaceUpCollection()->getCardSprites()) {
        EXPECT_EQ(sprite->getState(), CardState::Back);
    }
    manager().getEventDispatcher().dispatchEvent(engine::thirteen::GameOverEvent());
    EXPECT_EQ(highlighted(players[3]), 1u) << "turned over with its Two lit";
    // Seat 1 came first in this test and still added no win sound.
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundEffect::Win), 0) << "only the bottom seat sounds";
}

TEST_F(AiPlayerTest, TheBottomSeatStandingInForTheUserSoundsItsResult) {
    dealAndSettle();
    finished(0, PlayerRanking::Second, "");
    EXPECT_EQ(played.back(), SoundEffect::Lose);
    EXPECT_TRUE(players[0]->getFinishingAnimation()->isVisible()) << "the hidden view keeps its finish listener";
    // The four Threes and the run up to the Queen make thirteen cards. The kind of instant win
    // decides what is lit, so the spades above the Three stay plain.
    finished(0, PlayerRanking::InstantWinner, "3s 3c 3d 3h 4s 5s 6s 7s 8s 9s 10s Js Qs", InstantWin::FourThrees);
    EXPECT_EQ(played.back(), SoundEffect::Win);
    EXPECT_EQ(highlighted(players[0]), 4u) << "the four Threes";
}

TEST_F(AiPlayerTest, ARestoredStateRebuildsTheSeat) {
    dealAndSettle();
    // Seat 0 leads a pair and seat 1 passes, so seat 2 is to move and seat 1 still holds 13 cards.
    // The event then carries that same state, and the marks, counter and border must agree with
    // it.
    play("3s 3c");
    frame();
    pass();
    frame();
    manager().getEventDispatcher().dispatchEvent(engine::thirteen::StateRestoredEvent(state()));
    EXPECT_TRUE(players[1]->getPassedMark()->isVisible());
    EXPECT_EQ(players[1]->getCounterLabel()->getString(), "13");
    EXPECT_FALSE(players[3]->getPassedMark()->isVisible());
    EXPECT_TRUE(players[2]->getAvatarBox()->getChildByName("borderSprite")->isVisible()) << "seat 2 is to move";
    EXPECT_FALSE(players[1]->getAvatarBox()->getChildByName("borderSprite")->isVisible());
}

} // namespace
} // namespace dravlon
