#pragma once

#include <map>
#include <string>

#include "Classes/components/web/AppEvent.h"

namespace dravlon {

// The version part of the web service's reply, with its events and promotions.
class AppVersion {
public:
    std::string versionCode;
    bool mustUpdate = false;
    std::string updateUrl;
    std::map<int, AppEvent> events;
    std::map<int, AppEvent> promotions;
};

} // namespace dravlon
