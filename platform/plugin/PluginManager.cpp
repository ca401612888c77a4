#include "platform/plugin/PluginManager.h"

#include <iostream>
#include <utility>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/AnalyticsGoogle.h"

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
    delete std::exchange(instanceSlot(), nullptr);
}

PluginManager::PluginManager() {
    registerDesktopPlugins();
}

PluginManager::~PluginManager() = default;

std::shared_ptr<PluginProtocol> PluginManager::loadPlugin(const std::string& name) {
    if (const auto loaded = loaded_.find(name); loaded != loaded_.end()) {
        ++loaded->second.loads;
        return loaded->second.plugin;
    }
    const auto creator = creators_.find(name);
    if (creator == creators_.end()) {
        std::cerr << "plugin manager: no plug-in named \"" << name << "\"\n";
        return nullptr;
    }
    std::shared_ptr<PluginProtocol> plugin = creator->second();
    if (plugin) {
        loaded_[name] = Loaded{plugin, 1};
    }
    return plugin;
}

void PluginManager::unloadPlugin(const std::string& name) {
    const auto loaded = loaded_.find(name);
    if (loaded != loaded_.end() && --loaded->second.loads == 0) {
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

void PluginManager::registerDesktopPlugins() {
    registerPlugin(AdsAdmob::kName, [] { return std::make_shared<AdsAdmob>(); });
    registerPlugin(AnalyticsGoogle::kName, [] { return std::make_shared<AnalyticsGoogle>(); });
}

} // namespace stage::plugin
