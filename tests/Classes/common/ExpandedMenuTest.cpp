/*
 * Drives the expanded menu with taps and frames and checks its state, sounds, links and analytics.
 * The fixture hangs the menu in a holder node and puts a touch listener beneath it, so that a test
 * can tell a touch the menu took from one it let through. Typically open() unfolds the menu and
 * clears the recorded sounds, press() taps a button by name, and the checks follow after some
 * frames. The link handler and the game services are process-wide, so the fixture clears them when
 * it ends.
 */
#include "Classes/common/ExpandedMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/agents/AgentSettings.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "platform/gameservices/GameServicesPlugin.h"
#include "platform/stage/Application.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "tests/Classes/common/DialogFixture.h"
#include "tests/Classes/common/HeadlessApplication.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The menu under a menu button at the top right of a scene, as the home scene places it; whatever
// lies beneath hears the touches that the menu lets through.
class ExpandedMenuTest : public DialogFixture {
protected:
    ExpandedMenuTest() {
        // The handler captures this, so the destructor has to take it away before links is gone.
        stage::Application::setUrlHandler([this](const std::string& url) {
            links.push_back(url);
            return true;
        });
        stage::gameservices::GameServicesPlugin::reset();
        // What a fresh save file answers for the settings.
        for (const auto& [id, value] : {std::pair{0u, "2"}, std::pair{1u, "0"}, std::pair{2u, "0"}, std::pair{3u, "1"},
                                        std::pair{4u, "1"}, std::pair{10u, "1"}, std::pair{11u, "0"}, std::pair{16u, "3"}}) {
            store.put(id, value);
        }
        beneath = stage::EventListenerTouchOneByOne::create();
        beneath->onTouchBegan = [this](stage::Touch*, stage::Event*) {
            ++touchesBeneath;
            return true;
        };
        // Comes after the menu's own listener: a touch that the open menu takes leaves
        // touchesBeneath as it was.
        scene->getEventDispatcher()->addEventListenerWithFixedPriority(beneath, 1);
        holder = stage::Node::create();
        scene->addChild(holder.get());
        menu = ExpandedMenu::createNode();
        // When createNode gives null the fixture still completes; each test asserts the menu
        // first.
        if (menu) {
            menu->setPosition(346, 300);
            holder->addChild(menu.get(), 4);
        }
        kit.step(10);
    }
    ~ExpandedMenuTest() override {
        scene->getEventDispatcher()->removeEventListener(beneath);
        stage::Application::setUrlHandler(nullptr);
        stage::gameservices::GameServicesPlugin::reset();
    }

    // The 0.2 seconds outlast the unfolding, so the menu counts as shown on return. Sounds up to
    // here are dropped, so that played holds what the test itself causes.
    void open() {
        menu->showMenu();
        kit.stepSeconds(0.2f);
        played.clear();
    }

    // A position is given in the parent's coordinates, hence the parent converts it. A name not
    // found ends this helper, not the calling test.
    void press(const std::string& button) {
        const stage::Node* node = menu->getChildByName(button);
        ASSERT_NE(node, nullptr) << button;
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.step(2);
    }

    unsigned dimLayers() const {
        unsigned count = 0;
        for (const stage::Node* child : holder->getChildren()) {
            count += dynamic_cast<const stage::LayerColor*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    HeadlessApplication application;
    // Held here because a test takes holder and menu out of the tree and puts them back.
    stage::RefPtr<stage::Node> holder;
    stage::RefPtr<ExpandedMenu> menu;
    stage::EventListenerTouchOneByOne* beneath = nullptr;
    int touchesBeneath = 0;
    std::vector<std::string> links;
};

TEST_F(ExpandedMenuTest, StartsFoldedAndClosedWithItsDimLayerBehindIt) {
    ASSERT_TRUE(menu);
    // An empty prefix matches every assertion line, so building and entering the menu must have
    // logged none.
    EXPECT_EQ(assertionLines(""), 0u);
    EXPECT_FALSE(menu->isShowed());
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0);
    ASSERT_NE(menu->getDimLayer(), nullptr);
    EXPECT_EQ(menu->getDimLayer()->getParent(), holder.get());
    // One below the menu's own order of 4.
    EXPECT_EQ(menu->getDimLayer()->getLocalZOrder(), 3);
    EXPECT_FALSE(menu->getDimLayer()->isVisible());
    EXPECT_EQ(menu->getDimLayer()->getColor(), stage::Color3B(0, 0, 0));
    EXPECT_EQ(menu->getDimLayer()->getOpacity(), 100);
    ASSERT_NE(menu->getOutsideListener(), nullptr);
    EXPECT_FALSE(menu->getOutsideListener()->isEnabled());
    kit.tap({40, 40});
    kit.step(2);
    EXPECT_EQ(touchesBeneath, 1) << "a closed menu takes no touch";
}

TEST_F(ExpandedMenuTest, ShowingUnfoldsItAndOnlyThenCountsItAsShown) {
    ASSERT_TRUE(menu);
    menu->showMenu();
    kit.step();
    EXPECT_TRUE(menu->getDimLayer()->isVisible());
    // The dim layer is visible from the first frame, while the menu counts as shown once it has
    // unfolded.
    EXPECT_FALSE(menu->isShowed());
    // Pressed outside while it opens: the click, and the opening goes on.
    menu->onButtonOutsidePressed();
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    kit.stepSeconds(0.1f);
    EXPECT_TRUE(menu->isShowed());
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1);
    EXPECT_TRUE(menu->getOutsideListener()->isEnabled());
}

