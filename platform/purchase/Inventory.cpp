/*
 * Turns gives and takes into stored balance changes and balance-changed events. Both go through
 * change, which resolves a pack to the item it contains, and then changeBalance, which clamps,
 * stores and posts. Unknown items fail with the error before any balance is touched.
 */
#include "platform/purchase/Inventory.h"

#include <algorithm>

#include "platform/purchase/KitStorage.h"
#include "platform/purchase/LifetimeVG.h"
#include "platform/purchase/PurchaseWithVirtualItem.h"
#include "platform/purchase/SingleUsePackVG.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/StoreInfo.h"
#include "platform/purchase/VirtualCurrency.h"
#include "platform/purchase/VirtualCurrencyPack.h"

namespace stage::purchase {

int Inventory::getBalance(const std::string& itemId, Error* error) const {
  if (!info_.getItemByItemId(itemId, error)) return 0;
  return storage_.getBalance(itemId);
}

bool Inventory::give(const std::string& itemId, int amount, Error* error) {
  if (amount < 0) return Error::report(error, Error::InvalidArgument, "a negative amount cannot be given");
  return change(itemId, amount, error);
}

bool Inventory::take(const std::string& itemId, int amount, Error* error) {
  if (amount < 0) return Error::report(error, Error::InvalidArgument, "a negative amount cannot be taken");
  // Negating cannot overflow, since negative amounts were refused above.
  return change(itemId, -amount, error);
}

bool Inventory::change(const std::string& itemId, int delta, Error* error) {
  VirtualItem* item = info_.getItemByItemId(itemId, error);
  if (!item) return false;
  if (const auto* pack = dynamic_cast<const VirtualCurrencyPack*>(item)) {
    // Taking works on packs too: taking 2 packs of 100 passes -200 for the currency.
    return changeBalance(pack->getCurrencyItemId(), delta * pack->getCurrencyAmount(), false, error);
  }
  if (const auto* goods = dynamic_cast<const SingleUsePackVG*>(item)) {
    return changeBalance(goods->getGoodItemId(), delta * goods->getGoodAmount(), false, error);
  }
  return changeBalance(itemId, delta, dynamic_cast<const LifetimeVG*>(item) != nullptr, error);
}

bool Inventory::changeBalance(const std::string& itemId, int delta, bool lifetime, Error* error) {
  VirtualItem* item = info_.getItemByItemId(itemId, error);
  if (!item) return false;
  const int before = storage_.getBalance(itemId);
  // Taking more than is held succeeds and empties the balance: with 3 held, taking 5 stores 0 and
  // posts a change of -3.
  int after = std::max(0, before + delta);
  if (lifetime) after = std::min(after, 1);
  // Stored before the event is posted, so a listener that asks for the balance reads the new one.
  storage_.setBalance(itemId, after);
  if (dynamic_cast<VirtualCurrency*>(item))
    StoreEvents::postCurrencyBalanceChanged(item, after, after - before);
  else
    StoreEvents::postGoodBalanceChanged(item, after, after - before);
  return true;
}

bool Inventory::canAfford(const std::string& itemId, Error* error) const {
  auto* purchasable = info_.getPurchasableItem(itemId, error);
  if (!purchasable) return false;
  // Any other purchase type gives null here and counts as affordable.
  const auto* price = dynamic_cast<const PurchaseWithVirtualItem*>(purchasable->getPurchaseType());
  if (!price) return true;
  return storage_.getBalance(price->getTargetItemId()) >= price->getAmount();
}

// An empty id is refused before it reaches storage, where it would otherwise count as one shared
// order.
bool Inventory::claimOrder(const std::string& orderId) { return !orderId.empty() && storage_.claim(orderId); }

bool Inventory::isOrderClaimed(const std::string& orderId) const { return storage_.isClaimed(orderId); }

}  // namespace stage::purchase
