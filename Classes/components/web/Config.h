#pragma once

#include <memory>
#include <string>

#include "Classes/components/web/AppVersion.h"
#include "Classes/components/web/HostIdentity.h"
#include "Classes/components/web/ResourcesPackage.h"
#include "platform/stage/Size.h"

namespace dravlon {

// The app's own identity and what the web service last answered.
class Config {
public:
    static Config* getInstance();

    // What the start-up sets the screen up with: the design resolution in points, the
    // resource-size setting (0 would choose by the screen) and the package it gives.
    static const stage::Size& getDesignResolution();
    static int getScreenSize();
    static ResourcesPackage getResourcesPackage();

    const std::string& getPartner() const { return partner_; }
    const std::string& getVersionCode() const { return versionCode_; }
    AppVersion getAppVersion() const { return appVersion_; }
    int getApiStatusCode() const { return statusCode_; }
    const std::string& getApiMessage() const { return message_; }
    const std::string& getApiUrl() const { return url_; }

    std::string getBundleId();
    std::string getBuildCode();
    std::string getUDID();
    std::string getDeviceName();
    std::string getVersionName();
    std::string getLanguageCode();
    // Tests answer for the host.
    void setHostIdentity(std::unique_ptr<HostIdentity> identity);

    // Reads a verify reply; a text that is not a JSON object with "Code" changes nothing.
    void onUpdate(const std::string& text);

    // True once a reply has been handled and "ws_config_done" sent, so that a scene that
    // starts listening later still sees that the configuration is there.
    bool isConfigDone() const { return configDone_; }
    void setConfigDone() { configDone_ = true; }

    bool isAppEventReady(int id);
    bool isAppPromoteReady(int id);
    bool isDebugModeEnabled() const { return false; }

private:
    Config();

    std::string partner_;
    std::string versionCode_;
    AppVersion appVersion_;
    int statusCode_ = 0;
    std::string message_;
    std::string url_;
    std::unique_ptr<HostIdentity> identity_;
    bool configDone_ = false;
};

} // namespace dravlon
