#pragma once

#include "platform/stage/Ref.h"

namespace stage::purchase {

// How a purchasable item is paid for.
class PurchaseType : public Ref {
 public:
  ~PurchaseType() override = default;

 protected:
  PurchaseType() = default;
};

}  // namespace stage::purchase
