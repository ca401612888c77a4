/*
 * Takes one shop row's purchase from the press to the store's answer. buy arms the listener and
 * starts the delay, the store's events raise and lower the indicator, and the outcome ends in
 * onCompleted_ or in fail.
 */
#include "Classes/interfaces/shop-scene/MarketPurchase.h"

#include <unordered_map>
#include <utility>

#include "Classes/iap/IAPManager.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "Classes/interfaces/shop-scene/ShopHelpers.h"
#include "libraries/kx-library/KXSequence.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/stage/Node.h"

namespace dravlon {

namespace {

// Only the exact text "true" counts; a missing entry or "True" is unverified.
bool isVerified(const std::unordered_map<std::string, std::string>& extraInfo) {
    const auto found = extraInfo.find(stage::purchase::StoreEvents::Verified);
    return found != extraInfo.end() && found->second == "true";
}

} // namespace

MarketPurchase::MarketPurchase()
    : listener_(std::make_unique<store::StoreEventListener>()), indicator_(std::make_unique<PendingIndicator>()) {}

MarketPurchase::~MarketPurchase() = default;

void MarketPurchase::buy(stage::Node* row, const std::string& itemId, Completed onCompleted) {
    if (indicator_->isShown()) {
        return;
    }
    onCompleted_ = std::move(onCompleted);
    // Another kind of item is still bought below, but no new callbacks are set for it.
    if (IAPManager::getInstance()->isPurchasedWithMarket(itemId)) {
        listen(itemId);
    }
    // Stops every action on the row, not just the delay. With presses at 0 and 0.05 seconds the
    // first is dropped and the purchase starts at 0.15.
    row->stopAllActions();
    row->runAction(kx::Sequence::create()->delay(Delay)->then([itemId] { IAPManager::getInstance()->buyItem(itemId); }));
}

void MarketPurchase::listen(const std::string& itemId) {
    // The kit changes the balance before it reports the purchase: the row listens until the
    // purchase itself is reported.
    listener_->clear();
    listener_->setMarketPurchaseStartedCallback([this](const std::string&) { indicator_->show(); });
    listener_->setMarketPurchaseCallback([this, itemId](const std::string& purchased, const std::string&,
                                                        const std::unordered_map<std::string, std::string>& extra) {
        // A report for another pack leaves this row listening and its indicator up.
        if (purchased != itemId) {
            return;
        }
        if (!isVerified(extra)) {
            // The purchase manager grants nothing for it.
            fail();
            return;
        }
        // Cleared before the completion runs, so a repeated report does not complete the purchase
        // twice.
        listener_->clear();
        indicator_->hide();
        if (onCompleted_) {
            onCompleted_();
        }
    });
    listener_->setMarketPurchaseCanceledCallback([this](const std::string&) { fail(); });
    listener_->setUnexpectedStoreErrorCallback([this](int) { fail(); });
}

void MarketPurchase::fail() {
    // With the listener cleared first, a cancel followed by an error shows one message.
    listener_->clear();
    indicator_->hide();
    ShopHelpers::showMessage("iap_failed_content");
}

} // namespace dravlon
