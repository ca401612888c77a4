#pragma once

#include <string>

#include "platform/plugin/PlatformHost.h"

namespace host {

// The desktop's answers to the plug-in layer's platform protocol: versions and other
// applications from the host's Java half over the message bridge, one pixel per dp, and
// finishing the activity as a log line (the program ends with the director).
class DesktopPlatformHost : public stage::plugin::PlatformHost {
public:
    float getDipScale() override;
    std::string getVersionCode() override;
    std::string getVersionName() override;
    void finishActivity() override;
    bool isApplicationInstalled(const std::string& packageId) override;
    void openApplication(const std::string& packageId) override;
};

} // namespace host
