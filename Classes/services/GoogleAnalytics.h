#pragma once

#include "Classes/services/AnalyticsInterface.h"
#include "plugins/GoogleProtocolAnalytics.h"

namespace dravlon {

// Sends screens and events through the analytics plug-in to the tracker of the build's settings.
class GoogleAnalytics : public AnalyticsInterface {
public:
    GoogleAnalytics();
    ~GoogleAnalytics() override;
    GoogleAnalytics(const GoogleAnalytics&) = delete;
    GoogleAnalytics& operator=(const GoogleAnalytics&) = delete;

    void trackScreen(const std::string& screenName) const override;
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    float value) const override;
    void trackEcommerce(const std::string& first, const std::string& second, const std::string& third, float value,
                        bool flag) const override;
    void trackGameStart(const std::string& action, const std::string& label) const override;
    void trackGameEnd(const std::string& action, const std::string& label, int value) const override;

private:
    // Reporting changes the plug-in, not the value of this service.
    mutable quillfen::plugin::analytics::GoogleProtocolAnalytics plugin_;
};

} // namespace dravlon
