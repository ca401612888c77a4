#pragma once

#include "platform/purchase/VirtualGood.h"

namespace stage::purchase {

// A good bought once for the whole life of the app: its balance is 0 or 1.
class LifetimeVG : public VirtualGood {
 public:
  static LifetimeVG* create(String* name, String* description, String* itemId, PurchaseType* purchaseType);

 private:
  using VirtualGood::VirtualGood;
};

}  // namespace stage::purchase
