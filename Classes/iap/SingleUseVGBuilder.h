#pragma once

#include "Classes/iap/PurchasableItemBuilder.h"
#include "platform/purchase/SingleUseVG.h"

namespace store {

// Builds a single-use good (name, description, item id, purchase type).
class SingleUseVGBuilder : public PurchasableItemBuilder<SingleUseVGBuilder> {
public:

    stage::purchase::SingleUseVG* build() const override;
};

} // namespace store
