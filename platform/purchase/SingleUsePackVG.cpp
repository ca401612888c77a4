/*
 * Creates an autoreleased pack, reading a null good id as empty text and a null amount as 0, and
 * passes the remaining arguments on unchanged.
 */
#include "platform/purchase/SingleUsePackVG.h"

namespace stage::purchase {

SingleUsePackVG* SingleUsePackVG::create(String* goodItemId, Integer* goodAmount, String* name, String* description,
                                         String* itemId, PurchaseType* purchaseType) {
  auto* pack = new SingleUsePackVG(goodItemId ? goodItemId->getString() : std::string(),
                                   goodAmount ? goodAmount->getValue() : 0, name, description, itemId, purchaseType);
  pack->autorelease();
  return pack;
}

}  // namespace stage::purchase
