/*
 * Forwards platform questions to one host object shared by the whole process. ProtocolPlatform
 * objects hold no state, so a temporary one works as well as a kept one, and a host installed
 * through setHost answers the next call on any of them. Until then a headless host gives fixed
 * answers.
 */
#include "platform/plugin/ProtocolPlatform.h"

#include "platform/plugin/PluginProtocol.h"
#include "platform/stage/Log.h"

namespace stage::plugin {
namespace {

class HeadlessPlatformHost : public PlatformHost {
public:
    float getDipScale() override { return 1.0f; }
    std::string getVersionCode() override { return ""; }
    std::string getVersionName() override { return ""; }
    void finishActivity() override { Log::write(Log::Info, PluginProtocol::LogTag, "platform: finish activity"); }
    bool isApplicationInstalled(const std::string&) override { return false; }
    void openApplication(const std::string& packageId) override {
        Log::write(Log::Info, PluginProtocol::LogTag, "platform: no application " + packageId + " to open");
    }
};

// Created on first use, so it is available even during static initialization. setHost keeps it
// non-null, which is why the forwarding methods need no check.
std::shared_ptr<PlatformHost>& installedHost() {
    static std::shared_ptr<PlatformHost> host = std::make_shared<HeadlessPlatformHost>();
    return host;
}

} // namespace

std::shared_ptr<PlatformHost> ProtocolPlatform::setHost(std::shared_ptr<PlatformHost> host) {
    if (host == nullptr) {
        host = std::make_shared<HeadlessPlatformHost>();
    }
    // After the swap, host holds the previous one, which the caller can pass back later to restore
    // it.
    installedHost().swap(host);
    return host;
}

float ProtocolPlatform::getDipScale() const { return installedHost()->getDipScale(); }

std::string ProtocolPlatform::getVersionCode() const { return installedHost()->getVersionCode(); }

std::string ProtocolPlatform::getVersionName() const { return installedHost()->getVersionName(); }

void ProtocolPlatform::finishActivity() const { installedHost()->finishActivity(); }

bool ProtocolPlatform::isApplicationInstalled(const std::string& packageId) const {
    return installedHost()->isApplicationInstalled(packageId);
}

void ProtocolPlatform::openApplication(const std::string& packageId) const {
    installedHost()->openApplication(packageId);
}

} // namespace stage::plugin
