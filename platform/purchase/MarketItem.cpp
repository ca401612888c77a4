/*
 * Creates autoreleased market items from a product id and a declared price, and later overwrites
 * their market fields as one set.
 */
#include "platform/purchase/MarketItem.h"

namespace stage::purchase {

MarketItem* MarketItem::create(const std::string& productId, double price) {
  auto* item = new MarketItem(productId, price);
  item->autorelease();
  return item;
}

// Leaves the declared price untouched. An empty price text makes hasMarketDetails() false even
// when the other fields are filled.
void MarketItem::setMarketDetails(const std::string& priceAndCurrency, const std::string& title,
                                  const std::string& description, const std::string& currencyCode,
                                  long long priceMicros) {
  marketPriceAndCurrency_ = priceAndCurrency;
  marketTitle_ = title;
  marketDescription_ = description;
  marketCurrencyCode_ = currencyCode;
  marketPriceMicros_ = priceMicros;
}

}  // namespace stage::purchase
