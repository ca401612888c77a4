/*
 * Tests how a deal comes into being and what the commands accept and produce. StateBuilder picks
 * the hands and the leader from given cards, a seed or the last deal. Each command is asked
 * through canProcess whether it fits a state, where a null state means that no game has started.
 * The tests then call process directly and look at the returned state and, for a dealt instant
 * win, at the events collected on the way.
 */
#include <gtest/gtest.h>

#include "engine/thirteen/StateBuilder.h"
#include "engine/thirteen/command/AssignCollection.h"
#include "engine/thirteen/command/ContinueGame.h"
#include "engine/thirteen/command/LoadGame.h"
#include "engine/thirteen/command/NewGame.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "tests/engine/CardText.h"
#include "tests/engine/EventText.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;
using test::cards;

// The position of each argument is the seat, from 0 to 3.
Hands handsOf(const char* a, const char* b, const char* c, const char* d) {
    return {cards(a), cards(b), cards(c), cards(d)};
}

// A finished deal with the given rankings (points and hands do not matter).
State finishedDeal(std::array<PlayerRanking, 4> rankings) {
    State state(PointMode::Score, handsOf("", "", "", ""), 0, CardCollection());
    // The rankings are set by a round trip through the saved form: save gives a map, the four
    // ranking entries are overwritten with the numbers of the enum values, and load reads it back.
    // A change to the key names or the enum storage therefore has to be followed here.
    auto map = state.save();
    for (unsigned seat = 0; seat < 4; ++seat) {
        map["player_" + std::to_string(seat) + "_ranking"] = std::to_string(static_cast<int>(rankings[seat]));
    }
    // An expectation rather than an assertion, since a fatal assertion cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(state.load(map));
    return state;
}

TEST(StateBuilderTest, TheHolderOfTheThreeOfSpadesLeadsTheFirstDeal) {
    StateBuilder builder(PointMode::Casino);
    builder.setCardCollections(handsOf("4♣ 5♦", "6♥", "7♠ 3♠", "8♦"));
    const State state = builder.build();
    // The Three of Spades is in the third hand, which is seat 2, and it must be part of the first
    // play.
    EXPECT_EQ(state.getNextPlayerIndex(), 2);
    EXPECT_EQ(state.getRequiredCollection(), cards("3♠"));
    EXPECT_EQ(state.getPointMode(), PointMode::Casino);
    EXPECT_TRUE(state.isNew());
}

TEST(StateBuilderTest, LaterDealsAreLedByTheCompensatingSeatOrTheWinnerFreely) {
    using R = PlayerRanking;
    struct Row {
        std::array<R, 4> rankings;
        int leader;
    };
    // In the first row the winner at seat 1 leads. In the second the compensating player at seat 3
    // goes before the winner at seat 0. The third has the same winner and frozen seat but nobody
    // compensating, so the lead falls back to seat 0.
    for (const Row row : {Row{{R::Second, R::First, R::Fourth, R::Third}, 1},
                          Row{{R::FirstWithFrozen, R::Frozen, R::Second, R::Compensating}, 3},
                          Row{{R::FirstWithFrozen, R::Frozen, R::Second, R::Third}, 0}}) {
        StateBuilder builder(PointMode::Score);
        builder.setLastState(finishedDeal(row.rankings));
        ASSERT_TRUE(builder.canBuild());
        const State state = builder.build(5);
        EXPECT_EQ(state.getNextPlayerIndex(), row.leader);
        // An empty required set means that the leader may open with any combination.
        EXPECT_TRUE(state.getRequiredCollection().isEmpty());
    }
    StateBuilder afterInstantWin(PointMode::Score);
    // An instant win gives nobody the lead: the next deal starts like a first one, with the holder
    // of the Three of Spades.
    afterInstantWin.setLastState(finishedDeal({R::InstantLoser, R::InstantWinner, R::InstantLoser, R::InstantLoser}));
    const State state = afterInstantWin.build(5);
    EXPECT_EQ(state.getRequiredCollection(), cards("3♠"));
    EXPECT_TRUE(state.getCollection(static_cast<unsigned>(state.getNextPlayerIndex())).contains(cards("3♠")));
}

TEST(StateBuilderTest, ASeedGivesTheSameDealEverywhere) {
    const State state = StateBuilder(PointMode::Score).build(1);
    // Pinned: the shuffle is our own, so these hands are the same on every platform.
    EXPECT_EQ(getDescription(state.getCollection(0)), "3♣ 4♥ 5♥ 6♥ 7♠ 7♦ 8♠ 9♠ 9♥ J♠ K♥ A♦ 2♦");
    std::uint64_t all = 0;
    for (unsigned seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(state.getCollection(seat).size(), 13u);
        all |= state.getCollection(seat).getMask();
    }
    // Four hands of 13 make 52 cards, so a full mask also proves that no card was dealt twice.
    EXPECT_EQ(all, CardCollection::AllCards);
}

