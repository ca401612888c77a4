#include "Classes/helpers/GameUtils.h"

#include <gtest/gtest.h>

#include "Classes/common/Language.h"
#include "tests/Classes/agents/FakeStore.h"

namespace dravlon {
namespace {

TEST(GameUtilsTest, VipLevelAndStarsInsideItFromTheStarCount) {
    struct Case {
        int stars;
        VipInfo info;
    };
    const Case cases[] = {
        {0, {0, 0}},   {2, {0, 2}},   {3, {1, 0}},   {6, {1, 3}},    {7, {2, 0}},   {11, {2, 4}},
        {12, {3, 0}},  {26, {5, 4}},  {27, {6, 0}},  {46, {9, 4}},   {47, {10, 0}}, {1000, {10, 0}},
        {-1, {10, 0}},
    };
    for (const auto& [stars, info] : cases) {
        const VipInfo got = GameUtils::getVipInfo(stars);
        EXPECT_EQ(got, info) << stars << " stars gave level " << got.level << " with " << got.stars;
    }
}

TEST(GameUtilsTest, VipNamesAreTheSameInBothLanguages) {
    FakeStore store;
    for (const auto language : {Language::Vietnamese, Language::English}) {
        kx::set<data::Language>(language);
        EXPECT_EQ(GameUtils::getNameVipText(0), "VIP 1");
        EXPECT_EQ(GameUtils::getNameVipText(9), "VIP 10");
        EXPECT_EQ(GameUtils::getNameVipText(10), "");
        EXPECT_EQ(GameUtils::getNameVipText(-1), "");
    }
}

TEST(GameUtilsTest, VipColoursWithWhiteOutsideTheTable) {
    struct Case {
        int index;
        stage::Color3B colour;
    };
    const Case cases[] = {
        {0, {255, 157, 0}}, {7, {119, 34, 105}}, {8, {90, 199, 194}},   {14, {253, 229, 79}},
        {15, {255, 255, 255}}, {16, {255, 255, 255}}, {-1, {255, 255, 255}},
    };
    for (const auto& [index, colour] : cases) {
        EXPECT_EQ(GameUtils::getColorVipText(index), colour) << index;
    }
}

TEST(GameUtilsTest, StarsAndBadgeOfEachFinishingRank) {
    struct Case {
        int rank;
        int stars;
        const char* badge;
    };
    const Case cases[] = {
        {0, 2, "ToiNhat.png"}, {1, 1, "ToiNhi.png"}, {2, 0, "ToiBa.png"},
        {3, -1, "ToiBon.png"}, {4, 0, "ToiBon.png"}, {-1, 0, "ToiBon.png"},
    };
    for (const auto& [rank, stars, badge] : cases) {
        EXPECT_EQ(GameUtils::getStarsFromRank(rank), stars) << rank;
        EXPECT_EQ(GameUtils::getSpriteRankFileName(rank), badge) << rank;
    }
}

} // namespace
} // namespace dravlon
