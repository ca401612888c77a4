#pragma once

#include <string>
#include <vector>

#include "platform/plugin/PlatformHost.h"
#include "platform/plugin/ProtocolPlatform.h"

// A platform whose answers the test sets; installed while it lives.
class FakePlatformHost : public stage::plugin::PlatformHost {
public:
    float getDipScale() override { return dipScale; }
    std::string getVersionCode() override { return versionCode; }
    std::string getVersionName() override { return versionName; }
    void finishActivity() override { calls.push_back("finish"); }
    bool isApplicationInstalled(const std::string& packageId) override { return packageId == installed; }
    void openApplication(const std::string& packageId) override { calls.push_back("open " + packageId); }

    float dipScale = 1;
    std::string versionCode = "1";
    std::string versionName = "1.0";
    std::string installed;
    std::vector<std::string> calls;
};

// Installs a fake platform for the scope; the agents keep asking it until the scope ends.
class InstalledPlatform {
public:
    InstalledPlatform() : host(std::make_shared<FakePlatformHost>()) { stage::plugin::ProtocolPlatform::setHost(host); }
    ~InstalledPlatform() { stage::plugin::ProtocolPlatform::setHost(nullptr); }
    InstalledPlatform(const InstalledPlatform&) = delete;
    InstalledPlatform& operator=(const InstalledPlatform&) = delete;

    std::shared_ptr<FakePlatformHost> host;
};