TEST(StateBuilderTest, HandsWithoutTheThreeOfSpadesOrAnUnfinishedLastDealAreRefused) {
    StateBuilder noThree(PointMode::Score);
    noThree.setCardCollections(handsOf("4♣", "5♦", "6♥", "7♠"));
    EXPECT_FALSE(noThree.canBuild());
    StateBuilder twice(PointMode::Score);
    // The Three of Spades is present, so the refusal comes from the 4♣ held by two seats.
    twice.setCardCollections(handsOf("3♠ 4♣", "4♣", "6♥", "7♠"));
    EXPECT_FALSE(twice.canBuild());
    StateBuilder unfinished(PointMode::Score);
    unfinished.setLastState(State(PointMode::Score, handsOf("3♠", "4♣", "5♦", "6♥"), 0, cards("3♠")));
    EXPECT_FALSE(unfinished.canBuild());
}

TEST(CommandTest, WhatEachCommandNeeds) {
    const State fresh(PointMode::Score, handsOf("3♠ 9♦", "5♣", "6♥ J♣", "4♦ 2♠"), 0, CardCollection());
    // A copy, so that fresh remains a free lead for the checks below. After 3♠ there is something
    // on the table to pass on.
    State onTable = fresh;
    onTable.applyAction(Action::createPlayAction(cards("3♠")));
    const State over = finishedDeal({PlayerRanking::First, PlayerRanking::Second, PlayerRanking::Third,
                                     PlayerRanking::Fourth});

    const command::NewGame newGame{StateBuilder(PointMode::Score)};
    EXPECT_TRUE(newGame.canProcess(nullptr));
    // Starting and loading are both tied to the null state, so neither can overwrite a running
    // game.
    EXPECT_FALSE(newGame.canProcess(&fresh));

    EXPECT_TRUE(command::LoadGame(fresh).canProcess(nullptr));
    EXPECT_FALSE(command::LoadGame(fresh).canProcess(&fresh));

    EXPECT_FALSE(command::Pass().canProcess(nullptr));
    EXPECT_FALSE(command::Pass().canProcess(&fresh)) << "a pass on a free lead";
    EXPECT_TRUE(command::Pass().canProcess(&onTable));
    EXPECT_FALSE(command::Pass().canProcess(&over));

    EXPECT_FALSE(command::Play(cards("3♠")).canProcess(nullptr));
    EXPECT_TRUE(command::Play(cards("3♠")).canProcess(&fresh));
    EXPECT_FALSE(command::Play(CardCollection()).canProcess(&fresh));
    EXPECT_FALSE(command::Play(cards("9♦")).canProcess(&over));

    EXPECT_TRUE(command::ContinueGame(over).canProcess(&over));
    EXPECT_FALSE(command::ContinueGame(over).canProcess(nullptr));
    EXPECT_FALSE(command::ContinueGame(fresh).canProcess(&fresh)) << "the deal is not over";

    command::AssignCollection assign;
    // The seat's old 5♣ is replaced as a whole. 7♦ and 8♦ are in no other hand, so the assignment
    // fits.
    assign.setCollection(1, cards("7♦ 8♦"));
    EXPECT_TRUE(assign.canProcess(&fresh));
    // The same command object keeps the earlier assignment, so 7♦ now belongs to seats 1 and 2.
    assign.setCollection(2, cards("7♦"));
    EXPECT_FALSE(assign.canProcess(&fresh)) << "a card in two hands";
    command::AssignCollection onTheTable;
    onTheTable.setCollection(3, cards("3♠"));
    EXPECT_FALSE(onTheTable.canProcess(&onTable)) << "a card held and on the table";
}

TEST(CommandTest, ADealtInstantWinEndsTheDealAtOnce) {
    StateBuilder builder(PointMode::Score);
    // Seat 0 is given all four Threes, which wins without a card being played.
    builder.setCardCollections(handsOf("3♠ 3♣ 3♦ 3♥ 5♦ 7♥ 9♣ J♦ K♥ A♠ 4♣ Q♦ 6♠", "", "", ""));
    core::StateEventVector events;
    const State state = command::NewGame(builder).process(nullptr, events);
    EXPECT_TRUE(state.isOver());
    const auto lines = test::describe(events);
    // Fatal on purpose, because the lines below index into the vector.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "HandsDealt 0");
    EXPECT_EQ(lines[1], "PlayerFinished 3: ranking 6 instant 1");
    EXPECT_EQ(lines.back(), "GameOver");
    EXPECT_EQ(state.getRanking(0), PlayerRanking::InstantWinner);
}

TEST(CommandTest, AssignCollectionReplacesHandsAndChecksInstantWins) {
    const State fresh(PointMode::Score, handsOf("3♠ 9♦", "5♣", "6♥ J♣", "4♦ 2♠"), 0, CardCollection());
    command::AssignCollection assign;
    // Seat 2 takes 2♠ away from seat 3, so seat 3 needs a new hand in the same command. Otherwise
    // the card would be held twice.
    assign.setCollection(2, cards("2♠ 2♣ 2♦ 2♥")).setCollection(3, cards("4♦"));
    core::StateEventVector events;
    const State state = assign.process(&fresh, events);
    EXPECT_EQ(state.getCollection(2), cards("2♠ 2♣ 2♦ 2♥"));
    // Seats that the command does not name keep their cards.
    EXPECT_EQ(state.getCollection(0), cards("3♠ 9♦"));
    EXPECT_EQ(state.getRanking(2), PlayerRanking::InstantWinner);
}

} // namespace
} // namespace engine::thirteen