TEST_F(ExpandedMenuTest, ATouchOutsideTheOpenMenuFoldsItWithOneClickAndGoesNoFurther) {
    ASSERT_TRUE(menu);
    open();
    kit.tap({40, 40});
    kit.step(2);
    // The state and the listener change right after the tap; the folding itself is given a further
    // 0.1 seconds.
    EXPECT_FALSE(menu->isShowed());
    EXPECT_FALSE(menu->getOutsideListener()->isEnabled());
    kit.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0);
    EXPECT_FALSE(menu->getDimLayer()->isVisible());
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(ExpandedMenuTest, EachButtonDoesWhatItSays) {
    ASSERT_TRUE(menu);
    // What one button does: whether it clicks, whether the menu is still open after the press, and
    // the link it opens, null for none.
    struct Case {
        const char* button;
        bool clicks;
        bool staysOpen;
        const char* link;
    };
    const Case cases[] = {
        {"achievement", false, true, nullptr},
        {"more_games", true, false, AgentSettings::moreGamesUrl},
        {"facebook", true, false, AgentSettings::socialPageUrl},
        {"rating", true, false, AgentSettings::rateStoreUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        links.clear();
        press(c.button);
        EXPECT_EQ(played.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(menu->isShowed(), c.staysOpen);
        // A link opens with a delay: nothing during the two frames of press(), then exactly one
        // within 0.2 seconds.
        EXPECT_THAT(links, IsEmpty()) << "not at once";
        kit.stepSeconds(0.2f);
        if (c.link != nullptr) {
            EXPECT_THAT(links, ElementsAre(c.link));
        } else {
            EXPECT_THAT(links, IsEmpty());
        }
        EXPECT_EQ(touchesBeneath, 0);
        // Needed after the button that leaves the menu open, so that the next open() starts from a
        // folded menu.
        menu->hideMenu();
        kit.stepSeconds(0.2f);
    }
    EXPECT_TRUE(analyticsEvents.empty());
}

TEST_F(ExpandedMenuTest, TheLeaderboardButtonReportsAndShowsTheBoardsWithTheMenuOpen) {
    ASSERT_TRUE(menu);
    open();
    press("leaderboard");
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_THAT(analyticsEvents, ElementsAre("Expand/Leaderboard button//-1"));
    EXPECT_TRUE(stage::gameservices::GameServicesPlugin::isSignedIn()) << "signed in to show the boards";
    EXPECT_TRUE(menu->isShowed());
}

TEST_F(ExpandedMenuTest, SettingsOpenAtTheTopAndFoldTheMenuWhileTheRulesOpenOverTheOpenMenu) {
    ASSERT_TRUE(menu);
    open();
    press("settings");
    kit.step(3);
    // topDialog gives null when the top dialog is of another class, so this checks the kind as
    // well.
    ASSERT_NE(topDialog<SettingsDialog>(), nullptr);
    // The scene beneath the settings waits; the menu folds once they close.
    topDialog<SettingsDialog>()->hide();
    kit.stepSeconds(0.2f);
    EXPECT_FALSE(menu->isShowed());
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0);

    open();
    press("help");
    kit.step(3);
    EXPECT_NE(topDialog<TutorialDialog>(), nullptr);
    EXPECT_TRUE(menu->isShowed());
    // Compares the first sound alone, so later ones do not matter.
    EXPECT_EQ(played.front(), SoundEffect::ButtonClick);
}

TEST_F(ExpandedMenuTest, WhileAnActionRunsATouchOutsideOnlyClicks) {
    ASSERT_TRUE(menu);
    open();
    menu->onButtonLeaderboardPressed();
    // A delay changes nothing on the menu but counts as a running action; one second covers the
    // tap and the single frame after it.
    menu->runAction(stage::DelayTime::create(1));
    played.clear();
    kit.tap({40, 40});
    kit.step();
    EXPECT_TRUE(menu->isShowed());
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

TEST_F(ExpandedMenuTest, EnteringAgainKeepsOneDimLayerAndAListenerOnlyWhileItIsThere) {
    ASSERT_TRUE(menu);
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        // Leaving must take away both the listener and the dim layer; a layer left behind would
        // make two of them after the next entry.
        menu->removeFromParent();
        EXPECT_EQ(menu->getOutsideListener(), nullptr);
        EXPECT_EQ(dimLayers(), 0u);
        holder->addChild(menu.get(), 4);
        kit.step(10);
        EXPECT_EQ(dimLayers(), 1u);
    }
    // The parent leaving with the menu keeps the one layer there.
    holder->removeFromParent();
    scene->addChild(holder.get());
    kit.step(10);
    EXPECT_EQ(dimLayers(), 1u);
    open();
    kit.tap({40, 40});
    kit.stepSeconds(0.2f);
    EXPECT_FALSE(menu->isShowed());
    // Exactly one click: a listener left over from an earlier entry would add a second.
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(touchesBeneath, 0);
}

} // namespace
} // namespace dravlon
