#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchase/MarketTransaction.h"
#include "platform/purchase/SandboxSettings.h"
#include "platform/stage/RefPtr.h"

namespace stage::purchase {

class KitStorage;
class PurchasableVirtualItem;
class StoreInfo;

// The desktop's stand-in for the app store. Purchases, refreshes and restores finish after the
// settings' delay on the engine's scheduler. A completed purchase is signed with the billing key
// (an unverified one with another key) and handed to the kit; the market remembers it for a
// restore.
class SandboxMarket {
 public:
  using Completion = std::function<void(PurchasableVirtualItem* item, const MarketTransaction& transaction,
                                        bool restored)>;

  SandboxMarket(const StoreInfo& info, KitStorage& storage, Completion completion);
  ~SandboxMarket();
  SandboxMarket(const SandboxMarket&) = delete;
  SandboxMarket& operator=(const SandboxMarket&) = delete;

  void setSettings(const SandboxSettings& settings) { settings_ = settings; }
  const SandboxSettings& getSettings() const { return settings_; }
  void setBillingKey(const std::string& key) { billingKey_ = key; }

  void purchase(PurchasableVirtualItem* item, const std::string& developerPayload);
  void refreshMarketItems();
  void restoreTransactions();

 private:
  void later(std::function<void()> work);
  void finishPurchase(PurchasableVirtualItem* item, const std::string& developerPayload);
  MarketTransaction makeTransaction(const std::string& productId, const std::string& developerPayload);
  void fillMarketDetails();

  const StoreInfo& info_;
  KitStorage& storage_;
  Completion completion_;
  SandboxSettings settings_;
  std::string billingKey_;
  std::vector<std::pair<RefPtr<PurchasableVirtualItem>, MarketTransaction>> completed_;
  // Pending work checks it, so that nothing runs after the market is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  unsigned long long nextWork_ = 1;
};

}  // namespace stage::purchase
