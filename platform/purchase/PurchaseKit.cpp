/*
 * Ties the catalogue, the inventory, the storage and the sandbox market into one purchase flow.
 * The order of calls matters: initialize() opens the storage, initializeStore() then takes the
 * billing key and catalogue, and purchases, refreshes and restores are refused before that. An
 * item priced in another item is settled inside buyItem(), while a market item only starts there
 * and comes back later through deliver(). That callback also serves restores, and the order ids
 * marked in the storage keep a repeated transaction from adding to the balance twice.
 */
#include "platform/purchase/PurchaseKit.h"

#include <nlohmann/json.hpp>

#include "platform/purchase/Fingerprint.h"
#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/purchase/PurchaseWithVirtualItem.h"
#include "platform/purchase/StoreAssets.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Log.h"
#include "platform/stage/String.h"

namespace stage::purchase {

namespace {

constexpr const char* LogTag = "stage_purchase";

}  // namespace

std::unique_ptr<PurchaseKit>& PurchaseKit::instance() {
  static std::unique_ptr<PurchaseKit> kit;
  return kit;
}

PurchaseKit* PurchaseKit::getInstance() {
  auto& kit = instance();
  // Built on first use. After destroyInstance() the next call makes a fresh kit, which has to go
  // through initialize() and initializeStore() again.
  if (!kit) kit.reset(new PurchaseKit());
  return kit.get();
}

void PurchaseKit::destroyInstance() { instance().reset(); }

// The market keeps references to info_ and storage_, so both must stay declared before market_ in
// the class: members are built in that order and destroyed in reverse.
PurchaseKit::PurchaseKit()
    : inventory_(info_, storage_),
      market_(info_, storage_, [this](PurchasableVirtualItem* item, const MarketTransaction& transaction,
                                      bool restored) { deliver(item, transaction, restored); }) {}

void PurchaseKit::initialize(const std::string& secret) { storage_.open(secret); }

bool PurchaseKit::initializeStore(StoreAssets& assets, Dictionary* parameters, Error* error) {
  if (!storage_.isOpen()) return Error::report(error, Error::NotInitialized, "the purchase kit is not initialised");
  // Null parameters, an absent entry and an entry that is not a String all end as a null key and
  // give the same error.
  auto* key = parameters ? dynamic_cast<String*>(parameters->objectForKey(BillingKeyParameter)) : nullptr;
  if (!key || key->getString().empty())
    return Error::report(error, Error::InvalidArgument, "the store parameters have no billing key");
  billingKey_ = key->getString();
  // The market signs receipts with the same key that verifies() checks them against; if the two
  // differed, no purchase would verify.
  market_.setBillingKey(billingKey_);
  // Reached only after all checks, so a refused call leaves an earlier catalogue and the ready
  // flag as they were.
  info_.setAssets(assets);
  storeReady_ = true;
  return true;
}

bool PurchaseKit::checkReady(Error* error) const {
  return storeReady_ || Error::report(error, Error::NotInitialized, "the store is not initialised");
}

bool PurchaseKit::buyItem(const std::string& itemId, const std::string& developerPayload, Error* error) {
  if (!checkReady(error)) return false;
  PurchasableVirtualItem* item = info_.getPurchasableItem(itemId, error);
  if (!item) return false;
  // True has two meanings here: an item paid with a virtual item is already bought, while a market
  // purchase has only been started and may still be cancelled or fail.
  if (!item->getMarketItem()) return buyWithVirtualItem(item, developerPayload, error);
  StoreEvents::postMarketPurchaseStarted(item);
  market_.purchase(item, developerPayload);
  return true;
}

bool PurchaseKit::buyWithVirtualItem(PurchasableVirtualItem* item, const std::string& developerPayload,
                                     Error* error) {
  const auto* price = dynamic_cast<const PurchaseWithVirtualItem*>(item->getPurchaseType());
  if (!price) return Error::report(error, Error::NotPurchasable, "the item '" + item->getItemId() + "' has no price");
  if (!inventory_.canAfford(item->getItemId(), error))
    return Error::report(error, Error::InsufficientFunds, "not enough '" + price->getTargetItemId() + "'");
  // The price is taken before the item is given, so a failed take ends the purchase with nothing
  // handed out.
  if (!inventory_.take(price->getTargetItemId(), price->getAmount(), error)) return false;
  inventory_.give(item->getItemId(), 1, error);
  StoreEvents::postItemPurchased(item, developerPayload);
  return true;
}

bool PurchaseKit::verifies(const MarketTransaction& transaction, const PurchasableVirtualItem& item) const {
  // The signature covers the exact receipt text, so the receipt must reach this point byte for
  // byte; parsing and dumping it again could change the fingerprint.
  if (billingKey_.empty() || Fingerprint::of(billingKey_, transaction.receipt) != transaction.signature) return false;
  // With exceptions turned off, malformed text parses to a discarded value, which is_object()
  // rejects below. The order id and product must then match, which ties the receipt to this
  // transaction and this item.
  const auto receipt = nlohmann::json::parse(transaction.receipt, nullptr, false);
  return receipt.is_object() && receipt.value("orderId", "") == transaction.orderId &&
         receipt.value("productId", "") == item.getMarketItem()->getProductId();
}

// An order id is marked only after its receipt verified, so a rejected transaction does not use it
// up. For example, "sandbox.7" adds one item on its first delivery; when a restore brings it
// again, markDelivered() returns false, the balance stays, and only the market-purchase event is
// posted.
void PurchaseKit::deliver(PurchasableVirtualItem* item, const MarketTransaction& transaction, bool restored) {
  const bool verified = verifies(transaction, *item);
  if (!verified) {
    Log::write(Log::Warn, LogTag, "a market purchase whose receipt does not verify: nothing is given");
  } else if (storage_.markDelivered(transaction.orderId)) {
    inventory_.give(item->getItemId(), 1, nullptr);
    StoreEvents::postItemPurchased(item, transaction.developerPayload);
  }
  StoreEvents::postMarketPurchase(item, transaction.developerPayload,
                                  {{StoreEvents::OrderId, transaction.orderId},
                                   {StoreEvents::Receipt, transaction.receipt},
                                   {StoreEvents::Signature, transaction.signature},
                                   {StoreEvents::Verified, verified ? "true" : "false"},
                                   {StoreEvents::Restored, restored ? "true" : "false"}});
}

void PurchaseKit::refreshMarketItems() {
  if (!storeReady_) {
    // A refresh refused here posts the failure without a preceding started event, so listeners
    // must not count on seeing the two in pairs.
    StoreEvents::postMarketItemsRefreshFailed("the store is not initialised");
    return;
  }
  market_.refreshMarketItems();
}

void PurchaseKit::restoreTransactions() {
  if (!storeReady_) {
    StoreEvents::postRestoreTransactionFinished(false);
    return;
  }
  market_.restoreTransactions();
}

}  // namespace stage::purchase
