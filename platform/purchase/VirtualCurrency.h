#pragma once

#include "platform/purchase/VirtualItem.h"

namespace stage::purchase {

// A currency of the game's own, such as chips; never sold by itself.
class VirtualCurrency : public VirtualItem {
 public:
  static VirtualCurrency* create(String* name, String* description, String* itemId);

 private:
  using VirtualItem::VirtualItem;
};

}  // namespace stage::purchase
