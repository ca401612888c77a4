/*
 * Shows the end-of-match layer for a given final rank and number of stars held, then checks the
 * stored total, the texts and pictures, the held match and where leaving leads. Ranks count from 0
 * and win 2, 1, 0 and -1 stars. The layer stores the new total soon after it is shown, while its
 * label counts up to it later, so the tests set the held stars first and read the two separately.
 * Tests that loop destroy the dialog manager after each case, so that no dialog carries over into
 * the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/VipLevelUpLayer.h"
#include "Classes/components/GameData.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/EndingScoreLayer.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "engine/thirteen/StateBuilder.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/RecordingAnalytics.h"
#include "tests/Classes/common/SavedDataFixture.h"

namespace dravlon {
namespace {

using engine::thirteen::PointMode;
using kx::dialog::Dialog;
using ::testing::ElementsAre;

// A fresh install's saved data, as the home scene that the layer may lead to reads much of it.
class EndingScoreLayerTest : public SavedDataFixture {
protected:
    EndingScoreLayerTest() {
        store.put(DataId::Background, "0");
        store.put(DataId::VipStars, "0");
        // The recorder is handed the list the tests read, so it has to be deregistered while that
        // list still exists. The destructor body does so, as it runs before the members are
        // destroyed.
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
    }
    ~EndingScoreLayerTest() override { ServiceLocator::deregisterAnalytics(); }

    // The layer for the rank over the stars held, shown and settled past its counter.
    stage::RefPtr<EndingScoreLayer> showRank(int held, int rank) {
        // The held stars must be stored before the layer is shown, because showing it adds the
        // rank's stars to whatever is stored.
        kx::set<data::VipStars>(held);
        stage::RefPtr<EndingScoreLayer> layer = EndingScoreLayer::openNode();
        EXPECT_NE(layer.get(), nullptr);
        // gtest's fatal assertions cannot be used in a function that returns a value, so a failed
        // load is reported above and passed on as null for the caller to assert on.
        if (layer.get() != nullptr) {
            layer->setFinalRank(rank)->show(Dialog::TopLevel);
            kit.step(2);
        }
        return layer;
    }

    static Dialog* topDialog() { return kx::dialog::DialogManager::getInstance()->getTopDialog(); }

    std::vector<std::string> screens;
};

TEST_F(EndingScoreLayerTest, EachRankAddsItsStarsWithAFloorAtZero) {
    struct Case {
        int held, rank, total;
        bool up, down;
        const char* key;
        const char* rankText;
    };
    // The new total is the held stars plus 2 - rank, never under 0, and a level flag is set only
    // when a level boundary is crossed. One boundary lies between 2 and 3: 2 stars at rank 1 make
    // 3 and go up, 3 stars at rank 3 make 2 and go down, while 10 to 9 stays within a level. The
    // text key follows the rank, not the change: rank 2 still "receives" its 0 stars, and rank 3
    // "takes" one even from 0.
    const Case cases[] = {
        {0, 0, 2, false, false, "ending_score_layer_receive_star", "1"},
        {2, 0, 4, true, false, "ending_score_layer_receive_star", "1"},
        {1, 1, 2, false, false, "ending_score_layer_receive_star", "2"},
        {2, 1, 3, true, false, "ending_score_layer_receive_star", "2"},
        {4, 2, 4, false, false, "ending_score_layer_receive_star", "3"},
        {3, 3, 2, false, true, "ending_score_layer_take_star", "4"},
        {10, 3, 9, false, false, "ending_score_layer_take_star", "4"},
        {0, 3, 0, false, false, "ending_score_layer_take_star", "4"},
        {47, 0, 49, false, false, "ending_score_layer_receive_star", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " stars, rank " + std::to_string(c.rank));
        stage::RefPtr<EndingScoreLayer> layer = showRank(c.held, c.rank);
        ASSERT_NE(layer.get(), nullptr);
        EXPECT_EQ(assertionLines("Classes/interfaces/game-scene/nodes/EndingScoreLayer"), 0u);
        // Already final here, before the counter has run, so leaving early would not lose the
        // stars.
        EXPECT_EQ(kx::get<data::VipStars>(), c.total);
        EXPECT_EQ(layer->isLevelUp(), c.up);
        EXPECT_EQ(layer->isLevelDown(), c.down);
        EXPECT_EQ(layer->getReceiveStarText()->getKey(), c.key);
        EXPECT_EQ(layer->getRankText()->getString(), c.rankText);
        EXPECT_EQ(layer->getTotalStarText()->getString(), std::to_string(c.held)) << "the counter starts at the old total";
        // Runs a little past the counter's length so that its last value has been written to the
        // label.
        kit.stepSeconds(EndingScoreLayer::CountSeconds + 0.1f);
        EXPECT_EQ(layer->getTotalStarText()->getString(), std::to_string(c.total));
        EXPECT_EQ(kx::get<data::VipStars>(), c.total) << "added once";
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(EndingScoreLayerTest, TheStarsShownFollowTheStarsWon) {
    using Shown = EndingScoreLayer::StarsShown;
    // The fields are star 0, star 1, star 2 and the cross. Two stars won light the first pair, a
    // single star uses the third picture alone, and a lost star is that same picture with the
    // cross over it.
    const Shown byRank[] = {{true, true, false, false}, {false, false, true, false}, {false, false, false, false},
                            {false, false, true, true}};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(EndingScoreLayer::starsShown(2 - rank), byRank[rank]);
        // With 5 held the floor at zero is not reached, so rank 3 really takes a star, 5 to 4.
        stage::RefPtr<EndingScoreLayer> layer = showRank(5, rank);
        ASSERT_NE(layer.get(), nullptr);
        const Shown drawn{layer->getStar(0)->isVisible(), layer->getStar(1)->isVisible(), layer->getStar(2)->isVisible(),
                          layer->getCross()->isVisible()};
        EXPECT_EQ(drawn, byRank[rank]);
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(EndingScoreLayerTest, TheBadgesPulseTheLightsTurnAndTheHighestLevelHasNoNext) {
    struct Case {
        int held;
        bool next;
        const char* current;
        const char* nextName;
    };
    // Rank 2 adds nothing, so the badges reflect exactly the held stars. At 42 there is still a
    // level to reach although both names read "VIP 10"; at 47 there is none, and the badge, light
    // and name for the next level are all hidden.
    for (const Case& c : {Case{0, true, "VIP 1", "VIP 2"}, Case{42, true, "VIP 10", "VIP 10"}, Case{47, false, "VIP 10", ""}}) {
        SCOPED_TRACE(c.held);
        screens.clear();
        stage::RefPtr<EndingScoreLayer> layer = showRank(c.held, 2);
        ASSERT_NE(layer.get(), nullptr);
        // The list is cleared for each case, so this also proves that the screen is reported once
        // per showing.
        EXPECT_THAT(screens, ElementsAre("Ending score layer"));
        EXPECT_EQ(layer->getVipCurrentText()->getString(), c.current);
        EXPECT_EQ(layer->getVipIconNext()->isVisible(), c.next);
        EXPECT_EQ(layer->getRoundLightNext()->isVisible(), c.next);
        EXPECT_EQ(layer->getVipNextText()->isVisible(), c.next);
        if (c.next) {
            EXPECT_EQ(layer->getVipNextText()->getString(), c.nextName);
        }
        // Scale and rotation are sampled before a second passes, since movement can only be seen
        // as a difference between two readings.
        const float scale = layer->getVipIconCurrent()->getScale();
        const float turn = layer->getRoundLightCurrent()->getRotation();
        kit.stepSeconds(1);
        EXPECT_NE(layer->getVipIconCurrent()->getScale(), scale) << "the badge pulses";
        EXPECT_NE(layer->getRoundLightCurrent()->getRotation(), turn) << "the light turns";
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(EndingScoreLayerTest, TheHeldScoreMatchIsForgottenWhenShownNotWhenRead) {
    const auto& all = PlayerProfile::AllProfiles;
    Preferences::getInstance()->saveGame(
        PointMode::Score,
        GameData({all[0], all[1], all[2], all[3]}, {0, 0, 0, 0}, engine::thirteen::StateBuilder(PointMode::Score).build(7),
                 PointMode::Score));
    // Opening only reads the layer from its file. The saved match may be dropped only once the
    // layer is shown, so the two stages are checked apart.
    stage::RefPtr<EndingScoreLayer> layer = EndingScoreLayer::openNode();
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_NE(Preferences::getInstance()->getLastSavedGame(PointMode::Score), nullptr) << "reading the file keeps it";
    layer->setFinalRank(1)->show(Dialog::TopLevel);
    kit.step(2);
    EXPECT_EQ(Preferences::getInstance()->getLastSavedGame(PointMode::Score), nullptr);
}

TEST_F(EndingScoreLayerTest, LeavingAnnouncesAChangedLevelOrElseOpensTheHomeSceneOnce) {
    struct Case {
        int held, rank;
        bool announced;
        const char* result;
    };
    // 2 + 2 makes 4 and goes up a level, 3 - 1 makes 2 and goes down, and 5 + 0 leaves the level
    // alone and so leads straight to the home scene.
    for (const Case& c : {Case{2, 0, true, "vip_level_up_layer_result_up"}, Case{3, 3, true, "vip_level_up_layer_result_down"},
                          Case{5, 2, false, ""}}) {
        for (const bool byBackKey : {true, false}) {
            SCOPED_TRACE(std::to_string(c.held) + " stars, rank " + std::to_string(c.rank) + (byBackKey ? ", back key" : ""));
            stage::Scene* start = stage::Scene::create();
            // Each pass starts from its own scene, as the one before may have ended in the home
            // scene, and the pointer serves to show later that no scene change took place.
            stage::Director::getInstance()->replaceScene(start);
            kit.step(2);
            // Cleared after the scene has settled, so the sounds checked at the end belong to this
            // pass alone.
            played.clear();
            stage::RefPtr<EndingScoreLayer> layer = showRank(c.held, c.rank);
            ASSERT_NE(layer.get(), nullptr);
            if (byBackKey) {
                kit.pressBack();
            } else {
                const stage::Node* button = layer->getChildByName("continue");
                ASSERT_NE(button, nullptr);
                // A node's position is given in its parent's space, so the parent converts it to
                // the world point that is tapped.
                kit.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
            }
            // A second request to leave, straight after the first. It must not open another home
            // scene, which the count of one below checks.
            layer->onBackButtonPressed();
            kit.step(3);
            // The cast gives null both when no dialog is open and when the top one is of another
            // type, so one test covers either case.
            auto* announcement = dynamic_cast<VipLevelUpLayer*>(topDialog());
            EXPECT_EQ(announcement != nullptr, c.announced);
            if (announcement != nullptr) {
                EXPECT_EQ(announcement->getResultText()->getKey(), c.result);
                EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), start) << "the announcement leads home";
            } else {
                // Waits out the fade, after which the running scene is the new one and its
                // children can be searched for the home scene node.
                kit.stepSeconds(HomeScene::FadeDuration + 0.5f);
                const stage::Scene* home = stage::Director::getInstance()->getRunningScene();
                EXPECT_EQ(std::count_if(home->getChildren().begin(), home->getChildren().end(),
                                        [](const stage::Node* child) { return dynamic_cast<const HomeScene*>(child) != nullptr; }),
                          1);
            }
            EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick, SoundEffect::ButtonClick));
            kx::dialog::DialogManager::destroyInstance();
        }
    }
}

} // namespace
} // namespace dravlon
