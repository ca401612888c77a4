#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/plugin/ProtocolAnalytics.h"
#include "plugins/GALogLevel.h"

namespace quillfen::plugin::analytics {

// Typed operations over the analytics plug-in, which it holds: tracker
// set-up, dispatch settings and hits built with HitBuilders. Once the plug-in
// is unloaded, every operation does nothing.
class GoogleProtocolAnalytics {
public:
    using Hit = std::map<std::string, std::string>;

    explicit GoogleProtocolAnalytics(std::shared_ptr<stage::plugin::ProtocolAnalytics> plugin);

    bool isPluginLoaded() const;

    void configureTracker(const std::string& trackerId);
    void createTracker(const std::string& trackerId);
    void enableTracker(const std::string& trackerId);
    void setLogLevel(GALogLevel level);
    void dispatchHits();
    void dispatchPeriodically(int seconds);
    void stopPeriodicalDispatch();
    void setDryRun(bool dryRun);
    void enableAdvertisingTracking(bool enabled);
    void setParameter(const std::string& name, const std::string& value);
    void sendHit(const Hit& hit);

    void setScreenName(const std::string& screenName);
    void trackScreen(const std::string& screenName);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    void trackTiming(const std::string& category, int value, const std::string& variable, const std::string& label);
    void trackSocial(const std::string& network, const std::string& action, const std::string& target);
    void trackException(const std::string& description, bool fatal);
    void trackEcommerceTransactions(const std::string& id, const std::string& name, const std::string& category,
                                    float price);

    // Hands fixed hits to the plug-in so that it can compare them with its own.
    void doTests();
    void testTrackScreenView();
    void testTrackEvent();
    void testTrackTiming();
    void testTrackException();
    void testTrackSocial();
    void testCustomDimensionAndMetric();
    void testEcommerceImpression();
    void testEcommerceAction();

private:
    void call(const std::string& method, const stage::plugin::PluginParams& params = {});
    void callWithHit(const std::string& method, const Hit& hit);

    std::weak_ptr<stage::plugin::ProtocolAnalytics> plugin_;
};

} // namespace quillfen::plugin::analytics
