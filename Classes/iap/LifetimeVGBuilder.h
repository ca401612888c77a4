#pragma once

#include "Classes/iap/PurchasableItemBuilder.h"
#include "platform/purchase/LifetimeVG.h"

namespace store {

// Builds a lifetime good (name, description, item id, purchase type).
class LifetimeVGBuilder : public PurchasableItemBuilder<LifetimeVGBuilder> {
public:

    stage::purchase::LifetimeVG* build() const override;
};

} // namespace store
