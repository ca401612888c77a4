/*
 * Builds the catalogue that IAPManager::initialize hands to the purchase kit: one currency and
 * three packs of it, with the goods and category lists left empty. The amounts set here are the
 * ones IAPManager::getPackAmount reads back when a purchase is credited.
 */
#include "Classes/iap/GStoreAssets.h"

#include "Classes/iap/PurchaseWithMarketBuilder.h"
#include "Classes/iap/StoreSettings.h"
#include "Classes/iap/VirtualCurrencyBuilder.h"
#include "Classes/iap/VirtualCurrencyPackBuilder.h"

namespace dravlon {

namespace {

// The price is set even though it is 0, because PurchaseWithMarketBuilder::build returns null when
// no price was given.
stage::purchase::VirtualItem* chipPack(const char* itemId, int amount, const char* productId) {
    return store::VirtualCurrencyPackBuilder()
        .setName("")
        .setDescription("")
        .setItemId(itemId)
        .setCurrencyAmount(amount)
        .setCurrencyItemId(GStoreAssets::ChipCurrencyId)
        .setPurchaseType(store::PurchaseWithMarketBuilder().setPrice(0.0f).setProductId(productId).build())
        .build();
}

} // namespace

// The object is autoreleased, so a caller that needs it beyond the current pool must retain it.
GStoreAssets* GStoreAssets::create() {
    auto* assets = new GStoreAssets();
    assets->autorelease();
    assets->init();
    return assets;
}

GStoreAssets::~GStoreAssets() = default;

bool GStoreAssets::init() {
    // The RefPtr members keep these arrays alive after create's own reference is gone; the getters
    // hand out plain pointers to them.
    currencies_ = stage::Array::create();
    goods_ = stage::Array::create();
    currencyPacks_ = stage::Array::create();
    categories_ = stage::Array::create();
    currencies_->addObject(
        store::VirtualCurrencyBuilder().setName("Chip").setDescription("Chip").setItemId(ChipCurrencyId).build());
    currencyPacks_->addObject(chipPack(ChipPack1Id, 100000, StoreSettings::chipPack1ProductId));
    currencyPacks_->addObject(chipPack(ChipPack2Id, 550000, StoreSettings::chipPack2ProductId));
    currencyPacks_->addObject(chipPack(ChipPack3Id, 2000000, StoreSettings::chipPack3ProductId));
    return true;
}

} // namespace dravlon
