#pragma once

#include <memory>
#include <string>

#include "platform/plugin/PlatformHost.h"

namespace stage::plugin {

// What the app asks of its platform: the screen density, the installed version, other
// applications, and finishing the activity. Every question goes to the installed host side.
class ProtocolPlatform {
public:
    // Installs the host side for every protocol object; null restores the headless default.
    // Returns the previous one.
    static std::shared_ptr<PlatformHost> setHost(std::shared_ptr<PlatformHost> host);

    // Pixels per density-independent pixel of the main screen.
    float getDipScale() const;
    std::string getVersionCode() const;
    std::string getVersionName() const;
    void finishActivity() const;
    bool isApplicationInstalled(const std::string& packageId) const;
    void openApplication(const std::string& packageId) const;
};

} // namespace stage::plugin
