/*
 * Discards every report; the parameters are unnamed because none is read. AnalyticsFactory returns
 * it for types other than 0, so its callers need no null check.
 */
#include "Classes/services/NullAnalytics.h"

namespace dravlon {

void NullAnalytics::trackScreen(const std::string&) const {}

void NullAnalytics::trackEvent(const std::string&, const std::string&, const std::string&, float) const {}

void NullAnalytics::trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const {}

void NullAnalytics::trackGameStart(const std::string&, const std::string&) const {}

void NullAnalytics::trackGameEnd(const std::string&, const std::string&, int) const {}

} // namespace dravlon
