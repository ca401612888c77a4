/*
 * Checks that a deal saved as a map of texts comes back unchanged, and that a map which is damaged
 * or contradicts itself is refused. Valid maps come from deals played part of the way at random or
 * built from small hands; the refusal tests then change a few keys and expect load to return
 * false. Card sets are stored as decimal masks with one bit a card, 3♠ being bit 0 and 2♥ bit 51,
 * which is why several rows use plain numbers.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Random.h"
#include "engine/thirteen/State.h"
#include "tests/engine/CardText.h"
#include "tests/engine/DealSoak.h"

namespace engine::thirteen {
namespace {

using test::cards;

// Plays up to `moves` random legal moves and stops early if the deal is over. The same seed feeds
// the deal and the choice of moves, so a failure repeats from its seed alone.
State midDeal(PointMode mode, std::uint32_t seed, unsigned moves) {
    core::StateEventVector events;
    State state = test::dealFromSeed(mode, seed, events);
    std::minstd_rand random(seed);
    for (unsigned i = 0; i < moves && !state.isOver(); ++i) {
        const auto legal = state.getLegalMoves(static_cast<unsigned>(state.getNextPlayerIndex()));
        // size() - 1 would wrap on an empty list, so this relies on the seat to move having a
        // legal move while the deal goes on.
        state.applyAction(legal[core::uniformInt(random, 0, static_cast<std::uint32_t>(legal.size() - 1))]);
    }
    return state;
}

TEST(StateKeyMapTest, AFreshDealSavesNoSeatAsMinusOneUnsigned) {
    const State state(PointMode::Casino, {cards("3♠ 2♥"), cards("4♣"), cards("5♦"), cards("6♥")}, 0, cards("3♠"));
    const auto map = state.save();
    EXPECT_EQ(map.size(), 37u);
    // Having no seat is -1 in the state and is written as unsigned: 2^32 - 1 = 4294967295.
    EXPECT_EQ(map.at("last_player_index"), "4294967295");
    EXPECT_EQ(map.at("winning_player_index"), "4294967295");
    EXPECT_EQ(map.at("beaten_player_index"), "4294967295");
    EXPECT_EQ(map.at("next_player_index"), "0");
    EXPECT_EQ(map.at("accumulated_points"), "0.000000");
    EXPECT_EQ(map.at("required_collection"), "1");
    EXPECT_EQ(map.at("point_mode"), "1");
    // 3♠ gives 1 and 2♥ gives 2^51 = 2251799813685248.
    EXPECT_EQ(map.at("player_0_collection"), "2251799813685249");
    EXPECT_EQ(map.at("player_2_passed_bomb"), "0");
    EXPECT_EQ(map.at("player_3_points"), "0.000000");
}

TEST(StateKeyMapTest, SaveLoadSaveGivesTheSameMapForManyMidDealStates) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // Even seeds play Score and odd ones Casino; seed % 60 spreads the save points from the
        // untouched deal (seed 60) to 59 moves in (seed 59).
        const State state = midDeal(seed % 2 == 0 ? PointMode::Score : PointMode::Casino, seed, seed % 60);
        const auto map = state.save();
        State loaded;
        ASSERT_TRUE(loaded.load(map)) << "seed " << seed;
        ASSERT_EQ(loaded.save(), map) << "seed " << seed;
        // Equal texts do not prove that the loaded state plays on alike, so the round kind and the
        // legal moves are compared as well.
        EXPECT_EQ(loaded.isBombRound(), state.isBombRound());
        EXPECT_EQ(loaded.getLegalMoves(static_cast<unsigned>(loaded.getNextPlayerIndex())),
                  state.getLegalMoves(static_cast<unsigned>(state.getNextPlayerIndex())));
    }
}

struct DamageRow {
    const char* name;
    const char* key;
    const char* value;  // null: the key is removed
};

void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }

class StateKeyMapDamageTest : public testing::TestWithParam<DamageRow> {};

TEST_P(StateKeyMapDamageTest, ADamagedMapIsRefusedAndChangesNothing) {
    const DamageRow row = GetParam();
    const State original = midDeal(PointMode::Score, 7, 9);
    auto map = original.save();
    if (row.value == nullptr) {
        map.erase(row.key);
    } else {
        map[row.key] = row.value;
    }
    // The target differs from the damaged map in mode, seed and number of moves, so a load that
    // wrote some fields before it refused would show in the second save.
    State state = midDeal(PointMode::Casino, 11, 3);
    const auto before = state.save();
    EXPECT_FALSE(state.load(map));
    EXPECT_EQ(state.save(), before);
}

// 16383 has its fourteen lowest bits set, one card more than a full hand; 4503599627370496 is
// 2^52, the first bit past the 52 cards. 4294967295 is accepted for the last or winning seat of a
// fresh deal, but not for the seat to move.
INSTANTIATE_TEST_SUITE_P(
    Maps, StateKeyMapDamageTest,
    testing::Values(DamageRow{"MissingSeatZeroHand", "player_0_collection", nullptr},
                    DamageRow{"MissingPointMode", "point_mode", nullptr},
                    DamageRow{"SeatIndexOutOfRange", "next_player_index", "4"},
                    DamageRow{"NoSeatToMove", "next_player_index", "4294967295"},
                    DamageRow{"WinnerOutOfRange", "winning_player_index", "7"},
                    DamageRow{"NotANumber", "accumulated_points", "lots"},
                    DamageRow{"TrailingText", "player_1_points", "2.5x"},
                    DamageRow{"NegativeMask", "player_1_collection", "-1"},
                    DamageRow{"BitAboveTheDeck", "winning_collection", "4503599627370496"},
                    DamageRow{"FourteenCards", "player_2_collection", "16383"},
                    DamageRow{"PointModeTwo", "point_mode", "2"},
                    DamageRow{"RankingTen", "player_3_ranking", "10"},
                    DamageRow{"InstantWinEleven", "player_3_instant_win", "11"},
                    DamageRow{"BoolTwo", "player_0_passed", "2"}));

TEST(StateKeyMapTest, OverlappingHandsAndATurnOfAFinishedSeatAreRefused) {
    State state(PointMode::Score, {cards("3♠ 2♥"), cards("4♣"), cards("5♦"), cards("6♥")}, 0, cards("3♠"));
    auto overlapping = state.save();
    overlapping["player_1_collection"] = overlapping["player_0_collection"];
    EXPECT_FALSE(State().load(overlapping));

    auto finishedTurn = state.save();
    finishedTurn["player_0_ranking"] = "1";
    EXPECT_FALSE(State().load(finishedTurn));

    auto playedAndHeld = state.save();
    // Mask 1 is 3♠, which seat 0 still holds, so the card would be on the table and in a hand.
    playedAndHeld["winning_collection"] = "1";
    EXPECT_FALSE(State().load(playedAndHeld));
}

// Each field reads, but together they describe a deal that could never go on.
TEST(StateKeyMapTest, MapsWhoseFieldsDisagreeAreRefused) {
    const State fresh(PointMode::Score, {cards("3♠ 2♥"), cards("4♣ 5♠"), cards("5♦ 7♣"), cards("6♥ 8♦")}, 0,
                      cards("3♠"));
    // The untouched map must load first; otherwise the refusals below could come from the base
    // deal and not from the changes.
    ASSERT_TRUE(State().load(fresh.save()));
    const struct {
        const char* what;
        // Some rows change several keys so that just the named rule is broken. For the second pass
        // without a first, 3♠ moves from seat 0 to the table, the required card is cleared and the
        // turn goes to seat 1 before seat 2 gets its bomb pass.
        std::vector<std::pair<const char*, std::string>> changes;
    } rows[] = {
        {"required cards nobody holds", {{"required_collection", std::to_string(cards("9♠").getMask())}}},
        {"required cards another seat holds", {{"required_collection", std::to_string(cards("4♣").getMask())}}},
        {"a seat out first still holding cards", {{"player_2_ranking", "1"}, {"player_2_passed", "1"},
                                                  {"player_2_passed_bomb", "1"}}},
        {"a seat still playing without cards", {{"player_3_collection", "0"}}},
        {"a seat passed at the start of a deal", {{"player_1_passed", "1"}}},
        {"a finished seat that would get the turn", {{"player_1_ranking", "8"}}},
        {"a second pass without a first", {{"last_player_index", "0"}, {"winning_player_index", "0"},
                                           {"last_collection", "1"}, {"winning_collection", "1"},
                                           {"required_collection", "0"}, {"player_0_collection", std::to_string(cards("2♥").getMask())},
                                           {"next_player_index", "1"}, {"player_2_passed_bomb", "1"}}},
        {"winning cards without a winning seat", {{"winning_collection", std::to_string(cards("9♥").getMask())}}},
        {"a winning seat without winning cards", {{"winning_player_index", "2"}, {"last_player_index", "2"}}},
        {"a result that ends the deal while it goes on", {{"player_3_ranking", "4"}}},
    };
    for (const auto& row : rows) {
        auto map = fresh.save();
        for (const auto& [key, value] : row.changes) {
            map[key] = value;
        }
        EXPECT_FALSE(State().load(map)) << row.what;
    }
}

TEST(StateKeyMapTest, EveryStateOfRandomDealsHoldsTogether) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        core::StateEventVector events;
        State state = test::dealFromSeed(seed % 2 == 0 ? PointMode::Score : PointMode::Casino, seed, events);
        std::minstd_rand random(seed);
        while (true) {
            // Checked before isOver so that the final state of a deal is covered as well as the
            // ones on the way.
            ASSERT_TRUE(state.holdsTogether()) << "seed " << seed;
            if (state.isOver()) {
                break;
            }
            const auto legal = state.getLegalMoves(static_cast<unsigned>(state.getNextPlayerIndex()));
            state.applyAction(legal[core::uniformInt(random, 0, static_cast<std::uint32_t>(legal.size() - 1))]);
        }
    }
}

} // namespace
} // namespace engine::thirteen
