/*
 * Lets callers report to a single AnalyticsInterface however many back-ends stand behind it,
 * including none.
 */
#pragma once

#include <memory>
#include <vector>

#include "Classes/services/AnalyticsInterface.h"

namespace dravlon {

// Forwards every report to each registered back-end, in order of registration.
class MultiAnalytics : public AnalyticsInterface {
public:
    // Takes ownership and ignores null. Duplicates are not detected, so two back-ends of the same
    // kind both send each report.
    void addAnalytics(std::unique_ptr<AnalyticsInterface> analytics);

    void trackScreen(const std::string& screenName) const override;
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    float value) const override;
    void trackEcommerce(const std::string& first, const std::string& second, const std::string& third, float value,
                        bool flag) const override;
    void trackGameStart(const std::string& action, const std::string& label) const override;
    void trackGameEnd(const std::string& action, const std::string& label, int value) const override;

private:
    // Holds no null entries. Back-ends cannot be removed singly; they are destroyed together with
    // this object.
    std::vector<std::unique_ptr<AnalyticsInterface>> backEnds_;
};

} // namespace dravlon
