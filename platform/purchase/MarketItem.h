#pragma once

#include <string>

#include "platform/stage/Ref.h"

namespace stage::purchase {

// A product of the app store. Its declared price is the catalogue's; the market's price, texts
// and currency are filled in when the market items are refreshed.
class MarketItem : public Ref {
 public:
  static MarketItem* create(const std::string& productId, double price);

  const std::string& getProductId() const { return productId_; }
  double getPrice() const { return price_; }
  // Empty until a refresh filled it in.
  const std::string& getMarketPriceAndCurrency() const { return marketPriceAndCurrency_; }
  const std::string& getMarketTitle() const { return marketTitle_; }
  const std::string& getMarketDescription() const { return marketDescription_; }
  const std::string& getMarketCurrencyCode() const { return marketCurrencyCode_; }
  long long getMarketPriceMicros() const { return marketPriceMicros_; }
  bool hasMarketDetails() const { return !marketPriceAndCurrency_.empty(); }

  void setMarketDetails(const std::string& priceAndCurrency, const std::string& title,
                        const std::string& description, const std::string& currencyCode, long long priceMicros);

 private:
  MarketItem(std::string productId, double price) : productId_(std::move(productId)), price_(price) {}

  std::string productId_;
  double price_;
  std::string marketPriceAndCurrency_;
  std::string marketTitle_;
  std::string marketDescription_;
  std::string marketCurrencyCode_;
  long long marketPriceMicros_ = 0;
};

}  // namespace stage::purchase
