/*
 * Keeps the purchase type of a sellable item and derives the item's market product from it.
 */
#include "platform/purchase/PurchasableVirtualItem.h"

#include "platform/purchase/PurchaseWithMarket.h"

namespace stage::purchase {

PurchasableVirtualItem::PurchasableVirtualItem(String* name, String* description, String* itemId,
                                               PurchaseType* purchaseType)
    : VirtualItem(name, description, itemId), purchaseType_(purchaseType) {}

PurchasableVirtualItem::~PurchasableVirtualItem() = default;

MarketItem* PurchasableVirtualItem::getMarketItem() const {
  // The cast gives null for another kind of purchase type and also for a null one, so both cases
  // end as "no market item".
  const auto* market = dynamic_cast<const PurchaseWithMarket*>(purchaseType_.get());
  return market ? market->getMarketItem() : nullptr;
}

}  // namespace stage::purchase
