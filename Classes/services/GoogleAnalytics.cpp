/*
 * Sends reports to one tracker, which is configured once in the constructor and enabled again
 * before each report. Game starts and ends are ordinary events under fixed categories and go
 * through trackEvent, where the value is cut to an int. The plug-in is loaded on construction and
 * unloaded on destruction.
 */
#include "Classes/services/GoogleAnalytics.h"

#include <climits>
#include <cmath>

#include "Classes/services/ServiceSettings.h"
#include "plugins/QuillfenPluginManager.h"

namespace dravlon {

namespace {

using quillfen::plugin::AnalyticsPluginType;
using quillfen::plugin::QuillfenPluginManager;

// Truncated towards zero; values beyond the range of int (and NaN) would be
// undefined behaviour, so they are held at its ends (NaN as 0).
int truncatedEventValue(float value) {
    // Tested first, because NaN compares false with everything and would pass both range checks to
    // reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // As a float INT_MAX rounds up to 2147483648, which no longer fits an int, so equality must be
    // caught here too.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace

GoogleAnalytics::GoogleAnalytics()
    : plugin_(QuillfenPluginManager::getInstance()->loadAnalyticsPlugin(AnalyticsPluginType::Google)) {
    plugin_.configureTracker(ServiceSettings::analyticsTrackerId);
    plugin_.setLogLevel(quillfen::plugin::analytics::GALogLevel::None);
}

GoogleAnalytics::~GoogleAnalytics() {
    QuillfenPluginManager::getInstance()->unloadAnalyticsPlugin(AnalyticsPluginType::Google);
}

void GoogleAnalytics::trackScreen(const std::string& screenName) const {
    plugin_.enableTracker(ServiceSettings::analyticsTrackerId);
    plugin_.trackScreen(screenName);
}

void GoogleAnalytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 float value) const {
    plugin_.enableTracker(ServiceSettings::analyticsTrackerId);
    plugin_.trackEvent(category, action, label, truncatedEventValue(value));
}

// Purchases are not sent by this back-end.
void GoogleAnalytics::trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const {}

void GoogleAnalytics::trackGameStart(const std::string& action, const std::string& label) const {
    trackEvent("game_start", action, label, 0.0f);
}

void GoogleAnalytics::trackGameEnd(const std::string& action, const std::string& label, int value) const {
    // The value passes through float on its way back to int; whole numbers up to 16777216 survive
    // this exactly.
    trackEvent("game_end", action, label, static_cast<float>(value));
}

} // namespace dravlon
