/*
 * Creates the single-use good from the collected values, or returns null when one is missing.
 */
#include "Classes/iap/SingleUseVGBuilder.h"

#include "platform/stage/String.h"

namespace store {

stage::purchase::SingleUseVG* SingleUseVGBuilder::build() const {
    // Evaluated first so that both checks run even when the purchase type is absent.
    const bool itemValues = hasItemValues();
    if (!hasPurchaseType() || !itemValues) return nullptr;
    return stage::purchase::SingleUseVG::create(stage::String::create(*name_), stage::String::create(*description_),
                                         stage::String::create(*itemId_), purchaseType_.get());
}

} // namespace store
