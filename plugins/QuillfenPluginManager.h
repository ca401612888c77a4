#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/plugin/PluginManager.h"
#include "platform/plugin/ProtocolAds.h"
#include "platform/plugin/ProtocolAnalytics.h"
#include "plugins/PluginTypes.h"

namespace quillfen::plugin {

// Names each supported plug-in by a kind and a number and loads it through the
// engine's plug-in manager.
class QuillfenPluginManager {
public:
    using Plugin = std::shared_ptr<stage::plugin::PluginProtocol>;

    static QuillfenPluginManager* getInstance();
    // Destroys the manager, which ends the engine's plug-in manager.
    static void end();

    virtual ~QuillfenPluginManager();
    QuillfenPluginManager(const QuillfenPluginManager&) = delete;
    QuillfenPluginManager& operator=(const QuillfenPluginManager&) = delete;

    std::shared_ptr<stage::plugin::ProtocolAnalytics> loadAnalyticsPlugin(AnalyticsPluginType type);
    void unloadAnalyticsPlugin(AnalyticsPluginType type);
    std::shared_ptr<stage::plugin::ProtocolAds> loadAdsPlugin(AdsPluginType type);
    void unloadAdsPlugin(AdsPluginType type);
    Plugin loadDataPlugin(DataPluginType type);
    void unloadDataPlugin(DataPluginType type);
    Plugin loadSocialPlugin(SocialPluginType type);
    void unloadSocialPlugin(SocialPluginType type);
    Plugin loadIAPPlugin(IAPPluginType type);
    void unloadIAPPlugin(IAPPluginType type);
    Plugin loadUserPlugin(UserPluginType type);
    void unloadUserPlugin(UserPluginType type);
    Plugin loadBaaSPlugin(BaaSPluginType type);
    void unloadBaaSPlugin(BaaSPluginType type);
    Plugin loadSharePlugin(SharePluginType type);
    void unloadSharePlugin(SharePluginType type);

    template <typename T>
    static std::optional<std::string> getPluginName(T type) {
        const auto& registry = PluginTypes<T>::registeredPlugins;
        const auto found = registry.find(type);
        return found == registry.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    QuillfenPluginManager();
    static void registerPlugins();

    // The plug-in registered for the value, viewed through the protocol of its kind (null when
    // the value has no plug-in, the engine loads none, or it is not of that protocol).
    template <typename Protocol, typename T>
    std::shared_ptr<Protocol> load(T type) {
        const std::optional<std::string> name = getPluginName(type);
        return name ? std::dynamic_pointer_cast<Protocol>(engineManager_->loadPlugin(*name)) : nullptr;
    }

    template <typename T>
    void unload(T type) {
        if (const std::optional<std::string> name = getPluginName(type)) {
            engineManager_->unloadPlugin(*name);
        }
    }

    stage::plugin::PluginManager* engineManager_;
};

} // namespace quillfen::plugin
