/*
 * Creates currencies already autoreleased, so a caller that keeps one must hold its own reference.
 */
#include "platform/purchase/VirtualCurrency.h"

namespace stage::purchase {

VirtualCurrency* VirtualCurrency::create(String* name, String* description, String* itemId) {
  auto* currency = new VirtualCurrency(name, description, itemId);
  currency->autorelease();
  return currency;
}

}  // namespace stage::purchase
