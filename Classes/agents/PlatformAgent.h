#pragma once

#include <memory>
#include <string>

#include "platform/plugin/ProtocolPlatform.h"

namespace dravlon {

// Answers the app's questions about its platform (density, installed version, other apps) and
// quits the app.
class PlatformAgent {
public:
    static PlatformAgent& getInstance();

    float getDipScale() const;
    std::string getVersionCode() const;
    std::string getVersionName() const;
    // Finishes the platform's activity, then ends the director.
    void exitApplication();
    bool isAppInstalled(const std::string& packageId) const;
    void openApplication(const std::string& packageId) const;

private:
    PlatformAgent();

    std::unique_ptr<stage::plugin::ProtocolPlatform> platform_;
};

} // namespace dravlon
