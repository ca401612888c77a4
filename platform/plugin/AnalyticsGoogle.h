#pragma once

#include <map>
#include <string>

#include "platform/plugin/AnalyticsGoogleSettings.h"
#include "platform/plugin/ProtocolAnalytics.h"

namespace stage::plugin {

// The desktop stand-in for the analytics service: each hit, with the
// parameters of the enabled tracker, is appended as one JSON line to a log
// file and, only when an endpoint is set, posted there.
class AnalyticsGoogle : public ProtocolAnalytics {
public:
    static constexpr const char* kName = "AnalyticsGoogle";
    using Hit = std::map<std::string, std::string>;

    explicit AnalyticsGoogle(AnalyticsGoogleSettings settings = {});

    const std::string& getEnabledTracker() const;
    int getLogLevel() const;

private:
    void defineTrackerMethods();
    void defineDispatchMethods();
    void defineSelfTestMethods();

    void sendHit(const Hit& hit);
    Hit withTrackerParameters(const Hit& hit) const;
    void appendToLog(const std::string& line) const;
    void postToEndpoint(const Hit& hit) const;
    std::string formBody(const Hit& hit) const;

    AnalyticsGoogleSettings settings_;
    std::map<std::string, Hit> trackers_;
    std::string enabledTracker_;
    int logLevel_ = 0;
    bool dryRun_ = false;
};

} // namespace stage::plugin
