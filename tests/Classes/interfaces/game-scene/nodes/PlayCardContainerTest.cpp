/*
 * Drives a card table frame by frame and checks what the deck and the seats' piles show, and which
 * sounds are asked for. The fixture keeps the clock and the records that the tests read back:
 * dealt cards with seat and time, single sounds and whole sound lists. A test that plays cards
 * lets the deal finish first, then steps at least one frame after each play before it looks at the
 * deck. Exact times and scales are thus part of what is tested. The choice of sound and emphasis
 * is checked on its own, from two card sets.
 */
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/thirteen/StateEvents.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/game-scene/nodes/TableFixture.h"

namespace dravlon {
namespace {

using testing::cards;
using testing::TableFixture;

// Times are read at the end of a frame, so an event can be seen up to one frame late. The extra
// half frame leaves room for rounding in the summed frame times.
constexpr float kTolerance = 1.5f * stage::StageTestKit::FrameDelta;

class PlayCardContainerTest : public TableFixture {
protected:
    // The card sprites that the sets on the table show.
    std::size_t setsOnTable() const {
        // Counts the CardSpriteCollection children of the deck, hidden ones included, and passes
        // over loose CardSprites. A set still in flight therefore counts already, though it is not
        // visible yet.
        std::size_t sets = 0;
        for (stage::Node* child : deck->getChildren()) {
            sets += dynamic_cast<CardSpriteCollection*>(child) != nullptr ? 1 : 0;
        }
        return sets;
    }
};

TEST_F(PlayCardContainerTest, TheDealGoesRoundFromTheFirstSeatCardByCardAndIsDoneAtSixPointOneSeconds) {
    startDeal(testing::demoHands());
    // Read before the first frame and used below as the seat of card 0. With first = 2, cards 0 to
    // 3 would go to seats 2, 3, 0 and 1.
    const unsigned first = static_cast<unsigned>(state().getNextPlayerIndex());
    ASSERT_NE(deck->getDeckSprite(), nullptr);
    float doneAt = -1;
    bool deckThereBeforeLastCard = false;
    float deckGoneAt = -1;
    // The limit of 7 seconds ends the loop if the deal never reports its end. doneAt is then still
    // -1 and the check after the loop fails instead of the test hanging.
    while (elapsed < 7 && doneAt < 0) {
        frame();
        // The flag is overwritten on each frame, so it ends with the value of the last frame
        // clearly before 5.1 s. A deck that vanished early and stayed away would leave it false.
        if (elapsed < 5.1f - kTolerance) {
            deckThereBeforeLastCard = deck->getDeckSprite() != nullptr;
        } else if (deckGoneAt < 0 && deck->getDeckSprite() == nullptr) {
            deckGoneAt = elapsed;
        }
        if (dealDone) {
            doneAt = elapsed;
        }
    }
    EXPECT_NEAR(doneAt, 6.1f, kTolerance);
    EXPECT_TRUE(deckThereBeforeLastCard);
    EXPECT_NEAR(deckGoneAt, 5.1f, kTolerance) << "the deck goes as the last card starts";

    ASSERT_EQ(dealt.size(), 52u);
    // -1 lies below the lowest possible code, so a seat's first card passes the strict comparison.
    // Being strict, it also rules out the same card twice for one seat. The codes are cast to int
    // because -1 would not compare correctly with an unsigned value.
    std::array<int, 4> lastCode{-1, -1, -1, -1};
    for (std::size_t k = 0; k < dealt.size(); ++k) {
        EXPECT_EQ(dealt[k].seat, (first + k) % 4) << k;
        // Card k lands at 0.1 * k + 0.2 s: card 0 at 0.2 s and card 51 at 5.3 s. The last one
        // starts 0.2 s before it lands, at 5.1 s, which is when the deck sprite goes.
        EXPECT_NEAR(dealt[k].seconds, 0.1f * static_cast<float>(k) + 0.2f, kTolerance) << k;
        EXPECT_GT(static_cast<int>(dealt[k].card.getCode()), lastCode[dealt[k].seat]) << "ascending per seat";
        lastCode[dealt[k].seat] = static_cast<int>(dealt[k].card.getCode());
        EXPECT_TRUE(state().getCollection(dealt[k].seat).contains(dealt[k].card));
    }
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundEffect::DealCard), 52);
    for (unsigned seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(players[seat]->getCounterLabel()->getString(), "13") << seat;
        EXPECT_TRUE(players[seat]->getPileSprite()->isVisible()) << seat;
    }
}

