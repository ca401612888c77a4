/*
 * Checks the table of built-in profiles against the named constants, and that the key for a
 * translated name comes from the name alone, with "null" for a name that is not built in.
 */
#include "Classes/components/PlayerProfile.h"

#include <gtest/gtest.h>

namespace dravlon {
namespace {

TEST(PlayerProfileTest, TheSixBuiltInProfilesAndTheKeysOfTheirNames) {
    const PlayerProfile* const builtIn[] = {
        &PlayerProfile::Player1, &PlayerProfile::Player2, &PlayerProfile::Player3,
        &PlayerProfile::Player4, &PlayerProfile::Player5, &PlayerProfile::Player6,
    };
    for (unsigned index = 0; index < PlayerProfile::Count; ++index) {
        const PlayerProfile& profile = PlayerProfile::AllProfiles[index];
        EXPECT_EQ(profile, *builtIn[index]) << index;
        EXPECT_EQ(profile.getIndex(), index);
        // Picture numbers start at 1 but name keys at 0, so index 0 pairs "avatar-1.png" with
        // "player_name_0".
        EXPECT_EQ(profile.getSpriteFrameName(), "avatar-" + std::to_string(index + 1) + ".png");
        EXPECT_EQ(getMultilingualNameKey(profile), "player_name_" + std::to_string(index));
    }
}

TEST(PlayerProfileTest, TheKeyFollowsTheNameNotTheIndex) {
    struct Case {
        PlayerProfile profile;
        const char* key;
    };
    // The second case has the index of `Player6` and the name of `Player2`; the name wins and
    // gives "player_name_1".
    const Case cases[] = {
        {PlayerProfile(PlayerProfile::Player1, "Someone"), "null"},
        {PlayerProfile(PlayerProfile::Player6, PlayerProfile::Player2.getName()), "player_name_1"},
        {PlayerProfile(0, "avatar-1.png", ""), "null"},
    };
    for (const auto& [profile, key] : cases) {
        EXPECT_EQ(getMultilingualNameKey(profile), key) << "\"" << profile.getName() << "\"";
    }
}

} // namespace
} // namespace dravlon
