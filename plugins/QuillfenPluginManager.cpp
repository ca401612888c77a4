/*
 * Turns a plug-in kind and value into the host-side name and asks the engine's plug-in manager to
 * load or unload it. The constructor fills one registry for each kind that has plug-ins; the load
 * and unload methods then look the name up there, so Admob of the ads kind goes to the engine as
 * "AdsAdmob". The registries are static and stay filled after end(), while the engine's manager
 * ends together with this one.
 */
#include "plugins/QuillfenPluginManager.h"

#include <utility>

namespace quillfen::plugin {

namespace {

// A plain pointer, never destroyed at exit: services that the locator destroys
// at exit still unload their plug-ins through it.
QuillfenPluginManager*& instanceSlot() {
    static QuillfenPluginManager* instance = nullptr;
    return instance;
}

} // namespace

QuillfenPluginManager* QuillfenPluginManager::getInstance() {
    QuillfenPluginManager*& instance = instanceSlot();
    // Creation waits for the first call, and a call after end() builds a fresh manager that takes
    // the engine's manager anew.
    if (!instance) {
        instance = new QuillfenPluginManager();
    }
    return instance;
}

void QuillfenPluginManager::end() {
    // The slot is emptied before the destructor runs, so it never holds a pointer to a deleted
    // manager; with no manager present this deletes null, which does nothing.
    delete std::exchange(instanceSlot(), nullptr);
}

QuillfenPluginManager::QuillfenPluginManager() : engineManager_(stage::plugin::PluginManager::getInstance()) {
    registerPlugins();
}

QuillfenPluginManager::~QuillfenPluginManager() {
    // Ending the engine's manager makes the stored pointer stale, hence the reset on the next
    // line.
    stage::plugin::PluginManager::end();
    engineManager_ = nullptr;
}

// Whole maps are assigned, so running this again for a new manager replaces the entries instead of
// adding to them. A new enumerator needs an entry here: without one its load gives null and its
// unload does nothing.
void QuillfenPluginManager::registerPlugins() {
    PluginTypes<AnalyticsPluginType>::registeredPlugins = {
        {AnalyticsPluginType::Flurry, "AnalyticsFlurry"},
        {AnalyticsPluginType::Google, "AnalyticsGoogle"},
    };
    PluginTypes<AdsPluginType>::registeredPlugins = {
        {AdsPluginType::AdColony, "AdsColony"},     {AdsPluginType::Admob, "AdsAdmob"},
        {AdsPluginType::Chartboost, "AdsChartboost"}, {AdsPluginType::Facebook, "AdsFacebook"},
        {AdsPluginType::Flurry, "AdsFlurry"},       {AdsPluginType::Vungle, "AdsVungle"},
        {AdsPluginType::Unity, "AdsUnity"},
    };
    PluginTypes<DataPluginType>::registeredPlugins = {{DataPluginType::GooglePlay, "DataGooglePlay"}};
    // The same service can appear under several kinds with a name for each: Facebook is
    // "SocialFacebook" here and "AdsFacebook" among the ads.
    PluginTypes<SocialPluginType>::registeredPlugins = {
        {SocialPluginType::Facebook, "SocialFacebook"},
        {SocialPluginType::GameCenter, "SocialGameCenter"},
        {SocialPluginType::GooglePlay, "SocialGooglePlay"},
    };
    PluginTypes<UserPluginType>::registeredPlugins = {
        {UserPluginType::Facebook, "UserFacebook"},
        {UserPluginType::GameCenter, "UserGameCenter"},
        {UserPluginType::GooglePlay, "UserGooglePlay"},
        {UserPluginType::GooglePlus, "UserGooglePlus"},
    };
    PluginTypes<BaaSPluginType>::registeredPlugins = {
        {BaaSPluginType::Baasbox, "BaaSBaasbox"},
        {BaaSPluginType::Parse, "BaaSParse"},
    };
    PluginTypes<SharePluginType>::registeredPlugins = {
        {SharePluginType::Facebook, "ShareFacebook"},
        {SharePluginType::GooglePlus, "ShareGooglePlus"},
    };
}

std::shared_ptr<stage::plugin::ProtocolAnalytics> QuillfenPluginManager::loadAnalyticsPlugin(
    AnalyticsPluginType type) {
    return load<stage::plugin::ProtocolAnalytics>(type);
}

void QuillfenPluginManager::unloadAnalyticsPlugin(AnalyticsPluginType type) {
    unload(type);
}

std::shared_ptr<stage::plugin::ProtocolAds> QuillfenPluginManager::loadAdsPlugin(AdsPluginType type) {
    return load<stage::plugin::ProtocolAds>(type);
}

void QuillfenPluginManager::unloadAdsPlugin(AdsPluginType type) {
    unload(type);
}

QuillfenPluginManager::Plugin QuillfenPluginManager::loadDataPlugin(DataPluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadDataPlugin(DataPluginType type) {
    unload(type);
}

QuillfenPluginManager::Plugin QuillfenPluginManager::loadSocialPlugin(SocialPluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadSocialPlugin(SocialPluginType type) {
    unload(type);
}

// The kind has no enumerators and no registry entries, so the lookup finds no name and the result
// is null.
QuillfenPluginManager::Plugin QuillfenPluginManager::loadIAPPlugin(IAPPluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadIAPPlugin(IAPPluginType type) {
    unload(type);
}

QuillfenPluginManager::Plugin QuillfenPluginManager::loadUserPlugin(UserPluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadUserPlugin(UserPluginType type) {
    unload(type);
}

QuillfenPluginManager::Plugin QuillfenPluginManager::loadBaaSPlugin(BaaSPluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadBaaSPlugin(BaaSPluginType type) {
    unload(type);
}

QuillfenPluginManager::Plugin QuillfenPluginManager::loadSharePlugin(SharePluginType type) {
    return load<stage::plugin::PluginProtocol>(type);
}

void QuillfenPluginManager::unloadSharePlugin(SharePluginType type) {
    unload(type);
}

} // namespace quillfen::plugin
