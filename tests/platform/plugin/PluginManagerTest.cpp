/*
 * Checks how PluginManager creates, shares and frees plug-ins by name. Loads are counted, so a
 * plug-in is freed only after as many unloads as loads, or when the manager ends. Weak pointers
 * let the tests see that moment without keeping the plug-in alive themselves. The manager is a
 * singleton, so the fixture ends it after each test.
 */
#include "platform/plugin/PluginManager.h"

#include <gtest/gtest.h>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/AnalyticsGoogle.h"

namespace stage::plugin {
namespace {

class PluginManagerTest : public testing::Test {
protected:
    void TearDown() override { PluginManager::end(); }
};

TEST_F(PluginManagerTest, LoadsTheDesktopPluginsByNameOnce) {
    PluginManager* manager = PluginManager::getInstance();
    const std::shared_ptr<PluginProtocol> ads = manager->loadPlugin("AdsAdmob");
    ASSERT_NE(std::dynamic_pointer_cast<AdsAdmob>(ads), nullptr);
    EXPECT_EQ(manager->loadPlugin("AdsAdmob"), ads); // the loaded one
    EXPECT_NE(std::dynamic_pointer_cast<AnalyticsGoogle>(manager->loadPlugin("AnalyticsGoogle")), nullptr);
    // A name without a plug-in, including the empty one, gives a null pointer that callers must
    // check.
    EXPECT_EQ(manager->loadPlugin("AdsVungle"), nullptr);
    EXPECT_EQ(manager->loadPlugin(""), nullptr);
}

TEST_F(PluginManagerTest, APluginStaysUntilEachLoadIsUnloaded) {
    PluginManager* manager = PluginManager::getInstance();
    const std::weak_ptr<PluginProtocol> ads = manager->loadPlugin("AdsAdmob");
    // The second load raises the count to 2, so the first unload leaves 1 and the second frees the
    // object.
    manager->loadPlugin("AdsAdmob");
    manager->unloadPlugin("AdsAdmob");
    EXPECT_FALSE(ads.expired());
    manager->unloadPlugin("AdsAdmob");
    EXPECT_TRUE(ads.expired());
    manager->unloadPlugin("AdsAdmob"); // one unload too many changes nothing
    EXPECT_FALSE(manager->isLoaded("AdsAdmob"));
}

TEST_F(PluginManagerTest, UnloadAndEndFreeThePlugins) {
    std::weak_ptr<PluginProtocol> ads = PluginManager::getInstance()->loadPlugin("AdsAdmob");
    std::weak_ptr<PluginProtocol> analytics = PluginManager::getInstance()->loadPlugin("AnalyticsGoogle");
    PluginManager::getInstance()->unloadPlugin("AdsAdmob");
    EXPECT_TRUE(ads.expired());
    EXPECT_FALSE(analytics.expired());
    PluginManager::end();
    EXPECT_TRUE(analytics.expired());
}

TEST_F(PluginManagerTest, ARegisteredCreatorMakesTheNextLoad) {
    AdsAdmobSettings settings;
    settings.pixelsPerDp = 3.0f;
    // Takes the place of the built-in creator for this name. The settings are captured by copy,
    // and 10 dp at 3 pixels each gives the 30 below.
    PluginManager::getInstance()->registerPlugin("AdsAdmob", [settings] { return std::make_shared<AdsAdmob>(settings); });
    const auto ads = PluginManager::getInstance()->loadPlugin("AdsAdmob");
    EXPECT_EQ(ads->callIntFuncWithParam("getSizeInPixels", {PluginParam(10)}), 30);
}

} // namespace
} // namespace stage::plugin
