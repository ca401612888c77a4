/*
 * Repeats each report, arguments unchanged, to the back-ends it owns. With none registered the
 * loops do nothing, so reporting is possible before any back-end has been added.
 */
#include "Classes/services/MultiAnalytics.h"

#include <utility>

namespace dravlon {

void MultiAnalytics::addAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
    // Null is dropped here, which lets the loops below dereference every entry without a check.
    if (analytics) {
        backEnds_.push_back(std::move(analytics));
    }
}

void MultiAnalytics::trackScreen(const std::string& screenName) const {
    for (const auto& backEnd : backEnds_) {
        backEnd->trackScreen(screenName);
    }
}

void MultiAnalytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                float value) const {
    for (const auto& backEnd : backEnds_) {
        backEnd->trackEvent(category, action, label, value);
    }
}

void MultiAnalytics::trackEcommerce(const std::string& first, const std::string& second, const std::string& third,
                                    float value, bool flag) const {
    for (const auto& backEnd : backEnds_) {
        backEnd->trackEcommerce(first, second, third, value, flag);
    }
}

void MultiAnalytics::trackGameStart(const std::string& action, const std::string& label) const {
    // Passed on as a game start, not as an event, so that each back-end decides how to express it;
    // GoogleAnalytics turns it into an event.
    for (const auto& backEnd : backEnds_) {
        backEnd->trackGameStart(action, label);
    }
}

void MultiAnalytics::trackGameEnd(const std::string& action, const std::string& label, int value) const {
    for (const auto& backEnd : backEnds_) {
        backEnd->trackGameEnd(action, label, value);
    }
}

} // namespace dravlon
