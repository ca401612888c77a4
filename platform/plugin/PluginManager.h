#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/plugin/PluginProtocol.h"

namespace stage::plugin {

// Loads plug-ins by their name and keeps each loaded one until every load of it
// is matched by an unload, or the manager ends. Holders of a loaded plug-in keep
// a weak reference: after the unload they find it gone instead of dangling.
class PluginManager {
public:
    using Creator = std::function<std::shared_ptr<PluginProtocol>()>;

    static PluginManager* getInstance();
    // Unloads every plug-in and destroys the manager; the next getInstance makes a new one.
    static void end();

    ~PluginManager();
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;

    // The plug-in of that name (the one already loaded, or a new one), or null
    // for a name that no plug-in answers to.
    std::shared_ptr<PluginProtocol> loadPlugin(const std::string& name);
    void unloadPlugin(const std::string& name);
    bool isLoaded(const std::string& name) const;

    // Replaces how the plug-in of that name is made, for its next load.
    void registerPlugin(const std::string& name, Creator creator);

private:
    PluginManager();
    void registerDesktopPlugins();

    std::map<std::string, Creator> creators_;
    struct Loaded {
        std::shared_ptr<PluginProtocol> plugin;
        int loads = 0;
    };

    std::map<std::string, Loaded> loaded_;
};

} // namespace stage::plugin
