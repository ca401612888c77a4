/*
 * Checks how a game record becomes JSON text and is read back, and what a record holds after a
 * failed read. The tests build records with `recordWithProfiles`, alter their text through
 * `asJson` and pass it to `parseThirteen`. Text with damaged content fails and leaves the record
 * without a state, while empty text fails and leaves the state in place. Copying is checked last,
 * including a source that has no profiles.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/components/GameData.h"
#include "engine/thirteen/StateBuilder.h"

namespace dravlon {
namespace {

using engine::thirteen::PointMode;

// The arguments are indexes into the profile table, in seat order. Totals such as 0.1 have no
// exact binary form, so finding them equal after a round trip shows that the text keeps enough
// digits.
GameData recordWithProfiles(unsigned seat0, unsigned seat1, unsigned seat2, unsigned seat3) {
    const auto& all = PlayerProfile::AllProfiles;
    const GameData::Profiles profiles = {all[seat0], all[seat1], all[seat2], all[seat3]};
    return GameData(profiles, {12.5f, -3.0f, 0.1f, -9.6f}, engine::thirteen::StateBuilder(PointMode::Casino).build(7),
                    PointMode::Casino);
}

nlohmann::json asJson(const GameData& record) { return nlohmann::json::parse(record.toString()); }

TEST(GameDataTest, TextListsProfilesFromTheLastSeat) {
    const std::string text = recordWithProfiles(4, 0, 5, 2).toString();
    // Seats are written from 3 down to 0, so the last argument, profile 2, comes first.
    EXPECT_NE(text.find(R"("profiles":[{"player_index":3,"profile_index":2},{"player_index":2,"profile_index":5},)"
                        R"({"player_index":1,"profile_index":0},{"player_index":0,"profile_index":4}])"),
              std::string::npos);
    // A reverse search limited to position 0 succeeds just when the text starts with this; Casino
    // mode is written as 1.
    EXPECT_EQ(text.rfind(R"({"game_mode":1,"profiles":)", 0), 0u);
    GameData parsed;
    ASSERT_TRUE(parsed.parseThirteen(text));
    for (unsigned seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(*parsed.getPlayerProfile(seat), *recordWithProfiles(4, 0, 5, 2).getPlayerProfile(seat));
    }
    EXPECT_EQ(parsed.getTotalPoints(), recordWithProfiles(4, 0, 5, 2).getTotalPoints());
    EXPECT_EQ(parsed.getGameMode(), PointMode::Casino);
    EXPECT_EQ(parsed.toString(), text);
}

TEST(GameDataTest, AbsentMembersTakeTheirDefaults) {
    nlohmann::json text = asJson(recordWithProfiles(4, 0, 5, 2));
    text.erase("profiles");
    text.erase("game_mode");
    GameData parsed;
    ASSERT_TRUE(parsed.parseThirteen(text.dump()));
    for (unsigned seat = 0; seat < 4; ++seat) {
        // Without a list, seat n gets profile n, not the 4, 0, 5, 2 that the record was built
        // with.
        EXPECT_EQ(*parsed.getPlayerProfile(seat), PlayerProfile::AllProfiles[seat]);
    }
    EXPECT_EQ(parsed.getGameMode(), PointMode::Score);
}

TEST(GameDataTest, DamagedRecordsLeaveNoState) {
    const nlohmann::json good = asJson(recordWithProfiles(1, 2, 3, 4));
    // Works on a copy of the good text, so a case carries a single damaged value.
    const auto changed = [&good](const char* pointer, const nlohmann::json& value) {
        nlohmann::json text = good;
        text[nlohmann::json::json_pointer(pointer)] = value;
        return text.dump();
    };
    nlohmann::json withoutTotals = good;
    // Totals have no default, unlike the profiles and the game mode.
    withoutTotals.erase("total_points");
    // Several cases sit just past a limit: the last profile index is 5 and the last seat 3. 1e300
    // is a valid JSON number but too large for a float.
    const std::string cases[] = {
        changed("/profiles/0/profile_index", 6),
        changed("/profiles/1/player_index", 4),
        changed("/profiles/1/player_index", -1),
        changed("/profiles/2", "seat"),
        changed("/total_points", "1,2,3,4"),
        changed("/total_points/1", "2"),
        changed("/total_points/1", 1e300),
        changed("/state", nlohmann::json::array()),
        changed("/game_mode", 2),
        changed("/game_mode", "1"),
        withoutTotals.dump(),
        "[]",
        "{\"game_mode\":",
    };
    for (const std::string& text : cases) {
        // The record starts with a state, so finding null afterwards shows that the failed read
        // dropped it.
        GameData record = recordWithProfiles(0, 1, 2, 3);
        EXPECT_FALSE(record.parseThirteen(text)) << text;
        EXPECT_EQ(record.getThirteenState(), nullptr) << text;
    }
}

TEST(GameDataTest, StateTheEngineRefusesGivesFalse) {
    nlohmann::json text = asJson(recordWithProfiles(0, 1, 2, 3));
    // A well-formed object, so the refusal comes from its content and not from its JSON type.
    text["state"] = {{"nonsense", "1"}};
    GameData record;
    EXPECT_FALSE(record.parseThirteen(text.dump()));
}

TEST(GameDataTest, EmptyTextChangesNothing) {
    GameData record = recordWithProfiles(0, 1, 2, 3);
    EXPECT_FALSE(record.parseThirteen(""));
    EXPECT_NE(record.getThirteenState(), nullptr);
}

TEST(GameDataTest, CopyKeepsOwnProfilesWhereTheSourceHasNone) {
    GameData target = recordWithProfiles(5, 5, 5, 5);
    const GameData empty;
    target.copy(empty);
    // Just the profiles survive; the state and the totals are overwritten with the source's empty
    // ones.
    EXPECT_EQ(target.getPlayerProfile(2)->getIndex(), 5u);
    EXPECT_EQ(target.getThirteenState(), nullptr);
    EXPECT_EQ(target.getTotalPoints(), GameData::TotalPoints{});
    const GameData source = recordWithProfiles(1, 2, 3, 4);
    const GameData copied(source);
    EXPECT_EQ(copied.toString(), source.toString());
    // Equal text but different pointers: the copy owns a state of its own.
    EXPECT_NE(copied.getThirteenState(), source.getThirteenState());
}

} // namespace
} // namespace dravlon
