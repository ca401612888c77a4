/*
 * Passes the plug-in's name on to the base class unchanged.
 */
#include "platform/plugin/ProtocolAnalytics.h"

#include <utility>

namespace stage::plugin {

ProtocolAnalytics::ProtocolAnalytics(std::string pluginName) : PluginProtocol(std::move(pluginName)) {}

} // namespace stage::plugin
