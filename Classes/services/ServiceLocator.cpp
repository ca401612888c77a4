/*
 * Keeps one owning slot per kind of service and hands out plain pointers that stay valid only
 * until the slot is replaced or reset. Ads, analytics and config fill an empty slot on request,
 * while audio and message return null.
 */
#include "Classes/services/ServiceLocator.h"

#include <utility>

#include "Classes/services/AdsBuilder.h"
#include "Classes/services/ConfigFactory.h"
#include "Classes/services/MultiAnalytics.h"

namespace dravlon {

// The slot is a local static, created on first use and so independent of the initialization order
// of other files. It is returned by reference so that callers can replace its content.
std::unique_ptr<AdsInterface>& ServiceLocator::ads() {
    static std::unique_ptr<AdsInterface> slot;
    return slot;
}

std::unique_ptr<MultiAnalytics>& ServiceLocator::analytics() {
    static std::unique_ptr<MultiAnalytics> slot;
    return slot;
}

std::unique_ptr<AudioInterface>& ServiceLocator::audio() {
    static std::unique_ptr<AudioInterface> slot;
    return slot;
}

std::unique_ptr<MessageInterface>& ServiceLocator::message() {
    static std::unique_ptr<MessageInterface> slot;
    return slot;
}

std::unique_ptr<ConfigInterface>& ServiceLocator::config() {
    static std::unique_ptr<ConfigInterface> slot;
    return slot;
}

// The new service already exists when the old one is destroyed, so their lifetimes overlap.
// Registering null empties the slot, and the next getAds fills it with NullAds.
void ServiceLocator::registerAds(std::unique_ptr<AdsInterface> service) {
    ads() = std::move(service);
}

AdsInterface* ServiceLocator::getAds() {
    if (!ads()) {
        ads() = AdsBuilder(AdsBuilder::Type::Null).build();
    }
    return ads().get();
}

void ServiceLocator::deregisterAds() {
    ads().reset();
}

void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> service) {
    // Called for its side effect of filling the slot. Unlike the other services, analytics are
    // added to those already registered, not put in their place.
    getAnalytics();
    analytics()->addAnalytics(std::move(service));
}

AnalyticsInterface* ServiceLocator::getAnalytics() {
    if (!analytics()) {
        analytics() = std::make_unique<MultiAnalytics>();
    }
    return analytics().get();
}

void ServiceLocator::deregisterAnalytics() {
    analytics().reset();
}

void ServiceLocator::registerAudio(std::unique_ptr<AudioInterface> service) {
    audio() = std::move(service);
}

// No audio factory type makes a stand-in, so an empty slot stays empty.
AudioInterface* ServiceLocator::getAudio() {
    return audio().get();
}

void ServiceLocator::deregisterAudio() {
    audio().reset();
}

void ServiceLocator::registerConfig(std::unique_ptr<ConfigInterface> service) {
    config() = std::move(service);
}

ConfigInterface* ServiceLocator::getConfig() {
    if (!config()) {
        // Type 0 makes a NullConfig, so the result is not null.
        config() = ConfigFactory::create(0);
    }
    return config().get();
}

void ServiceLocator::deregisterConfig() {
    config().reset();
}

void ServiceLocator::registerMessage(std::unique_ptr<MessageInterface> service) {
    message() = std::move(service);
}

MessageInterface* ServiceLocator::getMessage() {
    return message().get();
}

void ServiceLocator::deregisterMessage() {
    message().reset();
}

} // namespace dravlon
