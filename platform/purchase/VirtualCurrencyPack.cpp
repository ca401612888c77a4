/*
 * Unboxes the amount and currency id into plain values for a new, autoreleased pack.
 */
#include "platform/purchase/VirtualCurrencyPack.h"

namespace stage::purchase {

VirtualCurrencyPack* VirtualCurrencyPack::create(String* name, String* description, String* itemId,
                                                 Integer* currencyAmount, String* currencyItemId,
                                                 PurchaseType* purchaseType) {
  // A null amount becomes 0 and a null currency id an empty string, so the getters need no null
  // check.
  auto* pack = new VirtualCurrencyPack(name, description, itemId, currencyAmount ? currencyAmount->getValue() : 0,
                                       currencyItemId ? currencyItemId->getString() : std::string(), purchaseType);
  pack->autorelease();
  return pack;
}

}  // namespace stage::purchase
