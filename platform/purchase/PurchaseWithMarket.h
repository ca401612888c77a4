#pragma once

#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchaseType.h"
#include "platform/stage/Double.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"

namespace stage::purchase {

// Paid with real money through the app store, as the market item of a product id.
class PurchaseWithMarket : public PurchaseType {
 public:
  static PurchaseWithMarket* create(String* productId, Double* price);

  MarketItem* getMarketItem() const { return marketItem_.get(); }

 private:
  explicit PurchaseWithMarket(MarketItem* marketItem) : marketItem_(marketItem) {}
  RefPtr<MarketItem> marketItem_;
};

}  // namespace stage::purchase
