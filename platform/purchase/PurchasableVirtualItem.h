#pragma once

#include "platform/purchase/PurchaseType.h"
#include "platform/purchase/VirtualItem.h"

namespace stage::purchase {

class MarketItem;

// An item that the store sells, by its purchase type.
class PurchasableVirtualItem : public VirtualItem {
 public:
  ~PurchasableVirtualItem() override;

  PurchaseType* getPurchaseType() const { return purchaseType_.get(); }
  // The market item when the item is sold through the app store, else null.
  MarketItem* getMarketItem() const;

 protected:
  PurchasableVirtualItem(String* name, String* description, String* itemId, PurchaseType* purchaseType);

 private:
  RefPtr<PurchaseType> purchaseType_;
};

}  // namespace stage::purchase
