#pragma once

#include "platform/purchase/StoreAssets.h"
#include "platform/stage/Array.h"
#include "platform/stage/Ref.h"
#include "platform/stage/RefPtr.h"

namespace dravlon {

// The app's catalogue for the purchase kit: the currency "chip_id" and the three chip packs,
// sold through the market under the product ids of the build's settings.
class GStoreAssets : public stage::Ref, public stage::purchase::StoreAssets {
public:
    static constexpr const char* ChipCurrencyId = "chip_id";
    static constexpr const char* ChipPack1Id = "chip_pack_1_id";
    static constexpr const char* ChipPack2Id = "chip_pack_2_id";
    static constexpr const char* ChipPack3Id = "chip_pack_3_id";

    static GStoreAssets* create();
    ~GStoreAssets() override;

    int getVersion() override { return 1; }
    stage::Array* getCurrencies() override { return currencies_.get(); }
    stage::Array* getGoods() override { return goods_.get(); }
    stage::Array* getCurrencyPacks() override { return currencyPacks_.get(); }
    stage::Array* getCategories() override { return categories_.get(); }

    bool init();

private:
    GStoreAssets() = default;

    stage::RefPtr<stage::Array> currencies_;
    stage::RefPtr<stage::Array> goods_;
    stage::RefPtr<stage::Array> currencyPacks_;
    stage::RefPtr<stage::Array> categories_;
};

} // namespace dravlon
