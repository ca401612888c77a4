#include "platform/plugin/PluginManager.h"

#include <iostream>
#include <utility>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/AnalyticsGoogle.h"

namespace stage::plugin {

namespace {

std::unique_ptr<PluginManager>& instanceSlot() {
    static std::unique_ptr<PluginManager> instance;
    return instance;
}

} // namespace

PluginManager* PluginManager::getInstance() {
    std::unique_ptr<PluginManager>& instance = instanceSlot();
    if (!instance) {
        instance.reset(new PluginManager());
    }
    return instance.get();
}

void PluginManager::end() {
    instanceSlot().reset();
}

PluginManager::PluginManager() {
    registerDesktopPlugins();
}

PluginManager::~PluginManager() = default;

std::shared_ptr<PluginProtocol> PluginManager::loadPlugin(const std::string& name) {
    if (const auto loaded = loaded_.find(name); loaded != loaded_.end()) {
        return loaded->second;
    }
    const auto creator = creators_.find(name);
    if (creator == creators_.end()) {
        std::cerr << "plugin manager: no plug-in named \"" << name << "\"\n";
        return nullptr;
    }
    std::shared_ptr<PluginProtocol> plugin = creator->second();
    if (plugin) {
        loaded_[name] = plugin;
    }
    return plugin;
}

void PluginManager::unloadPlugin(const std::string& name) {
    loaded_.erase(name);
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
