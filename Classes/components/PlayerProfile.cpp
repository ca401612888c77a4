#include "Classes/components/PlayerProfile.h"

#include <utility>

namespace dravlon {

namespace {

PlayerProfile makeBuiltIn(unsigned index, const char* name) {
    return PlayerProfile(index, "avatar-" + std::to_string(index + 1) + ".png", name);
}

} // namespace

// Defined in one place, in this order, so that AllProfiles is made after the six it copies.
const PlayerProfile PlayerProfile::Player1 = makeBuiltIn(0, "Lan");
const PlayerProfile PlayerProfile::Player2 = makeBuiltIn(1, "Minh");
const PlayerProfile PlayerProfile::Player3 = makeBuiltIn(2, "Hoa");
const PlayerProfile PlayerProfile::Player4 = makeBuiltIn(3, "Tuan");
const PlayerProfile PlayerProfile::Player5 = makeBuiltIn(4, "Mai");
const PlayerProfile PlayerProfile::Player6 = makeBuiltIn(5, "Khoa");
const std::array<PlayerProfile, PlayerProfile::Count> PlayerProfile::AllProfiles = {
    Player1, Player2, Player3, Player4, Player5, Player6,
};

PlayerProfile::PlayerProfile(unsigned index, std::string spriteFrameName, std::string name)
    : index_(index), spriteFrameName_(std::move(spriteFrameName)), name_(std::move(name)) {}

PlayerProfile::PlayerProfile(const PlayerProfile& other, std::string name)
    : index_(other.index_), spriteFrameName_(other.spriteFrameName_), name_(std::move(name)) {}

} // namespace dravlon
