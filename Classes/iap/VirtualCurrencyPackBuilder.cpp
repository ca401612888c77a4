/*
 * Creates the purchase kit's currency pack once the shared item values, the amount, the currency
 * id and the purchase type are present.
 */
#include "Classes/iap/VirtualCurrencyPackBuilder.h"

#include "platform/stage/Integer.h"
#include "platform/stage/String.h"

namespace store {

stage::purchase::VirtualCurrencyPack* VirtualCurrencyPackBuilder::build() const {
    // Each check runs before the results are combined, so a missing amount and a missing currency
    // id give two assertion lines, not one.
    const bool itemValues = hasItemValues();
    const bool amount = isGiven(currencyAmount_.has_value());
    const bool currency = isGiven(currencyItemId_.has_value());
    const bool purchaseType = hasPurchaseType();
    if (!(itemValues && amount && currency && purchaseType)) return nullptr;
    return stage::purchase::VirtualCurrencyPack::create(
        stage::String::create(*name_), stage::String::create(*description_), stage::String::create(*itemId_),
        stage::Integer::create(*currencyAmount_), stage::String::create(*currencyItemId_), purchaseType_.get());
}

} // namespace store
