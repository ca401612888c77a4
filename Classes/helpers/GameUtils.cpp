/*
 * Maps star counts, VIP indexes and finishing ranks to what is displayed, by arithmetic and fixed
 * tables. The only outside state it reads is the stored language, and out-of-range input gets a
 * fallback value instead of an error.
 */
#include "Classes/helpers/GameUtils.h"

#include <array>
#include <vector>

#include "Classes/common/Language.h"

namespace dravlon {
namespace {

constexpr int HighestLevel = 10;
constexpr int LevelZeroStars = 3;
constexpr int LevelOneStars = 4;
constexpr int LaterLevelStars = 5;
constexpr int VipNameCount = 10;

std::vector<std::string> makeVipNames() {
    std::vector<std::string> names;
    for (int index = 0; index < VipNameCount; ++index) {
        names.push_back("VIP " + std::to_string(index + 1));
    }
    return names;
}

const std::vector<std::string>& vipNames(Language language) {
    // Both lists are built on the first call and live until the program ends, so the returned
    // reference stays valid. Every language other than English uses the second list.
    static const std::vector<std::string> english = makeVipNames();
    static const std::vector<std::string> vietnamese = makeVipNames();
    return language == Language::English ? english : vietnamese;
}

}  // namespace

// Level 0 spans 3 stars, level 1 spans 4 and later levels 5 each. For 20 stars, 13 lie beyond
// level 1: 13 / 5 = 2 gives level 4, with 3 stars inside it. Level 10 starts at 47 stars and
// always reports 0 stars, as does a negative count.
VipInfo GameUtils::getVipInfo(int stars) {
    if (stars < 0) {
        return {HighestLevel, 0};
    }
    if (stars < LevelZeroStars) {
        return {0, stars};
    }
    if (stars < LevelZeroStars + LevelOneStars) {
        return {1, stars - LevelZeroStars};
    }
    const int beyondLevelOne = stars - LevelZeroStars - LevelOneStars;
    const int level = 2 + beyondLevelOne / LaterLevelStars;
    if (level >= HighestLevel) {
        return {HighestLevel, 0};
    }
    return {level, beyondLevelOne % LaterLevelStars};
}

std::string GameUtils::getNameVipText(int index) {
    const auto& names = vipNames(kx::get<data::Language>());
    // Tested while still signed, since a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return "";
    }
    return names[static_cast<std::size_t>(index)];
}

stage::Color3B GameUtils::getColorVipText(int index) {
    static const std::array<stage::Color3B, 16> colours{{
        {255, 157, 0},
        {213, 217, 217},
        {255, 248, 0},
        {42, 150, 186},
        {162, 164, 165},
        {241, 47, 88},
        {28, 112, 27},
        {119, 34, 105},
        {90, 199, 194},
        {178, 142, 20},
        {251, 226, 225},
        {0, 223, 255},
        {157, 255, 0},
        {141, 95, 251},
        {253, 229, 79},
        {255, 255, 255},
    }};
    if (index < 0 || index >= static_cast<int>(colours.size())) {
        return stage::Color3B::white();
    }
    return colours[static_cast<std::size_t>(index)];
}

// The last picture serves rank 3 and also any rank outside 0..3.
std::string GameUtils::getSpriteRankFileName(int rank) {
    switch (rank) {
    case 0:
        return "ToiNhat.png";
    case 1:
        return "ToiNhi.png";
    case 2:
        return "ToiBa.png";
    default:
        return "ToiBon.png";
    }
}

// Ranks 0 to 3 give 2, 1, 0 and -1; any other rank gives 0, the same as rank 2.
int GameUtils::getStarsFromRank(int rank) {
    if (rank < 0 || rank > 3) {
        return 0;
    }
    return 2 - rank;
}

}  // namespace dravlon