TEST_F(PlayCardContainerTest, EachPileFollowsItsSeatWhileDealingAndPlaying) {
    startDeal(testing::demoHands());
    // At 0.6 s cards 0 to 4 have landed; the extra frame makes sure of card 4, which is due at
    // that very moment. It is the second card of seat 0, which starts here, while card 5 for seat
    // 1 is not due before 0.7 s. Seats 1 to 3 thus hold one card each.
    seconds(0.2f + 4 * 0.1f + stage::StageTestKit::FrameDelta);
    for (unsigned seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(players[seat]->getCounterLabel()->getString(), "1") << "one card each after the first round";
        EXPECT_TRUE(players[seat]->getPileSprite()->isVisible());
    }
    // Goes on to 6.2 s on the fixture's clock, just past the end of the deal at 6.1 s, so that the
    // plays below meet a finished deal.
    seconds(6.2f - elapsed);
    frames(2);
    play("3s 3c");
    frame();
    play("4s 4c");
    frame();
    // Seat 0 led with the threes, so the fours came from seat 1: 13 - 2 = 11. The pass below is
    // then seat 2's, whose count must stay at 13.
    EXPECT_EQ(players[1]->getCounterLabel()->getString(), "11");
    EXPECT_EQ(players[1]->getInfoLabel()->getString(), engine::getDescription(state().getCollection(1)));
    pass();
    frame();
    EXPECT_TRUE(players[2]->getPassedMark()->isVisible());
    EXPECT_EQ(played.back(), SoundEffect::Pass);
    EXPECT_EQ(players[2]->getCounterLabel()->getString(), "13");
}

TEST_F(PlayCardContainerTest, PlayedSetsStackThreeDeepTheOlderDimmedAndLiftedTheOldestFadingAway) {
    dealAndSettle();
    play("3s 3c");
    frame();
    CardSpriteCollection* first = deck->getCurrentCollection();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible()) << "the set shows when its flight lands";
    seconds(0.4f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getCollection(), cards("3s 3c"));
    EXPECT_FLOAT_EQ(first->getScale(), 0.75f);
    for (const CardSprite* sprite : first->getCardSprites()) {
        // The sprites rest at 355 up to 365 degrees, so a full turn is taken off to get the tilt.
        // The upper end is excluded.
        const float tilt = sprite->getRotation() - 360;
        EXPECT_GE(tilt, -5);
        EXPECT_LT(tilt, 5);
    }
    // Taken after the landing, so that the 20 units checked below are the lift alone and not part
    // of the flight.
    const stage::Vec2 start = first->getPosition();

    play("4s 4c");
    frame();
    seconds(0.4f);
    // Compares pointers: the node that was the current set becomes the previous one and is not
    // built anew.
    EXPECT_EQ(deck->getPreviousCollection(), first);
    EXPECT_EQ(first->getColor(), stage::Color3B(200, 200, 200));
    EXPECT_NEAR(first->getPosition().y, start.y + 20, 0.01f);
    EXPECT_EQ(first->getDisplayedColor(), stage::Color3B(200, 200, 200));

    play("5s 5d");
    frame();
    // The three are the fading threes, the dimmed fours and the fives, whose set is on the deck
    // but hidden until the flight lands.
    EXPECT_EQ(setsOnTable(), 3u) << "the oldest fades while the new one flies";
    seconds(0.4f);
    // The threes have left the deck by now, so the pointer first is not used from here on.
    EXPECT_EQ(setsOnTable(), 2u);
    EXPECT_EQ(deck->getPreviousCollection()->getCollection(), cards("4s 4c"));
    EXPECT_EQ(deck->getCurrentCollection()->getCollection(), cards("5s 5d"));
    EXPECT_EQ(deck->getCurrentCollection()->getColor(), stage::Color3B(255, 255, 255));
}

TEST_F(PlayCardContainerTest, TheSoundAndEmphasisOfAPlayFollowTheCombination) {
    // The sound lists are compared as a whole, so the order of the entries counts as well as their
    // choice.
    const std::vector<SoundEffect> ordinary = {SoundEffect::CardPlaced1, SoundEffect::CardPlaced2};
    const std::vector<SoundEffect> taunts = {SoundEffect::TauntTryMe, SoundEffect::TauntIsItYou,
                                             SoundEffect::TauntGiveUp, SoundEffect::TauntTough, SoundEffect::TauntDie};
    // What a set beats matters as well as the set itself. Four cards in a row on four in a row, as
    // 9s 10h Jd Qc on 8s 9h 10d Jc, bring the taunts and emphasis, while three on three, as 4s 5h
    // 6d on 3s 4h 5d, stay ordinary. A two on an ace has its own sound, but an ace on a king does
    // not.
    const struct {
        const char* played;
        const char* beaten;
        std::vector<SoundEffect> sounds;
        bool emphasis;
    } cases[] = {
        {"2h", "Ah", {SoundEffect::SingleTwo}, true},
        {"2s", "", {SoundEffect::SingleTwo}, true},
        {"2s 2h", "Ks Kh", {SoundEffect::PairOfTwos}, true},
        {"8s 8c 8d 8h", "2h", {SoundEffect::FourOfAKind}, true},
        {"5s 5c 5d", "4s 4c 4d", taunts, true},
        {"3h 4h 5h 6c 7d", "3s 4s 5s 6s 7s", taunts, true},
        {"9s 10h Jd Qc", "8s 9h 10d Jc", taunts, true},
        {"3s 4h 5d", "", ordinary, false},
        {"4s 5h 6d", "3s 4h 5d", ordinary, false},
        {"9s 10h Jh", "8s 9h 10d", ordinary, false},
        {"Ah", "Kh", ordinary, false},
        {"3s 4s 5s 6s 7s 8s 9s", "", ordinary, true},
        {"Ks Kc", "", ordinary, true},
        {"Qs Qh", "", ordinary, false},
        {"5s 5c 5d", "", {SoundEffect::TauntGiveUp}, true},
        {"3s 4h 5d 6c 7s", "", {SoundEffect::TauntGiveUp}, true},
        {"10s Jh Qd", "", {SoundEffect::TauntGiveUp}, true},
        {"3s", "", ordinary, false},
    };
    for (const auto& c : cases) {
        // getPlayEffect is static and takes just the two sets, so these cases need no deal and no
        // frames.
        const PlayCardContainer::PlayEffect effect = PlayCardContainer::getPlayEffect(cards(c.played), cards(c.beaten));
        EXPECT_EQ(effect.sounds, c.sounds) << c.played << " on " << c.beaten;
        EXPECT_EQ(effect.emphasis, c.emphasis) << c.played << " on " << c.beaten;
    }
}

