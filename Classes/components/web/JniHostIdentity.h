#pragma once

#include "Classes/components/web/HostIdentity.h"

namespace dravlon {

// The host's answers: static methods of the app's activity class through the native interface,
// the version name through the message bridge and the language from the application.
class JniHostIdentity : public HostIdentity {
public:
    std::string getBundleId() override;
    std::string getBuildCode() override;
    std::string getUDID() override;
    std::string getDeviceName() override;
    std::string getVersionName() override;
    std::string getLanguageCode() override;
};

} // namespace dravlon
