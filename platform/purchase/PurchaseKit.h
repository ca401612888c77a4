#pragma once

#include <memory>
#include <string>

#include "platform/purchase/Error.h"
#include "platform/purchase/Inventory.h"
#include "platform/purchase/KitStorage.h"
#include "platform/purchase/SandboxMarket.h"
#include "platform/purchase/StoreInfo.h"

namespace stage {
class Dictionary;
}

namespace stage::purchase {

class StoreAssets;

// The purchase kit: the store's catalogue, the inventory, purchases through the market (the
// desktop's sandbox) or with virtual items, and the store events. Engine thread only.
//
// A completed market purchase is delivered once per order id: the kit verifies its receipt
// against the billing key, gives the item to the inventory only when it verified, and always
// posts the market-purchase event with the order id and the verdict in its extra information.
class PurchaseKit {
 public:
  // The store parameter that holds the app store's billing public key.
  static constexpr const char* BillingKeyParameter = "androidPublicKey";

  static PurchaseKit* getInstance();
  // Forgets the catalogue and pending work (tests); the storage file stays.
  static void destroyInstance();

  // Opens the kit's storage, sealed with `secret`.
  void initialize(const std::string& secret);
  // Takes the catalogue of `assets` and the store parameters; false with the error when the kit
  // was not initialised or the billing key is missing.
  bool initializeStore(StoreAssets& assets, Dictionary* parameters, Error* error);
  bool isStoreReady() const { return storeReady_; }

  const StoreInfo& getStoreInfo() const { return info_; }
  Inventory& getInventory() { return inventory_; }
  SandboxMarket& getMarket() { return market_; }

  // A market item opens the market's purchase flow (its events follow); an item paid with a
  // virtual item is bought at once.
  bool buyItem(const std::string& itemId, const std::string& developerPayload, Error* error);
  void refreshMarketItems();
  void restoreTransactions();

 private:
  PurchaseKit();
  bool checkReady(Error* error) const;
  bool buyWithVirtualItem(PurchasableVirtualItem* item, const std::string& developerPayload, Error* error);
  void deliver(PurchasableVirtualItem* item, const MarketTransaction& transaction, bool restored);
  bool verifies(const MarketTransaction& transaction, const PurchasableVirtualItem& item) const;

  static std::unique_ptr<PurchaseKit>& instance();

  KitStorage storage_;
  StoreInfo info_;
  Inventory inventory_;
  SandboxMarket market_;
  std::string billingKey_;
  bool storeReady_ = false;
};

}  // namespace stage::purchase
