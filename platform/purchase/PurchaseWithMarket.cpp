/*
 * Wraps a new market item in an autoreleased purchase type, reading a null product id as empty
 * text and a null price as 0.0.
 */
#include "platform/purchase/PurchaseWithMarket.h"

namespace stage::purchase {

PurchaseWithMarket* PurchaseWithMarket::create(String* productId, Double* price) {
  auto* type = new PurchaseWithMarket(
      MarketItem::create(productId ? productId->getString() : std::string(), price ? price->getValue() : 0.0));
  type->autorelease();
  return type;
}

}  // namespace stage::purchase
