#pragma once

#include <string>

#include "platform/plugin/PluginProtocol.h"

namespace stage::plugin {

// Base of the analytics plug-ins; everything is called by method name.
class ProtocolAnalytics : public PluginProtocol {
protected:
    explicit ProtocolAnalytics(std::string pluginName);
};

} // namespace stage::plugin
