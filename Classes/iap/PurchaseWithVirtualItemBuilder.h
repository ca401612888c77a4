#pragma once

#include <optional>
#include <string>

#include "platform/purchase/PurchaseWithVirtualItem.h"

namespace store {

// Builds a purchase paid with another item: its item id and the amount, both required.
class PurchaseWithVirtualItemBuilder {
public:
    PurchaseWithVirtualItemBuilder() = default;
    PurchaseWithVirtualItemBuilder(const PurchaseWithVirtualItemBuilder&) = default;
    PurchaseWithVirtualItemBuilder& operator=(const PurchaseWithVirtualItemBuilder&) = default;
    virtual ~PurchaseWithVirtualItemBuilder() = default;

    // Null, after an assertion line per absent value, when a value is missing.
    virtual stage::purchase::PurchaseWithVirtualItem* build() const;

    PurchaseWithVirtualItemBuilder& setItemId(const std::string& itemId) {
        itemId_ = itemId;
        return *this;
    }
    PurchaseWithVirtualItemBuilder& setAmount(int amount) {
        amount_ = amount;
        return *this;
    }

private:
    std::optional<std::string> itemId_;
    std::optional<int> amount_;
};

} // namespace store
