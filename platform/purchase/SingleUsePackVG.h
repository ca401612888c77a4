/*
 * Describes a pack as a good of its own that names the good it contains by item id and states how
 * many one pack holds.
 */
#pragma once

#include <string>

#include "platform/purchase/VirtualGood.h"
#include "platform/stage/Integer.h"

namespace stage::purchase {

// A fixed amount of a single-use good, sold as one item.
class SingleUsePackVG : public VirtualGood {
 public:
  static SingleUsePackVG* create(String* goodItemId, Integer* goodAmount, String* name, String* description,
                                 String* itemId, PurchaseType* purchaseType);

  const std::string& getGoodItemId() const { return goodItemId_; }
  int getGoodAmount() const { return goodAmount_; }

 private:
  SingleUsePackVG(std::string goodItemId, int goodAmount, String* name, String* description, String* itemId,
                  PurchaseType* purchaseType)
      : VirtualGood(name, description, itemId, purchaseType), goodItemId_(std::move(goodItemId)), goodAmount_(goodAmount) {}

  // Just the id is held, not the good, so users of the pack have to look the good up.
  std::string goodItemId_;
  // Units of the good in one pack, not a number of packs.
  int goodAmount_;
};

}  // namespace stage::purchase
