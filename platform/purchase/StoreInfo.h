#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/purchase/Error.h"
#include "platform/stage/RefPtr.h"

namespace stage::purchase {

class MarketItem;
class PurchasableVirtualItem;
class StoreAssets;
class VirtualItem;

// The catalogue of the store: every item of the assets by item id, the market products by
// product id.
class StoreInfo {
 public:
  // Replaces the catalogue with the items of `assets`.
  void setAssets(StoreAssets& assets);
  bool isEmpty() const { return items_.empty(); }

  // Null, with ItemNotFound, when no item has this id.
  VirtualItem* getItemByItemId(const std::string& itemId, Error* error) const;
  // Null, with ItemNotFound or NotPurchasable, unless the item is one that the store sells.
  PurchasableVirtualItem* getPurchasableItem(const std::string& itemId, Error* error) const;
  PurchasableVirtualItem* getPurchasableItemWithProductId(const std::string& productId) const;
  // The market items in catalogue order.
  std::vector<MarketItem*> getMarketItems() const;

 private:
  void add(VirtualItem* item);

  std::unordered_map<std::string, RefPtr<VirtualItem>> items_;
  std::vector<std::string> order_;
};

}  // namespace stage::purchase
