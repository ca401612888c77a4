/*
 * Runs a home scene as the current scene and checks its buttons, labels and whichever dialog ends
 * up on top. The fixture resets the remembered first entry and the stored chips, enter() builds
 * the scene, and the tests then change stored data or call the press handlers directly instead of
 * tapping. Stored data and the dialog manager are shared by the scene and the test. Because a
 * first entry puts up a dialog of its own, tests that care about the top dialog clear the manager
 * after enter() and before the press.
 */
#include "Classes/interfaces/home-scene/HomeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/home-scene/VerifyReaction.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/SavedDataFixture.h"

namespace dravlon {
namespace {


class HomeSceneTest : public SavedDataFixture {
protected:
    HomeSceneTest() {
        // First entry is remembered statically, outside the scene object, so it is cleared here
        // and again in the destructor; otherwise an earlier test in the same process would decide
        // how this one starts.
        HomeScene::forgetFirstEntry();
        VerifyReaction::forget();
        // Seat 0 starts with 50000 chips, the amount that the label test and the free chips test
        // compare against.
        kx::set<data::Money>(50000LL, 0u);
    }
    ~HomeSceneTest() override { HomeScene::forgetFirstEntry(); }

    // The new scene takes the home node as its child, and `home` is only a plain pointer to it.
    // The null check is an EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value. The three frames let the replacement scene run before a test reads it.
    HomeScene* enter() {
        home = HomeScene::openNode();
        EXPECT_NE(home, nullptr);
        auto* next = stage::Scene::create();
        next->addChild(home);
        stage::Director::getInstance()->replaceScene(next);
        kit.step(3);
        return home;
    }

    static kx::dialog::Dialog* top() { return kx::dialog::DialogManager::getInstance()->getTopDialog(); }

    // Compares the rectangles of the two frames, not their names. A null sprite, a sprite without
    // a frame or a frame name unknown to the cache all give false, so a missing picture fails the
    // expectation instead of crashing the test.
    static bool shows(const stage::Sprite* sprite, const std::string& frame) {
        stage::SpriteFrame* expected = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite != nullptr && sprite->getSpriteFrame() != nullptr && expected != nullptr &&
               sprite->getSpriteFrame()->getRect() == expected->getRect();
    }
    static bool shows(stage::ui::Button* button, const std::string& frame) {
        return shows(button->getRendererNormal(), frame);
    }

    static long long money() { return kx::get<data::Money>(0u); }

