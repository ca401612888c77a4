/*
 * Builds an autoreleased price in another item, reading a null item id as empty text and a null
 * amount as 0.
 */
#include "platform/purchase/PurchaseWithVirtualItem.h"

namespace stage::purchase {

PurchaseWithVirtualItem* PurchaseWithVirtualItem::create(String* itemId, Integer* amount) {
  auto* type = new PurchaseWithVirtualItem(itemId ? itemId->getString() : std::string(), amount ? amount->getValue() : 0);
  type->autorelease();
  return type;
}

}  // namespace stage::purchase
