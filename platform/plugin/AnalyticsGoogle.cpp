#include "platform/plugin/AnalyticsGoogle.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/stage/Log.h"

namespace stage::plugin {

namespace {

using Type = PluginParam::Type;

std::string percentEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            std::array<char, 4> escape{};
            std::snprintf(escape.data(), escape.size(), "%%%02X", c);
            encoded += escape.data();
        }
    }
    return encoded;
}

// Hit parameters carry a leading "&"; the wire format has none.
std::string wireName(const std::string& name) {
    return !name.empty() && name.front() == '&' ? name.substr(1) : name;
}

} // namespace

AnalyticsGoogle::AnalyticsGoogle(AnalyticsGoogleSettings settings)
    : ProtocolAnalytics(kName), settings_(std::move(settings)) {
    defineTrackerMethods();
    defineDispatchMethods();
    defineSelfTestMethods();
}

const std::string& AnalyticsGoogle::getEnabledTracker() const {
    return enabledTracker_;
}

int AnalyticsGoogle::getLogLevel() const {
    return logLevel_;
}

void AnalyticsGoogle::defineTrackerMethods() {
    defineProcedure("configureTracker", {Type::String}, [this](const PluginParams& p) {
        trackers_[p[0].getStringValue()];
        enabledTracker_ = p[0].getStringValue();
    });
    defineProcedure("createTracker", {Type::String},
                    [this](const PluginParams& p) { trackers_[p[0].getStringValue()]; });
    defineProcedure("enableTracker", {Type::String}, [this](const PluginParams& p) {
        if (trackers_.contains(p[0].getStringValue())) {
            enabledTracker_ = p[0].getStringValue();
        } else {
            stage::Log::write(stage::Log::Error, LogTag,
                              std::string(kName) + ": no tracker \"" + p[0].getStringValue() + "\"");
        }
    });
    defineProcedure("setParameter", {Type::String, Type::String}, [this](const PluginParams& p) {
        if (const auto tracker = trackers_.find(enabledTracker_); tracker != trackers_.end()) {
            tracker->second[p[0].getStringValue()] = p[1].getStringValue();
        }
    });
    defineProcedure("setLogLevel", {Type::Int}, [this](const PluginParams& p) { logLevel_ = p[0].getIntValue(); });
    defineProcedure("setDryRun", {Type::Bool}, [this](const PluginParams& p) { dryRun_ = p[0].getBoolValue(); });
    defineProcedure("enableAdvertisingTracking", {Type::Bool}, [](const PluginParams&) {});
}

// Hits leave at once, one by one, so there is never a batch to dispatch.
void AnalyticsGoogle::defineDispatchMethods() {
    defineProcedure("sendHit", {Type::StringMap}, [this](const PluginParams& p) { sendHit(p[0].getStrMapValue()); });
    defineProcedure("dispatchHits", {}, [](const PluginParams&) {});
    defineProcedure("dispatchPeriodically", {Type::Int}, [](const PluginParams&) {});
    defineProcedure("stopPeriodicalDispatch", {}, [](const PluginParams&) {});
}

void AnalyticsGoogle::defineSelfTestMethods() {
    for (const char* name : {"_testTrackScreenView", "_testTrackEvent", "_testTrackTiming", "_testTrackException",
                             "_testTrackSocial", "_testCustomDimensionAndMetric", "_testEcommerceImpression",
                             "_testEcommerceAction"}) {
        defineProcedure(name, {Type::StringMap}, [this, test = std::string(name)](const PluginParams& p) {
            appendToLog(nlohmann::json{{"test", test}, {"hit", p[0].getStrMapValue()}}.dump());
        });
    }
}

void AnalyticsGoogle::sendHit(const Hit& hit) {
    if (!trackers_.contains(enabledTracker_)) {
        stage::Log::write(stage::Log::Error, LogTag, std::string(kName) + ": a hit without an enabled tracker is dropped");
        return;
    }
    const Hit complete = withTrackerParameters(hit);
    appendToLog(nlohmann::json(complete).dump());
    if (!settings_.endpoint.empty() && !dryRun_) {
        postToEndpoint(complete);
    }
}

AnalyticsGoogle::Hit AnalyticsGoogle::withTrackerParameters(const Hit& hit) const {
    Hit complete = trackers_.at(enabledTracker_);
    for (const auto& [name, value] : hit) {
        complete[name] = value;
    }
    complete["&tid"] = enabledTracker_;
    return complete;
}

void AnalyticsGoogle::appendToLog(const std::string& line) const {
    if (settings_.logFilePath.empty()) {
        return;
    }
    std::ofstream log(settings_.logFilePath, std::ios::app);
    log << line << '\n';
    if (!log) {
        stage::Log::write(stage::Log::Error, LogTag, std::string(kName) + ": cannot append to " + settings_.logFilePath);
    }
}

void AnalyticsGoogle::postToEndpoint(const Hit& hit) const {
    if (!settings_.post) {
        stage::Log::write(stage::Log::Error, LogTag,
                          std::string(kName) + ": no HTTP client to post the hit to " + settings_.endpoint);
        return;
    }
    settings_.post(settings_.endpoint, formBody(hit));
}

std::string AnalyticsGoogle::formBody(const Hit& hit) const {
    std::string body = "v=1&cid=" + percentEncoded(settings_.clientId);
    for (const auto& [name, value] : hit) {
        body.append(1, '&').append(percentEncoded(wireName(name))).append(1, '=').append(percentEncoded(value));
    }
    return body;
}

} // namespace stage::plugin
