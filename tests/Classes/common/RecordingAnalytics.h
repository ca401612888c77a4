#pragma once

#include <string>
#include <vector>

#include "Classes/services/AnalyticsInterface.h"

namespace dravlon {

// Stands in for the analytics service and keeps the screens reported, in order, and, when given
// a list for them, the events as "category/action/label/value".
class RecordingAnalytics : public AnalyticsInterface {
public:
    explicit RecordingAnalytics(std::vector<std::string>& screens, std::vector<std::string>* events = nullptr)
        : screens_(screens), events_(events) {}

    void trackScreen(const std::string& screenName) const override { screens_.push_back(screenName); }
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    float value) const override {
        if (events_ != nullptr) {
            events_->push_back(category + "/" + action + "/" + label + "/" + std::to_string(static_cast<int>(value)));
        }
    }
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const override {}
    void trackGameStart(const std::string&, const std::string&) const override {}
    void trackGameEnd(const std::string&, const std::string&, int) const override {}

private:
    std::vector<std::string>& screens_;
    std::vector<std::string>* events_;
};

}  // namespace dravlon