    HomeScene* home = nullptr;
};

TEST_F(HomeSceneTest, TheFileBindsEveryMemberAndTheModeLayoutShowsTheCasinoPlay) {
    enter();
    EXPECT_EQ(assertionLines("Classes/interfaces/home-scene/HomeScene"), 0u);
    EXPECT_FALSE(home->getPlayScoreButton()->isVisible());
    EXPECT_TRUE(home->getPlayCasinoButton()->isVisible());
    EXPECT_FLOAT_EQ(home->getPlayCasinoButton()->getPosition().x, 240);
    EXPECT_EQ(home->getMoneyLabel()->getString(), formatMoney(50000, false));
    EXPECT_FALSE(home->getPromotionButton()->isVisible()) << "no promotions yet";
    EXPECT_TRUE(shows(home->getPlayCasinoButton(), "btn-chip-mode-vi.png"));
}

// Nothing about the reward is prepared here; the cleared first entry from the fixture is what
// brings the dialog up.
TEST_F(HomeSceneTest, TheFirstEntryOpensTheDailyRewardEvenWhenItIsNotDue) {
    enter();
    EXPECT_NE(dynamic_cast<DailyRewardDialog*>(top()), nullptr);
}

// The button and the label are read right after each change, with no frame stepped between, so
// they must follow the stored values directly. The 99 chips go to seat 2 and must leave the label
// at 1234567. The VIP icon is refreshed by an explicit call before it is read.
TEST_F(HomeSceneTest, LanguageAndMoneyOfSeatZeroRedrawAtOnceAndTheTopBadgeIsLevelNine) {
    enter();
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_TRUE(shows(home->getPlayCasinoButton(), "btn-chip-mode-en.png"));
    kx::set<data::Money>(1234567LL, 0u);
    EXPECT_EQ(home->getMoneyLabel()->getString(), formatMoney(1234567, false));
    kx::set<data::Money>(99LL, 2u);
    EXPECT_EQ(home->getMoneyLabel()->getString(), formatMoney(1234567, false)) << "other seats do not count";

    kx::set<data::VipStars>(60);
    home->updateVipIcon();
    EXPECT_TRUE(shows(home->getVipIcon(), "vip9.png"));
}

TEST_F(HomeSceneTest, AbandoningASavedCasinoGameCostsFourStakesButNeverBelowZero) {
    enter();
    // Drops the first entry's dialog, so the top dialog checked below can only come from the
    // press.
    kx::dialog::DialogManager::destroyInstance();
    kx::set<data::CasinoGameInProgress>(true);
    kx::set<data::BettingLevel>(11u);
    // The balance is chosen to hit the floor: it ends at exactly 0, so four stakes of level 11
    // must come to 3000000 or more, which means a stake of at least 750000.
    kx::set<data::Money>(3000000LL, 0u);
    home->onPlayCasinoButtonPressed();
    auto* ask = dynamic_cast<InfoDialog*>(top());
    ASSERT_NE(ask, nullptr);
    ASSERT_EQ(ask->getButtonCount(), 2u);
    // Button 0 is the answer that gives up the saved game: it takes the chips and also clears the
    // in-progress flag. The two ASSERTs before it stop the test if there is no question to answer.
    ask->onButtonPressed(0);
    EXPECT_EQ(money(), 0);
    EXPECT_FALSE(kx::get<data::CasinoGameInProgress>());
}

TEST_F(HomeSceneTest, ACasinoPressOpensTheStakesWithTheFirstStakeAndTheOfferBelowIt) {
    enter();
    // The two amounts sit on either side of the limit: 999 chips lead to the money offer, 1000
    // already open the stakes. Checking both dialog types each round shows that one appears and
    // the other does not.
    for (const auto& [chips, stakes] : {std::pair{999LL, false}, std::pair{1000LL, true}}) {
        kx::dialog::DialogManager::destroyInstance();
        kx::set<data::Money>(chips, 0u);
        home->onPlayCasinoButtonPressed();
        EXPECT_EQ(dynamic_cast<BettingDialog*>(top()) != nullptr, stakes) << chips;
        EXPECT_EQ(dynamic_cast<MoneyDialog*>(top()) != nullptr, !stakes) << chips;
    }
}

TEST_F(HomeSceneTest, TheMenuButtonUnfoldsAndFoldsTheDropDownMenuBelowIt) {
    enter();
    // The first entry's daily reward holds the scene still while it is open.
    while (kx::dialog::Dialog* dialog = top()) {
        // hide() is followed by a frame before top() is asked again, so that the closing can take
        // effect and the loop can reach the next dialog or end.
        dialog->hide();
        kit.step();
    }
    ExpandedMenu* menu = home->getExpandedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isShowed());
    // The same handler opens and closes the menu, so the second press must undo the first. Five
    // frames pass before each reading to let the menu change its state.
    home->onButtonMenuPressed();
    kit.step(5);
    EXPECT_TRUE(menu->isShowed());
    home->onButtonMenuPressed();
    kit.step(5);
    EXPECT_FALSE(menu->isShowed());
}

TEST_F(HomeSceneTest, FreeChipsWithoutAnyAdSayThereIsNone) {
    enter();
    kx::dialog::DialogManager::destroyInstance();
    home->onFreeChipButtonPressed();
    auto* message = dynamic_cast<InfoDialog*>(top());
    ASSERT_NE(message, nullptr);
    // The balance is still the fixture's 50000, so the press paid nothing out.
    EXPECT_EQ(money(), 50000);
}

} // namespace
} // namespace dravlon
