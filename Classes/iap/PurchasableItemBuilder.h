#pragma once

#include "Classes/iap/VirtualItemBuilder.h"
#include "platform/purchase/PurchaseType.h"
#include "platform/stage/RefPtr.h"

namespace store {

// Adds the purchase type, which the builder retains while it holds it.
template <typename T>
class PurchasableItemBuilder : public VirtualItemBuilder<T> {
public:
    T& setPurchaseType(stage::purchase::PurchaseType* purchaseType) {
        purchaseType_ = purchaseType;
        return this->self();
    }

protected:
    bool hasPurchaseType() const { return this->isGiven(purchaseType_.get() != nullptr); }

    stage::RefPtr<stage::purchase::PurchaseType> purchaseType_;
};

} // namespace store
