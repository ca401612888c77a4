/*
 * Creates the purchase kit's currency object from the collected values, or returns null when one
 * is missing.
 */
#include "Classes/iap/VirtualCurrencyBuilder.h"

#include "platform/stage/String.h"

namespace store {

stage::purchase::VirtualCurrency* VirtualCurrencyBuilder::build() const {
    // Must come first: the optionals are dereferenced below.
    if (!hasItemValues()) return nullptr;
    return stage::purchase::VirtualCurrency::create(stage::String::create(*name_), stage::String::create(*description_),
                                                    stage::String::create(*itemId_));
}

} // namespace store
