/*
 * Creates a pack of a single-use good from its own two values and the inherited item values and
 * purchase type.
 */
#include "Classes/iap/SingleUsePackVGBuilder.h"

#include "platform/stage/Integer.h"
#include "platform/stage/String.h"

namespace store {

stage::purchase::SingleUsePackVG* SingleUsePackVGBuilder::build() const {
    // All four checks run before the decision; the optionals are dereferenced only when every one
    // has passed.
    const bool itemValues = hasItemValues();
    const bool purchaseType = hasPurchaseType();
    const bool good = isGiven(goodId_.has_value());
    const bool amount = isGiven(goodAmount_.has_value());
    if (!(itemValues && purchaseType && good && amount)) return nullptr;
    return stage::purchase::SingleUsePackVG::create(
        stage::String::create(*goodId_), stage::Integer::create(*goodAmount_), stage::String::create(*name_),
        stage::String::create(*description_), stage::String::create(*itemId_), purchaseType_.get());
}

} // namespace store
