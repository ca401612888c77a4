#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace store {
class StoreEventListener;
}

namespace stage::purchase {
class Error;
class PurchasableVirtualItem;
class VirtualItem;
} // namespace stage::purchase

namespace dravlon {

// The app's layer over the purchase kit: sets the kit up with the chip catalogue, buys, answers
// the shop's questions about packs and prices, and reacts to completed purchases. Engine thread
// only. An optional error text receives the kit's message when the kit reports an error.
//
// A market purchase is acted on only when the kit verified its receipt, and only once per order
// id: for a chip pack, the ad-free flag and its chips added to the user's money are stored with
// the order id in one step; then the kit claims the order and the ecommerce record is sent.
class IAPManager {
public:
    static IAPManager* getInstance();

    void initialize();
    void refreshMarketItems();
    void buyItem(const std::string& itemId, std::string* error = nullptr);
    // A pack's amount; -1 on a kit error, -2 for an item of another kind.
    int getPackAmount(const std::string& itemId, std::string* error = nullptr) const;
    std::string getMarketPriceAndCurrency(const std::string& itemId, std::string* error = nullptr) const;
    bool isPurchasedWithMarket(const std::string& itemId) const;
    bool isItemPurchased(const std::string& itemId, std::string* error = nullptr) const;
    bool isAdFree() const;

    int getItemBalance(const std::string& itemId, std::string* error = nullptr) const;
    void giveItemBalance(const std::string& itemId, int amount, std::string* error = nullptr);
    void takeItemBalance(const std::string& itemId, int amount, std::string* error = nullptr);
    bool canAfford(const std::string& itemId, std::string* error = nullptr) const;
    std::string getMarketCurrencyCode(const std::string& itemId, std::string* error = nullptr) const;
    long long getMarketPriceMicros(const std::string& itemId, std::string* error = nullptr) const;
    int getCurrencyPrice(const std::string& itemId, std::string* error = nullptr) const;
    // Chips for pack 1's market price converted to US dollars, at pack 1's amount per dollar.
    int getDynamicPackAmount() const;
    void restoreTransactions();

private:
    IAPManager();

    stage::purchase::VirtualItem* findItem(const std::string& itemId, std::string* error) const;
    stage::purchase::PurchasableVirtualItem* findPurchasable(const std::string& itemId, std::string* error) const;
    void onItemPurchased(const std::string& itemId);
    void onMarketPurchase(const std::string& itemId, const std::unordered_map<std::string, std::string>& extraInfo);
    void onUnexpectedStoreError(int code);
    // The ad-free flag and the pack's chips, with the order id, in one stored step; no second
    // credit when the order id is there already. False when that step did not reach the save file.
    bool creditOnce(const std::string& itemId, const std::string& orderId);
    void creditChips(const std::string& itemId);

    std::unordered_map<std::string, float> exchangeRates_;
    std::unique_ptr<store::StoreEventListener> listener_;
};

} // namespace dravlon
