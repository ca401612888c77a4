#pragma once

#include <string>

#include "platform/purchase/PurchaseType.h"
#include "platform/stage/Integer.h"
#include "platform/stage/String.h"

namespace stage::purchase {

// Paid with an amount of another item of the inventory (a currency or a good).
class PurchaseWithVirtualItem : public PurchaseType {
 public:
  static PurchaseWithVirtualItem* create(String* itemId, Integer* amount);

  const std::string& getTargetItemId() const { return itemId_; }
  int getAmount() const { return amount_; }

 private:
  PurchaseWithVirtualItem(std::string itemId, int amount) : itemId_(std::move(itemId)), amount_(amount) {}
  std::string itemId_;
  int amount_;
};

}  // namespace stage::purchase
