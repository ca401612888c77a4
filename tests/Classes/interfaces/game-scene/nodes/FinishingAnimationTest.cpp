/*
 * Loads the finishing badge from its built layout and checks, for ten rankings, which picture it
 * shows and when. Setting a ranking changes nothing at once: the badge does its work through
 * actions, so it must be in the scene and a step must run before the picture appears. Rankings
 * without a badge leave the status sprite hidden and its picture untouched.
 */
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"

#include <gtest/gtest.h>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {
namespace {

using engine::thirteen::InstantWin;
using engine::thirteen::PlayerRanking;

class FinishingAnimationTest : public BuiltResourcesFixture {
protected:
    static FinishingAnimation* readBadge() {
        return DialogLoaderLibrary()
            .add("FinishingAnimation", DesignerLoader<FinishingAnimation>::loader())
            .read<FinishingAnimation>("game-scene/FinishingAnimation");
    }
};

TEST_F(FinishingAnimationTest, EachPlaceShowsItsBadgeWhenTheBadgesActionsRun) {
    struct Case {
        PlayerRanking ranking;
        const char* frame;  // null: no badge
    };
    // First with and without frozen players share one picture. An instant winner has a badge, but
    // an instant loser has none.
    const Case cases[] = {
        {PlayerRanking::First, "Nhat.png"},          {PlayerRanking::FirstWithFrozen, "Nhat.png"},
        {PlayerRanking::Second, "Nhi.png"},          {PlayerRanking::Third, "Ba.png"},
        {PlayerRanking::Fourth, "Bet.png"},          {PlayerRanking::InstantWinner, "Toitrang.png"},
        {PlayerRanking::None, nullptr},              {PlayerRanking::InstantLoser, nullptr},
        {PlayerRanking::Frozen, nullptr},            {PlayerRanking::Compensating, nullptr},
    };
    for (const Case& each : cases) {
        const auto rank = static_cast<int>(each.ranking);
        FinishingAnimation* badge = readBadge();
        ASSERT_NE(badge, nullptr);
        stage::Sprite* status = badge->getStatusSprite();
        ASSERT_NE(status, nullptr);
        EXPECT_FALSE(status->isVisible()) << "hidden when loaded";
        // Kept so that the cases without a badge can show that the picture itself was not swapped,
        // which a hidden sprite would not reveal.
        const stage::Rect loaded = status->getTextureRect();
        scene->addChild(badge);

        // Every case passes the same instant win, so the differences between the cases come from
        // the ranking alone.
        badge->setRanking(each.ranking, InstantWin::DragonHead);
        EXPECT_FALSE(status->isVisible()) << rank;
        kit.step();
        if (each.frame == nullptr) {
            EXPECT_FALSE(status->isVisible()) << rank;
            EXPECT_EQ(status->getTextureRect(), loaded) << rank;
        } else {
            EXPECT_TRUE(status->isVisible()) << rank;
            // The frame's rectangle tells which picture the sprite draws, so it stands in for a
            // frame name.
            stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(each.frame);
            ASSERT_NE(frame, nullptr) << each.frame;
            EXPECT_EQ(status->getTextureRect(), frame->getRect()) << rank;
        }
        // Takes the badge out so that the next case's step runs with only its own badge in the
        // scene.
        badge->removeFromParent();
    }
}

} // namespace
} // namespace dravlon
