#pragma once

#include "platform/purchase/VirtualGood.h"

namespace stage::purchase {

// A good that is used up: every purchase adds one.
class SingleUseVG : public VirtualGood {
 public:
  static SingleUseVG* create(String* name, String* description, String* itemId, PurchaseType* purchaseType);

 private:
  using VirtualGood::VirtualGood;
};

}  // namespace stage::purchase
