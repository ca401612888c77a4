/*
 * Picks the analytics back-end from a number and hands it to the caller as owner; the result is
 * never null.
 */
#include "Classes/services/AnalyticsFactory.h"

#include "Classes/services/GoogleAnalytics.h"
#include "Classes/services/NullAnalytics.h"

namespace dravlon {

std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(int type) {
    if (type == 0) {
        return std::make_unique<GoogleAnalytics>();
    }
    return std::make_unique<NullAnalytics>();
}

} // namespace dravlon
