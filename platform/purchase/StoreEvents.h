#pragma once

#include <map>
#include <string>
#include <vector>

namespace stage {
class Dictionary;
}

namespace stage::purchase {

class MarketItem;
class VirtualItem;

// The store's events: engine custom events of these names whose user data is a Dictionary with
// the entries below. Each is dispatched on the engine thread at the start of the next frame after
// it was posted, never inside the call that caused it.
class StoreEvents {
 public:
  static constexpr const char* CurrencyBalanceChanged = "store_currency_balance_changed";
  static constexpr const char* GoodBalanceChanged = "store_good_balance_changed";
  static constexpr const char* GoodUpgrade = "store_good_upgrade";
  static constexpr const char* ItemPurchased = "store_item_purchased";
  static constexpr const char* MarketPurchaseStarted = "store_market_purchase_started";
  static constexpr const char* MarketPurchase = "store_market_purchase";
  static constexpr const char* MarketPurchaseCanceled = "store_market_purchase_canceled";
  static constexpr const char* MarketItemsRefreshStarted = "store_market_items_refresh_started";
  static constexpr const char* MarketItemsRefreshed = "store_market_items_refreshed";
  static constexpr const char* MarketItemsRefreshFailed = "store_market_items_refresh_failed";
  static constexpr const char* RestoreTransactionStarted = "store_restore_transaction_started";
  static constexpr const char* RestoreTransactionFinished = "store_restore_transaction_finished";
  static constexpr const char* UnexpectedStoreError = "store_unexpected_store_error";

  // Dictionary entries.
  static constexpr const char* Currency = "currency";           // VirtualItem
  static constexpr const char* Good = "good";                   // VirtualItem
  static constexpr const char* Upgrade = "upgrade";             // VirtualItem
  static constexpr const char* Purchasable = "purchasable";     // VirtualItem
  static constexpr const char* Balance = "balance";             // Integer
  static constexpr const char* AmountAdded = "amountAdded";     // Integer
  static constexpr const char* DeveloperPayload = "developerPayload";  // String
  static constexpr const char* ExtraInfo = "extraInfo";         // Dictionary of String
  static constexpr const char* MarketItems = "marketItems";     // Array of MarketItem
  static constexpr const char* ErrorMessage = "errorMessage";   // String
  static constexpr const char* Success = "success";             // Bool
  static constexpr const char* ErrorCode = "errorCode";         // Integer

  // Entries of a market purchase's extra information (all texts).
  static constexpr const char* OrderId = "orderId";
  static constexpr const char* Receipt = "receipt";
  static constexpr const char* Signature = "signature";
  // "true" when the kit verified the receipt against the billing key, else "false".
  static constexpr const char* Verified = "verified";
  // "true" when the purchase was delivered again by a restore.
  static constexpr const char* Restored = "restored";

  static void postCurrencyBalanceChanged(VirtualItem* currency, int balance, int amountAdded);
  static void postGoodBalanceChanged(VirtualItem* good, int balance, int amountAdded);
  static void postGoodUpgrade(VirtualItem* good, VirtualItem* upgrade);
  static void postItemPurchased(VirtualItem* purchasable, const std::string& developerPayload);
  static void postMarketPurchaseStarted(VirtualItem* purchasable);
  static void postMarketPurchase(VirtualItem* purchasable, const std::string& developerPayload,
                                 const std::map<std::string, std::string>& extraInfo);
  static void postMarketPurchaseCanceled(VirtualItem* purchasable);
  static void postMarketItemsRefreshStarted();
  static void postMarketItemsRefreshed(const std::vector<MarketItem*>& marketItems);
  static void postMarketItemsRefreshFailed(const std::string& errorMessage);
  static void postRestoreTransactionStarted();
  static void postRestoreTransactionFinished(bool success);
  static void postUnexpectedStoreError(int errorCode);

  // Dispatches `details` (retained until then) under `eventName` at the start of the next frame.
  static void post(const std::string& eventName, Dictionary* details);
};

}  // namespace stage::purchase
