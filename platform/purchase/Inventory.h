#pragma once

#include <string>

#include "platform/purchase/Error.h"

namespace stage::purchase {

class KitStorage;
class StoreInfo;

// The user's balances of currencies and goods, kept in the kit's storage. Giving a currency pack
// gives its currency, a single-use pack its good; a lifetime good's balance stays at most 1.
// Every change of a balance posts a balance-changed event.
class Inventory {
 public:
  Inventory(const StoreInfo& info, KitStorage& storage) : info_(info), storage_(storage) {}

  // 0 with the error when the item is unknown.
  int getBalance(const std::string& itemId, Error* error) const;
  bool give(const std::string& itemId, int amount, Error* error);
  bool take(const std::string& itemId, int amount, Error* error);
  // Whether the user has what a purchase with a virtual item costs; market items are always
  // affordable.
  bool canAfford(const std::string& itemId, Error* error) const;
  // True the first time an order id is claimed, false ever after (kept between runs): lets the
  // app act exactly once on a market transaction however often its event arrives.
  bool claimOrder(const std::string& orderId);
  bool isOrderClaimed(const std::string& orderId) const;

 private:
  bool change(const std::string& itemId, int delta, Error* error);
  bool changeBalance(const std::string& itemId, int delta, bool lifetime, Error* error);

  const StoreInfo& info_;
  KitStorage& storage_;
};

}  // namespace stage::purchase
