#pragma once

#include <array>
#include <string>

namespace dravlon {

// A built-in player profile: its place among the six built-in profiles, the avatar picture and
// the shown name. Saved games keep only the index and take the rest from the built-in profile.
class PlayerProfile {
public:
    static constexpr unsigned Count = 6;

    static const PlayerProfile Player1;
    static const PlayerProfile Player2;
    static const PlayerProfile Player3;
    static const PlayerProfile Player4;
    static const PlayerProfile Player5;
    static const PlayerProfile Player6;
    // The built-in profiles by index 0..5.
    static const std::array<PlayerProfile, Count> AllProfiles;

    PlayerProfile(unsigned index, std::string spriteFrameName, std::string name);
    // A copy under another shown name.
    PlayerProfile(const PlayerProfile& other, std::string name);

    void setName(const std::string& name) { name_ = name; }
    unsigned getIndex() const { return index_; }
    const std::string& getSpriteFrameName() const { return spriteFrameName_; }
    const std::string& getName() const { return name_; }

    bool operator==(const PlayerProfile&) const = default;

private:
    unsigned index_;
    std::string spriteFrameName_;
    std::string name_;
};

// The text key of a built-in profile's shown name, found by its name: "player_name_0" for the
// first built-in profile's to "player_name_5"; "null" for any other name.
std::string getMultilingualNameKey(const PlayerProfile& profile);

} // namespace dravlon
