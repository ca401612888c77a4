/*
 * Declares the reporting contract shared by the single back-ends and by MultiAnalytics, which lets
 * several of them stand behind one pointer.
 */
#pragma once

#include <string>

namespace dravlon {

// Reports of screens, button events, purchases and matches.
class AnalyticsInterface {
public:
    // Virtual because owners hold and delete the services through pointers to this base.
    virtual ~AnalyticsInterface() = default;

    // The reports are const, so an implementation whose reporting changes a member has to declare
    // that member mutable.
    virtual void trackScreen(const std::string& screenName) const = 0;
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                            float value) const = 0;
    virtual void trackEcommerce(const std::string& first, const std::string& second, const std::string& third,
                                float value, bool flag) const = 0;
    virtual void trackGameStart(const std::string& action, const std::string& label) const = 0;
    virtual void trackGameEnd(const std::string& action, const std::string& label, int value) const = 0;
};

} // namespace dravlon
