#pragma once

#include "platform/purchase/PurchasableVirtualItem.h"

namespace stage::purchase {

// A good of the inventory; the kinds differ in how a purchase changes its balance.
class VirtualGood : public PurchasableVirtualItem {
 protected:
  using PurchasableVirtualItem::PurchasableVirtualItem;
};

}  // namespace stage::purchase
