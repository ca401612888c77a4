#include "Classes/components/PlayerProfile.h"

#include <utility>

namespace dravlon {

namespace {

// Constant data, so that the name keys can be looked up at any time, even while other files'
// statics are being made.
constexpr std::array<const char*, PlayerProfile::Count> GivenNames = {"Lan", "Minh", "Hoa", "Tuan", "Mai", "Khoa"};

PlayerProfile makeBuiltIn(unsigned index) {
    return PlayerProfile(index, "avatar-" + std::to_string(index + 1) + ".png", GivenNames[index]);
}

} // namespace

// Defined in one place, in this order, so that AllProfiles is made after the six it copies.
const PlayerProfile PlayerProfile::Player1 = makeBuiltIn(0);
const PlayerProfile PlayerProfile::Player2 = makeBuiltIn(1);
const PlayerProfile PlayerProfile::Player3 = makeBuiltIn(2);
const PlayerProfile PlayerProfile::Player4 = makeBuiltIn(3);
const PlayerProfile PlayerProfile::Player5 = makeBuiltIn(4);
const PlayerProfile PlayerProfile::Player6 = makeBuiltIn(5);
const std::array<PlayerProfile, PlayerProfile::Count> PlayerProfile::AllProfiles = {
    Player1, Player2, Player3, Player4, Player5, Player6,
};

PlayerProfile::PlayerProfile(unsigned index, std::string spriteFrameName, std::string name)
    : index_(index), spriteFrameName_(std::move(spriteFrameName)), name_(std::move(name)) {}

PlayerProfile::PlayerProfile(const PlayerProfile& other, std::string name)
    : index_(other.index_), spriteFrameName_(other.spriteFrameName_), name_(std::move(name)) {}

std::string getMultilingualNameKey(const PlayerProfile& profile) {
    for (std::size_t position = 0; position < GivenNames.size(); ++position) {
        if (profile.getName() == GivenNames[position]) {
            return "player_name_" + std::to_string(position);
        }
    }
    return "null";
}

} // namespace dravlon
