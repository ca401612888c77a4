#pragma once

#include <memory>

#include "Classes/services/AdsInterface.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ConfigInterface.h"
#include "Classes/services/MessageInterface.h"

namespace dravlon {

class MultiAnalytics;

// Where code finds the process-wide services; it owns them for the whole run.
// Callers keep no pointer beyond the call.
class ServiceLocator {
public:
    static void registerAds(std::unique_ptr<AdsInterface> ads);
    // Never null: without a registered service, a NullAds is made and kept.
    static AdsInterface* getAds();
    static void deregisterAds();

    // Adds a back-end to the composite; nothing is replaced.
    static void registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
    // The composite of every registered back-end; never null.
    static AnalyticsInterface* getAnalytics();
    // Destroys the composite and its back-ends; the next getAnalytics makes an empty one.
    static void deregisterAnalytics();

    static void registerAudio(std::unique_ptr<AudioInterface> audio);
    // Null until the start-up registered the audio service.
    static AudioInterface* getAudio();
    static void deregisterAudio();

    static void registerConfig(std::unique_ptr<ConfigInterface> config);
    // Never null: without a registered configuration, a NullConfig is made and kept.
    static ConfigInterface* getConfig();
    static void deregisterConfig();

    static void registerMessage(std::unique_ptr<MessageInterface> message);
    // Null when none is registered.
    static MessageInterface* getMessage();
    static void deregisterMessage();

private:
    static std::unique_ptr<AdsInterface>& ads();
    static std::unique_ptr<MultiAnalytics>& analytics();
    static std::unique_ptr<AudioInterface>& audio();
    static std::unique_ptr<MessageInterface>& message();
    static std::unique_ptr<ConfigInterface>& config();
};

} // namespace dravlon
