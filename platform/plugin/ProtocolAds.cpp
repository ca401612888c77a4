/*
 * Delivers ad events to one replaceable callback.
 */
#include "platform/plugin/ProtocolAds.h"

#include <utility>

namespace stage::plugin {

ProtocolAds::ProtocolAds(std::string pluginName) : PluginProtocol(std::move(pluginName)) {}

void ProtocolAds::setCallback(AdsCallback callback) {
    const std::lock_guard lock(callbackMutex_);
    callback_ = std::move(callback);
}

void ProtocolAds::reportResult(AdsResultCode code, const std::string& message) {
    // Copied under the lock but called after its release, so the callback may itself call
    // setCallback without deadlock.
    AdsCallback callback;
    {
        const std::lock_guard lock(callbackMutex_);
        callback = callback_;
    }
    if (callback) {
        callback(static_cast<int>(code), message);
    }
}

} // namespace stage::plugin
