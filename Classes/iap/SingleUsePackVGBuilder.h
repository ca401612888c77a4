#pragma once

#include <optional>
#include <string>

#include "Classes/iap/PurchasableItemBuilder.h"
#include "platform/purchase/SingleUsePackVG.h"

namespace store {

// Builds a single-use pack (good id, good amount, name, description, item id, purchase type).
class SingleUsePackVGBuilder : public PurchasableItemBuilder<SingleUsePackVGBuilder> {
public:
    SingleUsePackVGBuilder& setGoodAmount(int amount) {
        goodAmount_ = amount;
        return *this;
    }
    SingleUsePackVGBuilder& setGoodId(const std::string& goodId) {
        goodId_ = goodId;
        return *this;
    }

    stage::purchase::SingleUsePackVG* build() const override;

private:
    std::optional<int> goodAmount_;
    std::optional<std::string> goodId_;
};

} // namespace store
