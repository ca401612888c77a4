/*
 * Drives the VIP info dialog and the level announcement with simulated frames, taps and back-key
 * presses, then checks the dialog stack, the running scene, the sounds played and the screens
 * reported. The fixture supplies saved data and an analytics recorder, and its `closeScoreGoals`
 * counts the score-goals dialogs that a closed dialog brought back. Frames are stepped after
 * showing, tapping or hiding, because the checks read the state those frames leave. The last test
 * uses no fixture: it saves pictures with a store and kit of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/VipInfoDialog.h"
#include "Classes/common/VipLevelUpLayer.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/ScrollView.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/SavedDataFixture.h"
#include "tests/Classes/common/DialogPictures.h"
#include "tests/Classes/common/RecordingAnalytics.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using ::testing::ElementsAre;

// The saved data of a fresh install, as the home scene that the dialogs lead to reads much of it.
class VipDialogsTest : public SavedDataFixture {
protected:
    VipDialogsTest() {
        store.put(DataId::Background, "0");
        store.put(DataId::VipStars, "0");
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
    }
    // This body runs before the members are destroyed, so the recorder is deregistered while the
    // `screens` it was given still exists.
    ~VipDialogsTest() override {
        ServiceLocator::deregisterAnalytics();
    }

    static Dialog* topDialog() { return kx::dialog::DialogManager::getInstance()->getTopDialog(); }
    // The score-goals dialogs on the stack, each closed in turn.
    void closeScoreGoals() {
        chooserOpened = 0;
        // The cast gives null both for another kind of dialog and for an empty stack, so either
        // one ends the loop.
        while (auto* goals = dynamic_cast<ChooseScoreDialog*>(topDialog())) {
            ++chooserOpened;
            goals->hide();
            // The hidden dialog needs frames to leave the stack before the loop looks at the top
            // again.
            kit.step(3);
        }
    }

    std::vector<std::string> screens;
    int chooserOpened = 0;
};

TEST_F(VipDialogsTest, TheInfoLayerScrollsAsTheOneContainer) {
    stage::RefPtr<VipInfoDialog> dialog = VipInfoDialog::openNode();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines("Classes/common/VipInfoDialog"), 0u);
    ASSERT_NE(dialog->getInfoLayer(), nullptr);
    EXPECT_EQ(dialog->getScrollView()->getContainer(), dialog->getInfoLayer());
    // The scroll view keeps its content under an inner container, so the info layer's parent is
    // that node and not the scroll view itself.
    EXPECT_EQ(dialog->getInfoLayer()->getParent(), dialog->getScrollView()->getInnerContainer());
    EXPECT_GT(dialog->getInfoLayer()->getContentSize().height, dialog->getScrollView()->getContentSize().height)
        << "there is something to scroll";
    // True without any setup: a plain `show` keeps it, while `showWithEmptyClose` turns it off.
    EXPECT_TRUE(dialog->reopensScoreGoals());
    dialog->show(Dialog::TopLevel);
    kit.step(2);
    // Exactly one entry, so showing the dialog reports its screen a single time.
    EXPECT_THAT(screens, ElementsAre("Vip info dialog"));
}

TEST_F(VipDialogsTest, OpenedFromTheScoreGoalsEachWayOfClosingBringsThemBackOnce) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        // The second round counts its sounds from zero.
        played.clear();
        // This reference keeps the dialog alive after it leaves the stack, which the direct calls
        // on it below rely on.
        stage::RefPtr<VipInfoDialog> dialog = VipInfoDialog::openNode();
        dialog->show(Dialog::TopLevel);
        kit.step(2);
        if (byBackKey) {
            kit.pressBack();
        } else {
            // A point near the window's corner, outside the dialog's own area.
            kit.tap({4, 4});
        }
        // More of the same while it closes.
        dialog->onBackButtonPressed();
        dialog->onClickedOutside();
        kit.step(3);
        // The key round plays two sounds and the touch round one; the repeated requests above add
        // none.
        EXPECT_EQ(played.size(), byBackKey ? 2u : 1u) << "the touch outside does not click";
        closeScoreGoals();
        // Three requests to close were made, one by input and two by direct call, yet one
        // score-goals dialog came back.
        EXPECT_EQ(chooserOpened, 1);
        EXPECT_EQ(topDialog(), nullptr);
    }
}

TEST_F(VipDialogsTest, OpenedFromTheHomeSceneItOnlyCloses) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        stage::RefPtr<VipInfoDialog> dialog = VipInfoDialog::openNode();
        // This way of showing is what makes closing lead nowhere, so the count below must be 0
        // where the previous test expects 1.
        dialog->showWithEmptyClose();
        kit.step(2);
        EXPECT_EQ(topDialog(), dialog.get());
        EXPECT_FALSE(dialog->reopensScoreGoals());
        if (byBackKey) {
            kit.pressBack();
        } else {
            kit.tap({4, 4});
        }
        kit.step(3);
        closeScoreGoals();
        EXPECT_EQ(chooserOpened, 0);
        EXPECT_EQ(topDialog(), nullptr);
    }
}

TEST_F(VipDialogsTest, TheAnnouncementSaysWhichWayTheLevelWent) {
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up);
        screens.clear();
        stage::RefPtr<VipLevelUpLayer> layer = VipLevelUpLayer::openNode();
        ASSERT_NE(layer.get(), nullptr);
        // The direction is set before the layer is shown; the setter returns the layer, so the
        // calls chain.
        layer->setIsLevelUp(up)->show(Dialog::TopLevel);
        kit.step(2);
        EXPECT_EQ(assertionLines("Classes/common/VipLevelUpLayer"), 0u);
        EXPECT_EQ(layer->getResultText()->getKey(), up ? "vip_level_up_layer_result_up" : "vip_level_up_layer_result_down");
        EXPECT_THAT(screens, ElementsAre("Vip level up layer"));
        const float scale = layer->getVipIcon()->getScale();
        const float turn = layer->getRoundLight()->getRotation();
        // Both animations are sampled, run for a second and compared. The checks ask just for a
        // difference, not for a certain size or angle.
        kit.stepSeconds(1);
        EXPECT_NE(layer->getVipIcon()->getScale(), scale) << "the badge pulses";
        EXPECT_NE(layer->getRoundLight()->getRotation(), turn) << "the light turns";
        // The layer is still on show here, so the manager is dropped to give the next round an
        // empty stack.
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(VipDialogsTest, EveryLevelShowsItsBadgeAndName) {
    struct Case {
        int stars, level;
        const char* name;
    };
    // The pairs sit around the steps: 2 stars are still level 0 and 3 are level 1. Names run one
    // ahead of levels, so 17 stars give level 4, "vip4.png" and "VIP 5", but they stop at "VIP
    // 10", which levels 9 and 10 share. 500 stars stay at level 10.
    const Case cases[] = {{0, 0, "VIP 1"},   {2, 0, "VIP 1"},   {3, 1, "VIP 2"},   {7, 2, "VIP 3"},
                          {12, 3, "VIP 4"},  {17, 4, "VIP 5"},  {22, 5, "VIP 6"},  {27, 6, "VIP 7"},
                          {32, 7, "VIP 8"},  {37, 8, "VIP 9"},  {42, 9, "VIP 10"}, {47, 10, "VIP 10"},
                          {500, 10, "VIP 10"}};
    stage::RefPtr<VipLevelUpLayer> layer = VipLevelUpLayer::openNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        kx::set<data::VipStars>(c.stars);
        // One layer serves every case without being shown, so it must read the stars again here.
        layer->updateView();
        const std::string frame = "vip" + std::to_string(c.level) + ".png";
        EXPECT_EQ(layer->getBadgeFrame(), frame);
        // A correct name is not enough: the frame must also be loaded, or there would be no
        // picture to show.
        EXPECT_NE(stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr);
        EXPECT_EQ(layer->getVipName()->getString(), c.name);
    }
}

TEST_F(VipDialogsTest, LeavingTheAnnouncementOpensTheHomeSceneOnce) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        // A blank scene gives each round a starting point that is not the home scene; later just
        // its address is compared.
        stage::Scene* start = stage::Scene::create();
        stage::Director::getInstance()->replaceScene(start);
        kit.step(2);
        played.clear();
        stage::RefPtr<VipLevelUpLayer> layer = VipLevelUpLayer::openNode();
        layer->setIsLevelUp(true)->show(Dialog::TopLevel);
        kit.step(2);
        if (byBackKey) {
            kit.pressBack();
        } else {
            const stage::Node* button = layer->getChildByName("continue");
            ASSERT_NE(button, nullptr);
            // A node's position is given in its parent's coordinates, so the parent does the
            // conversion to the window point to tap.
            kit.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        }
        // A second request while the first is under way; it must not start another home scene.
        layer->onBackButtonPressed();
        kit.step(2);
        const stage::Scene* fade = stage::Director::getInstance()->getRunningScene();
        EXPECT_NE(fade, start);
        // Had the second request replaced the scene again, another object would be running after
        // these frames.
        kit.step(2);
        EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), fade) << "one home scene";
        // The extra half second carries the run past the end of the fade, so the running scene is
        // now the home scene itself.
        kit.stepSeconds(HomeScene::FadeDuration + 0.5f);
        const stage::Scene* home = stage::Director::getInstance()->getRunningScene();
        EXPECT_EQ(std::count_if(home->getChildren().begin(), home->getChildren().end(),
                                [](const stage::Node* child) { return dynamic_cast<const HomeScene*>(child) != nullptr; }),
                  1);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick, SoundEffect::ButtonClick));
    }
}

// vip-info-vi.png, vip-info-en.png, vip-level-up-vi.png (a level reached), vip-level-down-en.png
// (a level lost) and vip-badges.png (levels 0 to 10 from the left) in the test's folder of the
// build tree.
TEST(VipPictures, BothDialogsInBothLanguagesAndEveryBadge) {
    DialogPictures pictures;
    if (!pictures.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    pictures.store.put(DataId::VipStars, "17");
    VipInfoDialog* info = VipInfoDialog::openNode();
    ASSERT_NE(info, nullptr);
    info->showWithEmptyClose();
    // The dialog stays open while the language changes, so these pictures also show that its texts
    // follow the switch.
    for (const auto& [language, suffix] : PictureLanguages) {
        DialogPictures::setLanguage(language);
        EXPECT_TRUE(pictures.save(std::string("vip-info-") + suffix + ".png"));
    }
    info->hide();
    pictures.kit().step(2);
    for (const auto& [language, suffix] : PictureLanguages) {
        DialogPictures::setLanguage(language);
        // Tying the direction to the language covers both languages and both directions with two
        // pictures.
        const bool up = language == Language::Vietnamese;
        VipLevelUpLayer* layer = VipLevelUpLayer::openNode();
        ASSERT_NE(layer, nullptr);
        layer->setIsLevelUp(up)->show(Dialog::TopLevel);
        EXPECT_TRUE(pictures.save(std::string(up ? "vip-level-up-" : "vip-level-down-") + suffix + ".png"));
        layer->hide();
        pictures.kit().step(2);
    }
    for (int level = 0; level <= 10; ++level) {
        stage::Sprite* badge = stage::Sprite::createWithSpriteFrameName(VipLevelUpLayer::badgeFrameName(level));
        ASSERT_NE(badge, nullptr);
        // Badges stand 43 apart: level 0 at x = 24 and level 10 at x = 454, so the row fits a
        // window 480 wide.
        badge->setPosition(24 + 43 * level, 160);
        pictures.stage().scene()->addChild(badge);
    }
    EXPECT_TRUE(pictures.save("vip-badges.png"));
}

} // namespace
} // namespace dravlon
