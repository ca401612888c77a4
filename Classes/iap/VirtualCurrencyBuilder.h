#pragma once

#include "Classes/iap/VirtualItemBuilder.h"
#include "platform/purchase/VirtualCurrency.h"

namespace store {

// Builds a virtual currency (name, description, item id).
class VirtualCurrencyBuilder : public VirtualItemBuilder<VirtualCurrencyBuilder> {
public:

    stage::purchase::VirtualCurrency* build() const override;
};

} // namespace store
