/*
 * Simulates an app store by queueing each request on the engine's scheduler and answering it after
 * a delay. A purchase ends as a cancel event, an error event or a signed transaction passed to the
 * completion callback. Properly signed transactions are also remembered, and a restore replays
 * them through the same callback with the restored flag set. The outcome, prices and refresh
 * failure are read when the delayed work runs, but the delay itself is read when it is queued, so
 * changing the settings in between affects only the former.
 */
#include "platform/purchase/SandboxMarket.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/purchase/Fingerprint.h"
#include "platform/purchase/KitStorage.h"
#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/StoreInfo.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scheduler.h"

namespace stage::purchase {

SandboxMarket::SandboxMarket(const StoreInfo& info, KitStorage& storage, Completion completion)
    : info_(info), storage_(storage), completion_(std::move(completion)) {}

SandboxMarket::~SandboxMarket() { *alive_ = false; }

void SandboxMarket::later(std::function<void()> work) {
  // All jobs share one scheduler target, so a counter gives each its own key: sandbox_market_1,
  // then sandbox_market_2.
  const std::string key = "sandbox_market_" + std::to_string(nextWork_++);
  Director::getInstance()->getScheduler()->schedule(
      [alive = alive_, work = std::move(work)](float) {
        // The job owns a share of the flag, so it can still read it after the market is destroyed.
        // Without this test, work would run on a dangling `this`.
        if (*alive) work();
      },
      alive_.get(), 0.0f, 0, settings_.delaySeconds, false, key);
}

void SandboxMarket::purchase(PurchasableVirtualItem* item, const std::string& developerPayload) {
  // The RefPtr keeps the item alive until the delay has passed.
  later([this, held = RefPtr<PurchasableVirtualItem>(item), developerPayload] {
    finishPurchase(held.get(), developerPayload);
  });
}

void SandboxMarket::finishPurchase(PurchasableVirtualItem* item, const std::string& developerPayload) {
  switch (settings_.outcome) {
    case SandboxSettings::Outcome::Cancel:
      StoreEvents::postMarketPurchaseCanceled(item);
      return;
    case SandboxSettings::Outcome::Fail:
      StoreEvents::postUnexpectedStoreError(settings_.failErrorCode);
      return;
    case SandboxSettings::Outcome::Complete:
    case SandboxSettings::Outcome::Unverified:
      break;
  }
  MarketTransaction transaction = makeTransaction(item->getMarketItem()->getProductId(), developerPayload);
  // Only the signature is replaced; the receipt and order id stay well formed. This transaction is
  // not remembered, so a restore does not bring it back.
  if (settings_.outcome == SandboxSettings::Outcome::Unverified)
    transaction.signature = Fingerprint::of("not-the-billing-key", transaction.receipt);
  else
    completed_.emplace_back(item, transaction);
  completion_(item, transaction, false);
}

MarketTransaction SandboxMarket::makeTransaction(const std::string& productId, const std::string& developerPayload) {
  MarketTransaction transaction;
  // The counter lives in the kit's storage beside the delivered ids. If it restarted with each
  // run, a new purchase could reuse a delivered id such as "sandbox.1" and be given nothing.
  transaction.orderId = "sandbox." + std::to_string(storage_.takeOrderNumber());
  transaction.productId = productId;
  transaction.developerPayload = developerPayload;
  transaction.receipt = nlohmann::json{{"orderId", transaction.orderId},
                                       {"productId", productId},
                                       {"developerPayload", developerPayload},
                                       {"purchaseState", 0}}
                            .dump();
  // Must come after the receipt is complete, since the fingerprint is taken over its final text.
  transaction.signature = Fingerprint::of(billingKey_, transaction.receipt);
  return transaction;
}

void SandboxMarket::refreshMarketItems() {
  StoreEvents::postMarketItemsRefreshStarted();
  later([this] {
    if (!settings_.refreshFailure.empty()) {
      StoreEvents::postMarketItemsRefreshFailed(settings_.refreshFailure);
      return;
    }
    fillMarketDetails();
    StoreEvents::postMarketItemsRefreshed(info_.getMarketItems());
  });
}

void SandboxMarket::fillMarketDetails() {
  for (MarketItem* item : info_.getMarketItems()) {
    const auto found = settings_.prices.find(item->getProductId());
    const double price = found == settings_.prices.end() ? settings_.defaultPrice : found->second;
    char text[64];
    // A price of 0.99 in USD becomes "0.99 USD" here and 990000 micros below, where rounding
    // absorbs the inexact binary product. Text beyond 63 characters is cut off.
    std::snprintf(text, sizeof text, "%.2f %s", price, settings_.currencyCode.c_str());
    auto* purchasable = info_.getPurchasableItemWithProductId(item->getProductId());
    // A product that no purchasable item uses gets an empty title and description but still gets
    // its price.
    const std::string title = purchasable ? purchasable->getName() : std::string();
    const std::string description = purchasable ? purchasable->getDescription() : std::string();
    item->setMarketDetails(text, title, description, settings_.currencyCode, std::llround(price * 1e6));
  }
}

void SandboxMarket::restoreTransactions() {
  StoreEvents::postRestoreTransactionStarted();
  later([this] {
    // Covers only purchases completed during this market object's lifetime, as the list is not
    // stored. With none, the restore still finishes as a success.
    for (const auto& [item, transaction] : completed_) completion_(item.get(), transaction, true);
    StoreEvents::postRestoreTransactionFinished(true);
  });
}

}  // namespace stage::purchase
