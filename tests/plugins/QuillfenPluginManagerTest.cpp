/*
 * Checks the plug-in names behind the type enums and the lifetime of plug-ins loaded through the
 * manager. The manager is a singleton shared by the tests, so the fixture ends it after each one.
 */
#include "plugins/QuillfenPluginManager.h"

#include <gtest/gtest.h>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/AnalyticsGoogle.h"

namespace quillfen::plugin {
namespace {

class QuillfenPluginManagerTest : public ::testing::Test {
protected:
    void TearDown() override { QuillfenPluginManager::end(); }
};

TEST_F(QuillfenPluginManagerTest, NamesTheRegisteredPlugins) {
    QuillfenPluginManager::getInstance();
    using M = QuillfenPluginManager;
    EXPECT_EQ(M::getPluginName(AdsPluginType::Admob), "AdsAdmob");
    EXPECT_EQ(M::getPluginName(AdsPluginType::Unity), "AdsUnity");
    // A type without a registered name yields an empty optional, not an empty text.
    EXPECT_EQ(M::getPluginName(static_cast<AdsPluginType>(7)), std::nullopt);
    EXPECT_EQ(M::getPluginName(AnalyticsPluginType::Google), "AnalyticsGoogle");
    EXPECT_EQ(M::getPluginName(UserPluginType::GooglePlus), "UserGooglePlus");
    EXPECT_EQ(M::getPluginName(BaaSPluginType::Parse), "BaaSParse");
    EXPECT_EQ(M::getPluginName(static_cast<IAPPluginType>(0)), std::nullopt);
}

TEST_F(QuillfenPluginManagerTest, LoadsThroughTheEnginesManagerAndEndUnloadsEverything) {
    QuillfenPluginManager* manager = QuillfenPluginManager::getInstance();
    // Weak pointers watch the plug-ins without owning them, so expired() shows whether the manager
    // has let go.
    const std::weak_ptr<stage::plugin::ProtocolAds> ads = manager->loadAdsPlugin(AdsPluginType::Admob);
    const std::weak_ptr<stage::plugin::ProtocolAnalytics> analytics =
        manager->loadAnalyticsPlugin(AnalyticsPluginType::Google);
    EXPECT_NE(std::dynamic_pointer_cast<stage::plugin::AdsAdmob>(ads.lock()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<stage::plugin::AnalyticsGoogle>(analytics.lock()), nullptr);
    EXPECT_EQ(manager->loadIAPPlugin(static_cast<IAPPluginType>(0)), nullptr);
    EXPECT_EQ(manager->loadAdsPlugin(AdsPluginType::Vungle), nullptr); // registered, but not in this deployment

    // Unloading one plug-in by hand leaves the analytics plug-in for end() to release.
    manager->unloadAdsPlugin(AdsPluginType::Admob);
    EXPECT_TRUE(ads.expired());
    // TearDown calls end() again afterwards, so a second call without an instance must do no harm.
    QuillfenPluginManager::end();
    EXPECT_TRUE(analytics.expired());
}

} // namespace
} // namespace quillfen::plugin
