#include "Classes/agents/PlatformAgent.h"

#include "platform/stage/Director.h"

namespace dravlon {

PlatformAgent& PlatformAgent::getInstance() {
    static PlatformAgent agent;
    return agent;
}

PlatformAgent::PlatformAgent() : platform_(std::make_unique<stage::plugin::ProtocolPlatform>()) {}

float PlatformAgent::getDipScale() const { return platform_->getDipScale(); }

std::string PlatformAgent::getVersionCode() const { return platform_->getVersionCode(); }

std::string PlatformAgent::getVersionName() const { return platform_->getVersionName(); }

void PlatformAgent::exitApplication() {
    platform_->finishActivity();
    stage::Director::getInstance()->end();
}

bool PlatformAgent::isAppInstalled(const std::string& packageId) const {
    return platform_->isApplicationInstalled(packageId);
}

void PlatformAgent::openApplication(const std::string& packageId) const { platform_->openApplication(packageId); }

} // namespace dravlon
