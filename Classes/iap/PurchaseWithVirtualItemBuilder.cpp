/*
 * Creates the purchase type that is paid with another item, once both values are present.
 */
#include "Classes/iap/PurchaseWithVirtualItemBuilder.h"

#include "Classes/iap/PurchaseTypeBuilder.h"
#include "platform/stage/Integer.h"
#include "platform/stage/String.h"

namespace store {

stage::purchase::PurchaseWithVirtualItem* PurchaseWithVirtualItemBuilder::build() const {
    // Kept as separate statements so that each absent value writes its own assertion line; a
    // joined && would stop at the first.
    const bool itemId = detail::isPurchaseTypeValueGiven(itemId_.has_value());
    const bool amount = detail::isPurchaseTypeValueGiven(amount_.has_value());
    if (!(itemId && amount)) return nullptr;
    return stage::purchase::PurchaseWithVirtualItem::create(stage::String::create(*itemId_),
                                                            stage::Integer::create(*amount_));
}

} // namespace store
