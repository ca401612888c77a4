/*
 * Describes a purchasable item that refers to its currency by item id and carries the amount one
 * pack holds. The id is plain text and is not checked here against the catalogue.
 */
#pragma once

#include <string>

#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/stage/Integer.h"

namespace stage::purchase {

// A fixed amount of a currency, sold as one item.
class VirtualCurrencyPack : public PurchasableVirtualItem {
 public:
  static VirtualCurrencyPack* create(String* name, String* description, String* itemId, Integer* currencyAmount,
                                     String* currencyItemId, PurchaseType* purchaseType);

  int getCurrencyAmount() const { return currencyAmount_; }
  const std::string& getCurrencyItemId() const { return currencyItemId_; }

 private:
  // Private, so packs are made through create, which has already replaced a null amount or
  // currency id.
  VirtualCurrencyPack(String* name, String* description, String* itemId, int currencyAmount,
                      std::string currencyItemId, PurchaseType* purchaseType)
      : PurchasableVirtualItem(name, description, itemId, purchaseType),
        currencyAmount_(currencyAmount),
        currencyItemId_(std::move(currencyItemId)) {}

  int currencyAmount_;
  std::string currencyItemId_;
};

}  // namespace stage::purchase
