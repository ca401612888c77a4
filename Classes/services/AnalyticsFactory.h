#pragma once

#include <memory>

#include "Classes/services/AnalyticsInterface.h"

namespace dravlon {

class AnalyticsFactory {
public:
    // Type 0: GoogleAnalytics; any other type: NullAnalytics.
    static std::unique_ptr<AnalyticsInterface> create(int type);
};

} // namespace dravlon
