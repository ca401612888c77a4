#pragma once

#include <cstdint>
#include <string>

namespace dravlon {

// The values of one verify request, as they are before encoding.
struct VerifyQuery {
    std::string partner;
    std::string bundleId;
    std::string store;
    std::string versionCode;
    std::string buildVersion;
    std::string buildCode;
    std::string deviceId;
    std::string dname;  // always empty: the device name travels in a header
    std::string language;
    std::int64_t tick = 0;
};

} // namespace dravlon
