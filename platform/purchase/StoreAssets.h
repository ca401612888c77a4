#pragma once

namespace stage {
class Array;
}

namespace stage::purchase {

// The catalogue that the app hands to the store once: arrays of kit items (currencies, goods,
// currency packs, categories). The kit keeps the items, not the assets object.
class StoreAssets {
 public:
  StoreAssets() = default;
  StoreAssets(const StoreAssets&) = delete;
  StoreAssets& operator=(const StoreAssets&) = delete;
  virtual ~StoreAssets() = default;

  virtual int getVersion() = 0;
  virtual Array* getCurrencies() = 0;
  virtual Array* getGoods() = 0;
  virtual Array* getCurrencyPacks() = 0;
  virtual Array* getCategories() = 0;
};

}  // namespace stage::purchase