TEST_F(PlayCardContainerTest, ATwoSlamsDownAndShakesTheTableWhileAThreeFliesInQuietly) {
    dealAndSettle();
    play("3s");
    frame();
    ASSERT_FALSE(playedLists.empty());
    EXPECT_EQ(playedLists.back(), (std::vector<SoundEffect>{SoundEffect::CardPlaced1, SoundEffect::CardPlaced2}));
    const CardSprite* flying = nullptr;
    // One card was played, so the one loose CardSprite among the children is the one in flight.
    for (stage::Node* child : deck->getChildren()) {
        if (auto* sprite = dynamic_cast<CardSprite*>(child)) {
            flying = sprite;
        }
    }
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getCard(), cards("3s").lowest());
    EXPECT_LT(flying->getScale(), 1.6f) << "an ordinary flight grows to 1.55 at most";
    seconds(0.7f);
    EXPECT_EQ(playedLists.back(), (std::vector<SoundEffect>{SoundEffect::CardsDown, SoundEffect::CardsDownSoft}));
    // The shake runs as an action on the scene itself, so a count of zero after the landing means
    // that the table stayed still.
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getNumberOfRunningActions(), 0u);

    play("2s");
    frame();
    EXPECT_EQ(played.back(), SoundEffect::SingleTwo);
    const CardSprite* slam = nullptr;
    for (stage::Node* child : deck->getChildren()) {
        // Chosen by its card, so that a sprite of another flight cannot be mistaken for the slam.
        if (auto* sprite = dynamic_cast<CardSprite*>(child); sprite != nullptr && sprite->getCard() == cards("2s").lowest()) {
            slam = sprite;
        }
    }
    ASSERT_NE(slam, nullptr);
    // One frame into the play the sprite still has its starting look: 2.55 times its size and half
    // transparent.
    EXPECT_FLOAT_EQ(slam->getScale(), 2.55f);
    EXPECT_EQ(slam->getOpacity(), 128);
    // Long enough for the card to land, yet short enough that the shake is still running when it
    // is counted.
    seconds(0.5f);
    EXPECT_EQ(playedLists.back(), (std::vector<SoundEffect>{SoundEffect::CardsDownHard, SoundEffect::Stop}));
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getNumberOfRunningActions(), 1u) << "the shake";
}

TEST_F(PlayCardContainerTest, ARestoredStateShowsItsSetToBeatAndANewRoundAnEmptyTable) {
    dealAndSettle();
    play("3s 3c");
    frame();
    seconds(0.5f);
    // The container gets the state from the event alone. No frame is stepped before the checks, so
    // the set has to be there when the dispatch returns, without a flight.
    manager().getEventDispatcher().dispatchEvent(engine::thirteen::StateRestoredEvent(state()));
    ASSERT_NE(deck->getCurrentCollection(), nullptr);
    EXPECT_TRUE(deck->getCurrentCollection()->isVisible()) << "shown at once";
    EXPECT_EQ(deck->getCurrentCollection()->getCollection(), cards("3s 3c"));
    EXPECT_EQ(deck->getPreviousCollection(), nullptr);

    // Starts from the saved running game and changes just the two winning entries, so the rest of
    // the map stays a state that load accepts.
    engine::thirteen::State newRound;
    newRound.load(state().save());
    auto map = newRound.save();
    map["winning_collection"] = "0";
    map["winning_player_index"] = "-1";
    ASSERT_TRUE(newRound.load(map));
    // Makes sure that the state itself has no set to beat; otherwise the count at the end would
    // say nothing about the container.
    ASSERT_TRUE(newRound.getWinningCollection().isEmpty());
    manager().getEventDispatcher().dispatchEvent(engine::thirteen::StateRestoredEvent(newRound));
    EXPECT_EQ(deck->getPreviousCollection(), nullptr);
    // Counts cards and not sets, because an empty set node may stay on the deck without showing
    // anything.
    std::size_t cardsShown = 0;
    for (stage::Node* child : deck->getChildren()) {
        if (auto* set = dynamic_cast<CardSpriteCollection*>(child)) {
            cardsShown += set->getCardSprites().size();
        }
    }
    EXPECT_EQ(cardsShown, 0u);
}

} // namespace
} // namespace dravlon
