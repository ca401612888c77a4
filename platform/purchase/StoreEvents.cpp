/*
 * Turns store happenings into engine custom events. Each typed method packs its arguments into a
 * Dictionary under the entry names of the class and passes it to post(), which queues the dispatch
 * for the engine thread. Since listeners run later, they see items as they are at dispatch, not as
 * they were when the event was posted. Numbers, flags and texts are wrapped in engine objects,
 * because the dictionaries hold objects rather than plain values.
 */
#include "platform/purchase/StoreEvents.h"

#include "platform/purchase/MarketItem.h"
#include "platform/purchase/VirtualItem.h"
#include "platform/stage/Application.h"
#include "platform/stage/Array.h"
#include "platform/stage/Bool.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/Integer.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"

namespace stage::purchase {

namespace {

Dictionary* itemDetails(const char* entry, VirtualItem* item) {
  auto* details = Dictionary::create();
  details->setObject(item, entry);
  return details;
}

// Currencies and goods share this layout and differ only in the entry that holds the item and in
// the event name.
Dictionary* balanceDetails(const char* entry, VirtualItem* item, int balance, int amountAdded) {
  auto* details = itemDetails(entry, item);
  details->setObject(Integer::create(balance), StoreEvents::Balance);
  details->setObject(Integer::create(amountAdded), StoreEvents::AmountAdded);
  return details;
}

}  // namespace

void StoreEvents::post(const std::string& eventName, Dictionary* details) {
  // The name is captured by copy and the dictionary through a RefPtr, because both must outlive
  // this call. The reference is dropped with the queued function, so a listener that needs the
  // details for longer must retain them.
  Application::runOnEngineThread([eventName, held = RefPtr<Dictionary>(details)] {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, held.get());
  });
}

void StoreEvents::postCurrencyBalanceChanged(VirtualItem* currency, int balance, int amountAdded) {
  post(CurrencyBalanceChanged, balanceDetails(Currency, currency, balance, amountAdded));
}

void StoreEvents::postGoodBalanceChanged(VirtualItem* good, int balance, int amountAdded) {
  post(GoodBalanceChanged, balanceDetails(Good, good, balance, amountAdded));
}

void StoreEvents::postGoodUpgrade(VirtualItem* good, VirtualItem* upgrade) {
  auto* details = itemDetails(Good, good);
  details->setObject(upgrade, Upgrade);
  post(GoodUpgrade, details);
}

void StoreEvents::postItemPurchased(VirtualItem* purchasable, const std::string& developerPayload) {
  auto* details = itemDetails(Purchasable, purchasable);
  // The payload entry is set even for an empty payload, so listeners can read it without testing
  // for its presence.
  details->setObject(String::create(developerPayload), DeveloperPayload);
  post(ItemPurchased, details);
}

void StoreEvents::postMarketPurchaseStarted(VirtualItem* purchasable) {
  post(MarketPurchaseStarted, itemDetails(Purchasable, purchasable));
}

void StoreEvents::postMarketPurchase(VirtualItem* purchasable, const std::string& developerPayload,
                                     const std::map<std::string, std::string>& extraInfo) {
  auto* extra = Dictionary::create();
  // Values stay texts inside a nested dictionary, flags included: a listener compares the verified
  // entry with "true" instead of reading a Bool.
  for (const auto& [key, value] : extraInfo) extra->setObject(String::create(value), key);
  auto* details = itemDetails(Purchasable, purchasable);
  details->setObject(String::create(developerPayload), DeveloperPayload);
  details->setObject(extra, ExtraInfo);
  post(MarketPurchase, details);
}

void StoreEvents::postMarketPurchaseCanceled(VirtualItem* purchasable) {
  post(MarketPurchaseCanceled, itemDetails(Purchasable, purchasable));
}

// Sends an empty dictionary rather than null, so listeners get user data of the same type for
// every store event.
void StoreEvents::postMarketItemsRefreshStarted() { post(MarketItemsRefreshStarted, Dictionary::create()); }

void StoreEvents::postMarketItemsRefreshed(const std::vector<MarketItem*>& marketItems) {
  auto* items = Array::create();
  // Adds the market items themselves, not copies, so a listener reads prices and titles straight
  // from the catalogue's objects. An empty list still yields an array.
  for (auto* item : marketItems) items->addObject(item);
  auto* details = Dictionary::create();
  details->setObject(items, MarketItems);
  post(MarketItemsRefreshed, details);
}

// The text comes from the kit when the store is not ready, or from the sandbox settings when a
// failure is configured.
void StoreEvents::postMarketItemsRefreshFailed(const std::string& errorMessage) {
  auto* details = Dictionary::create();
  details->setObject(String::create(errorMessage), ErrorMessage);
  post(MarketItemsRefreshFailed, details);
}

void StoreEvents::postRestoreTransactionStarted() { post(RestoreTransactionStarted, Dictionary::create()); }

// The kit posts false when the store is not ready; the sandbox posts true once it has replayed its
// purchases, even if there were none.
void StoreEvents::postRestoreTransactionFinished(bool success) {
  auto* details = Dictionary::create();
  details->setObject(Bool::create(success), Success);
  post(RestoreTransactionFinished, details);
}

// Carries only the code and no item, so a listener cannot tell from this event which purchase
// failed.
void StoreEvents::postUnexpectedStoreError(int errorCode) {
  auto* details = Dictionary::create();
  details->setObject(Integer::create(errorCode), ErrorCode);
  post(UnexpectedStoreError, details);
}

}  // namespace stage::purchase
