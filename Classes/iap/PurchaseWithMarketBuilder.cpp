/*
 * Creates the market purchase type once both values are present.
 */
#include "Classes/iap/PurchaseWithMarketBuilder.h"

#include "Classes/iap/PurchaseTypeBuilder.h"
#include "platform/stage/Double.h"
#include "platform/stage/String.h"

namespace store {

stage::purchase::PurchaseWithMarket* PurchaseWithMarketBuilder::build() const {
    // Both checks run before the decision, so two absent values write two assertion lines. Only
    // after that may the optionals be dereferenced.
    const bool productId = detail::isPurchaseTypeValueGiven(productId_.has_value());
    const bool price = detail::isPurchaseTypeValueGiven(price_.has_value());
    if (!(productId && price)) return nullptr;
    // The float price is widened, so 0.99f arrives as about 0.99000001.
    return stage::purchase::PurchaseWithMarket::create(stage::String::create(*productId_),
                                                       stage::Double::create(static_cast<double>(*price_)));
}

} // namespace store
