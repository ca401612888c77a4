#pragma once

#include <string>

namespace stage::plugin {

// The host side's answers to the platform protocol: the phone's activity, or on the desktop the
// program's host. The headless default answers a density of 1, empty versions and no other
// applications, and finishing only logs.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    virtual float getDipScale() = 0;
    virtual std::string getVersionCode() = 0;
    virtual std::string getVersionName() = 0;
    virtual void finishActivity() = 0;
    virtual bool isApplicationInstalled(const std::string& packageId) = 0;
    virtual void openApplication(const std::string& packageId) = 0;
};

} // namespace stage::plugin
