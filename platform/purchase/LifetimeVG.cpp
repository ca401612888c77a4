/*
 * Allocates a lifetime good and autoreleases it, so a caller that keeps it must hold its own
 * reference.
 */
#include "platform/purchase/LifetimeVG.h"

namespace stage::purchase {

LifetimeVG* LifetimeVG::create(String* name, String* description, String* itemId, PurchaseType* purchaseType) {
  auto* good = new LifetimeVG(name, description, itemId, purchaseType);
  good->autorelease();
  return good;
}

}  // namespace stage::purchase
