/*
 * Allocates a single-use good and autoreleases it, so a caller that keeps it must hold its own
 * reference.
 */
#include "platform/purchase/SingleUseVG.h"

namespace stage::purchase {

SingleUseVG* SingleUseVG::create(String* name, String* description, String* itemId, PurchaseType* purchaseType) {
  auto* good = new SingleUseVG(name, description, itemId, purchaseType);
  good->autorelease();
  return good;
}

}  // namespace stage::purchase
