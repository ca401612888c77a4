#pragma once

#include <optional>
#include <string>

#include "Classes/iap/PurchasableItemBuilder.h"
#include "platform/purchase/VirtualCurrencyPack.h"

namespace store {

// Builds a currency pack (name, description, item id, currency amount, currency item id,
// purchase type).
class VirtualCurrencyPackBuilder : public PurchasableItemBuilder<VirtualCurrencyPackBuilder> {
public:
    VirtualCurrencyPackBuilder& setCurrencyAmount(int amount) {
        currencyAmount_ = amount;
        return *this;
    }
    VirtualCurrencyPackBuilder& setCurrencyItemId(const std::string& itemId) {
        currencyItemId_ = itemId;
        return *this;
    }

    stage::purchase::VirtualCurrencyPack* build() const override;

private:
    std::optional<int> currencyAmount_;
    std::optional<std::string> currencyItemId_;
};

} // namespace store
