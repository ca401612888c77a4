#pragma once

#include <optional>
#include <string>

#include "platform/purchase/PurchaseWithMarket.h"

namespace store {

// Builds a purchase through the app store: product id and declared price, both required.
class PurchaseWithMarketBuilder {
public:
    PurchaseWithMarketBuilder() = default;
    PurchaseWithMarketBuilder(const PurchaseWithMarketBuilder&) = default;
    PurchaseWithMarketBuilder& operator=(const PurchaseWithMarketBuilder&) = default;
    virtual ~PurchaseWithMarketBuilder() = default;

    // Null, after an assertion line per absent value, when a value is missing.
    virtual stage::purchase::PurchaseWithMarket* build() const;

    PurchaseWithMarketBuilder& setProductId(const std::string& productId) {
        productId_ = productId;
        return *this;
    }
    PurchaseWithMarketBuilder& setPrice(float price) {
        price_ = price;
        return *this;
    }

private:
    std::optional<std::string> productId_;
    std::optional<float> price_;
};

} // namespace store
