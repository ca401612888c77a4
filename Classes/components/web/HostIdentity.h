#pragma once

#include <string>

namespace dravlon {

// What the app learns about itself and the device from the host side. Each answer is the empty
// text when the host cannot give it.
class HostIdentity {
public:
    virtual ~HostIdentity() = default;

    virtual std::string getBundleId() = 0;
    virtual std::string getBuildCode() = 0;
    virtual std::string getUDID() = 0;
    virtual std::string getDeviceName() = 0;
    // The version name of the installed app.
    virtual std::string getVersionName() = 0;
    // The system's two-letter language code.
    virtual std::string getLanguageCode() = 0;
};

} // namespace dravlon
