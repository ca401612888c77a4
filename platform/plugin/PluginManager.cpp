/*
 * Creates plug-ins on demand from registered creators and counts the loads of each one. The
 * constructor fills the creator table with the desktop plug-ins, so they can be loaded by name as
 * soon as the manager exists. The first load runs the creator, later ones share the same object,
 * and the last matching unload drops the manager's reference.
 */
#include "platform/plugin/PluginManager.h"

#include <utility>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/AnalyticsGoogle.h"
#include "platform/plugin/PluginSettings.h"
#include "platform/plugin/ProtocolPlatform.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/View.h"

namespace stage::plugin {

namespace {

// A plain pointer, never destroyed at exit: holders destroyed at exit still
// unload their plug-ins through it.
PluginManager*& instanceSlot() {
    static PluginManager* instance = nullptr;
    return instance;
}

} // namespace

PluginManager* PluginManager::getInstance() {
    PluginManager*& instance = instanceSlot();
    if (!instance) {
        instance = new PluginManager();
    }
    return instance;
}

void PluginManager::end() {
    // The slot is emptied before the delete, so a plug-in destructor that calls getInstance does
    // not receive the manager being destroyed.
    delete std::exchange(instanceSlot(), nullptr);
}

PluginManager::PluginManager() {
    registerDesktopPlugins();
}

PluginManager::~PluginManager() = default;

std::shared_ptr<PluginProtocol> PluginManager::loadPlugin(const std::string& name) {
    if (const auto loaded = loaded_.find(name); loaded != loaded_.end()) {
        // Each load adds one to the count: after two loads, the first unload leaves 1 and the
        // plug-in stays.
        ++loaded->second.loads;
        return loaded->second.plugin;
    }
    const auto creator = creators_.find(name);
    if (creator == creators_.end()) {
        stage::Log::write(stage::Log::Error, PluginProtocol::LogTag, "no plug-in named \"" + name + "\"");
        return nullptr;
    }
    std::shared_ptr<PluginProtocol> plugin = creator->second();
    // A creator may return null; nothing is recorded then, and the next load runs the creator
    // again.
    if (plugin) {
        loaded_[name] = Loaded{plugin, 1};
    }
    return plugin;
}

void PluginManager::unloadPlugin(const std::string& name) {
    const auto loaded = loaded_.find(name);
    if (loaded != loaded_.end() && --loaded->second.loads == 0) {
        // Holding the plug-in in a local lets the map entry go first, so a destructor that runs at
        // the end of this block already finds the name not loaded.
        const std::shared_ptr<PluginProtocol> plugin = std::move(loaded->second.plugin);
        loaded_.erase(loaded);
    }
}

bool PluginManager::isLoaded(const std::string& name) const {
    return loaded_.contains(name);
}

void PluginManager::registerPlugin(const std::string& name, Creator creator) {
    creators_[name] = std::move(creator);
}

// The desktop plug-ins measure the engine's window at the platform's density and write into its writable directory.
void PluginManager::registerDesktopPlugins() {
    registerPlugin(AdsAdmob::kName, [] {
        AdsAdmobSettings settings;
        settings.pixelsPerDp = ProtocolPlatform().getDipScale();
        // The size is looked up whenever the function is called, while the density above is read
        // once per load. Without a view it is a default ScreenSize.
        settings.screenSizeInPixels = [] {
            const View* view = Director::getInstance()->getView();
            return view == nullptr ? AdsAdmobSettings::ScreenSize{}
                                   : AdsAdmobSettings::ScreenSize{static_cast<int>(view->getFrameSize().width),
                                                                  static_cast<int>(view->getFrameSize().height)};
        };
        return std::make_shared<AdsAdmob>(settings);
    });
    registerPlugin(AnalyticsGoogle::kName, [] {
        AnalyticsGoogleSettings settings;
        settings.logFilePath = FileUtils::getInstance()->getWritablePath() + PluginSettings::analyticsLogFileName;
        settings.endpoint = PluginSettings::analyticsEndpoint;
        settings.post = AnalyticsGoogleSettings::engineHttpPost();
        return std::make_shared<AnalyticsGoogle>(settings);
    });
}

} // namespace stage::plugin
