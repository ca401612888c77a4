/*
 * Supplies a store catalogue with two card styles and opens the purchase kit on it, for tests that
 * need styles to sell. The catalogue object is built first and then passed by reference to the
 * function that replaces the kit, which also marks one style as owned.
 */
#pragma once

#include <string>

#include "Classes/iap/LifetimeVGBuilder.h"
#include "Classes/iap/PurchaseWithMarketBuilder.h"
#include "Classes/iap/StoreSettings.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/purchase/StoreAssets.h"
#include "platform/stage/Array.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"

namespace dravlon {

inline constexpr const char* StyleId = "card_style_1_id";
// Nothing in the catalogue sets this style apart; it is owned only because openStyleStore gives
// one of it.
inline constexpr const char* OwnedStyleId = "card_style_2_id";

// A catalogue of two card styles sold through the market, as the store would one day hold them.
class StyleAssets : public stage::purchase::StoreAssets {
public:
    // Each product id is the item id with a prefix, as in product.card_style_1_id. The price of 0
    // is not what a row shows: that comes from the market.
    StyleAssets() {
        for (const char* itemId : {StyleId, OwnedStyleId}) {
            goods_->addObject(store::LifetimeVGBuilder()
                                  .setName(itemId)
                                  .setDescription("")
                                  .setItemId(itemId)
                                  .setPurchaseType(store::PurchaseWithMarketBuilder()
                                                       .setPrice(0.0f)
                                                       .setProductId(std::string("product.") + itemId)
                                                       .build())
                                  .build());
        }
    }
    int getVersion() override { return 1; }
    stage::Array* getCurrencies() override { return empty_.get(); }
    stage::Array* getGoods() override { return goods_.get(); }
    stage::Array* getCurrencyPacks() override { return empty_.get(); }
    stage::Array* getCategories() override { return empty_.get(); }

private:
    // The references keep both arrays alive while the getters hand out raw pointers. Three getters
    // share empty_, so an object added to it would appear in all three.
    stage::RefPtr<stage::Array> goods_{stage::Array::create()};
    stage::RefPtr<stage::Array> empty_{stage::Array::create()};
};

// Opens the kit on the styles' catalogue, the second style already owned.
inline void openStyleStore(StyleAssets& assets) {
    using stage::purchase::PurchaseKit;
    // Must come first, so that getInstance() makes a new kit instead of returning the one already
    // open.
    PurchaseKit::destroyInstance();
    PurchaseKit* kit = PurchaseKit::getInstance();
    kit->initialize(StoreSettings::storageSecret);
    auto* parameters = stage::Dictionary::create();
    parameters->setObject(stage::String::create(StoreSettings::billingPublicKey), PurchaseKit::BillingKeyParameter);
    kit->initializeStore(assets, parameters, nullptr);
    // Done last, once the catalogue that defines the item is in place.
    kit->getInventory().give(OwnedStyleId, 1, nullptr);
}

} // namespace dravlon
