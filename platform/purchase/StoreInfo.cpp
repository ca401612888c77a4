/*
 * Flattens the asset lists into a hash map keyed by item id, plus a vector of the same ids in
 * insertion order. Lookups by item id go through the map, while the product id search and the
 * market item listing walk the vector, so their results follow asset order and not hash order.
 * Both containers are cleared and filled together, which is why the walks can use at() on every
 * id.
 */
#include "platform/purchase/StoreInfo.h"

#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/purchase/StoreAssets.h"
#include "platform/purchase/VirtualItem.h"
#include "platform/stage/Array.h"

namespace stage::purchase {

void StoreInfo::setAssets(StoreAssets& assets) {
  items_.clear();
  order_.clear();
  // Currencies come first, then packs, then goods; this order sets the listing and decides which
  // item keeps a duplicated id.
  for (Array* list : {assets.getCurrencies(), assets.getCurrencyPacks(), assets.getGoods()}) {
    if (!list) continue;
    for (Ref* object : list->getObjects())
      if (auto* item = dynamic_cast<VirtualItem*>(object)) add(item);
  }
}

void StoreInfo::add(VirtualItem* item) {
  const std::string id = item->getItemId();
  // The first item with an id wins: emplace leaves the map alone on a duplicate, and the id is not
  // pushed again.
  if (items_.emplace(id, item).second) order_.push_back(id);
}

VirtualItem* StoreInfo::getItemByItemId(const std::string& itemId, Error* error) const {
  const auto found = items_.find(itemId);
  if (found != items_.end()) return found->second.get();
  Error::report(error, Error::ItemNotFound, "no virtual item with the item id '" + itemId + "'");
  return nullptr;
}

PurchasableVirtualItem* StoreInfo::getPurchasableItem(const std::string& itemId, Error* error) const {
  // A failed lookup has already reported ItemNotFound, so only the wrong kind of item is reported
  // below.
  VirtualItem* item = getItemByItemId(itemId, error);
  if (!item) return nullptr;
  auto* purchasable = dynamic_cast<PurchasableVirtualItem*>(item);
  if (!purchasable) Error::report(error, Error::NotPurchasable, "the item '" + itemId + "' is not sold");
  return purchasable;
}

PurchasableVirtualItem* StoreInfo::getPurchasableItemWithProductId(const std::string& productId) const {
  for (const auto& id : order_) {
    auto* purchasable = dynamic_cast<PurchasableVirtualItem*>(items_.at(id).get());
    if (purchasable && purchasable->getMarketItem() && purchasable->getMarketItem()->getProductId() == productId)
      return purchasable;
  }
  return nullptr;
}

std::vector<MarketItem*> StoreInfo::getMarketItems() const {
  std::vector<MarketItem*> marketItems;
  for (const auto& id : order_) {
    const auto* purchasable = dynamic_cast<const PurchasableVirtualItem*>(items_.at(id).get());
    if (purchasable && purchasable->getMarketItem()) marketItems.push_back(purchasable->getMarketItem());
  }
  return marketItems;
}

}  // namespace stage::purchase
