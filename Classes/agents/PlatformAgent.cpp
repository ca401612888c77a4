/*
 * Passes questions and commands about the platform to one ProtocolPlatform object, which the
 * singleton creates and owns. Each call is wrapped in `callHost` with its own name for the log
 * and, where an answer is due, the value to give when the host cannot be asked.
 */
#include "Classes/agents/PlatformAgent.h"

#include "libraries/kx-library/core/KXHostCall.h"
#include "platform/stage/Director.h"

namespace dravlon {

PlatformAgent& PlatformAgent::getInstance() {
    static PlatformAgent agent;
    return agent;
}

PlatformAgent::PlatformAgent() : platform_(std::make_unique<stage::plugin::ProtocolPlatform>()) {}

// Every answer goes through the host side, which may not be there (a build without its virtual
// machine): the question is then logged and answered neutrally.
float PlatformAgent::getDipScale() const {
    // 1.0 is neutral as a scale: a size multiplied or divided by it stays the same.
    return kx::core::callHost("PlatformAgent::getDipScale", [this] { return platform_->getDipScale(); }, 1.0f);
}

std::string PlatformAgent::getVersionCode() const {
    return kx::core::callHost("PlatformAgent::getVersionCode", [this] { return platform_->getVersionCode(); },
                              std::string());
}

std::string PlatformAgent::getVersionName() const {
    return kx::core::callHost("PlatformAgent::getVersionName", [this] { return platform_->getVersionName(); },
                              std::string());
}

void PlatformAgent::exitApplication() {
    // A command has no answer, so no fallback value is passed.
    kx::core::callHost("PlatformAgent::exitApplication", [this] { platform_->finishActivity(); });
    stage::Director::getInstance()->end();
}

bool PlatformAgent::isAppInstalled(const std::string& packageId) const {
    // The fallback false reads the same as "not installed", so a caller cannot tell an app that is
    // absent from a host that could not be asked.
    return kx::core::callHost(
        "PlatformAgent::isAppInstalled", [this, &packageId] { return platform_->isApplicationInstalled(packageId); },
        false);
}

void PlatformAgent::openApplication(const std::string& packageId) const {
    kx::core::callHost("PlatformAgent::openApplication", [this, &packageId] { platform_->openApplication(packageId); });
}

} // namespace dravlon
