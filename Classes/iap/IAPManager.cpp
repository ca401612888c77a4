/*
 * Connects the purchase kit to the app's saved data and analytics. The constructor registers the
 * event callbacks, initialize starts the store and loads the exchange rates, and the query methods
 * look items up through findItem and narrow them by dynamic_cast. Money changes hands only on the
 * event path: a market purchase event reaches onMarketPurchase, which stores the chips through
 * creditOnce, then claims the order and reports it. The item-purchased and error events are only
 * tracked.
 */
#include "Classes/iap/IAPManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/iap/ExchangeRates.h"
#include "Classes/iap/GStoreAssets.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/iap/StoreSettings.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/purchase/Error.h"
#include "platform/purchase/LifetimeVG.h"
#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/purchase/PurchaseWithVirtualItem.h"
#include "platform/purchase/SingleUsePackVG.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualCurrencyPack.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Log.h"
#include "platform/stage/String.h"

namespace dravlon {

namespace {

constexpr const char* Category = "In-app purchase";
constexpr const char* LogTag = "dravlon_iap";
using stage::purchase::PurchaseKit;
using Events = stage::purchase::StoreEvents;

stage::purchase::PurchaseKit& kit() { return *PurchaseKit::getInstance(); }

// Leaves the caller's text untouched when there is no error, so a caller that tests it afterwards
// must pass in an empty string.
void copyError(const stage::purchase::Error& error, std::string* out) {
    if (out && error.isSet()) *out = error.getMessage();
}

bool isChipPack(const std::string& itemId) {
    return itemId == GStoreAssets::ChipPack1Id || itemId == GStoreAssets::ChipPack2Id ||
           itemId == GStoreAssets::ChipPack3Id;
}

// An absent key reads as empty text, so a purchase without a Verified entry counts as not verified
// and one without an OrderId entry is ignored.
std::string entryOf(const std::unordered_map<std::string, std::string>& extraInfo, const char* key) {
    const auto found = extraInfo.find(key);
    return found == extraInfo.end() ? std::string() : found->second;
}

} // namespace

// The manager is never deleted, which keeps the `this` captured by the listener callbacks valid
// for the whole run.
IAPManager* IAPManager::getInstance() {
    static IAPManager* manager = new IAPManager();
    return manager;
}

// Callbacks are registered here, before initialize can be called, so that they are in place when
// the store starts.
IAPManager::IAPManager() : listener_(std::make_unique<store::StoreEventListener>()) {
    exchangeRates_.max_load_factor(1.0f);
    listener_->setMarketItemsRefreshedCallback([](const std::vector<std::string>&) {});
    listener_->setItemPurchasedCallback(
        [this](const std::string& itemId, const std::string&) { onItemPurchased(itemId); });
    listener_->setMarketPurchaseCallback(
        [this](const std::string& itemId, const std::string&, const std::unordered_map<std::string, std::string>& extra) {
            onMarketPurchase(itemId, extra);
        });
    listener_->setRestoreTransactionFinishedCallback([](bool) {});
    listener_->setUnexpectedStoreErrorCallback([this](int code) { onUnexpectedStoreError(code); });
}

// The kit is initialised before the store is started on it. A store that fails to start is only
// logged, and the rates are loaded either way; until then the rate map is empty and
// getDynamicPackAmount returns the plain pack amount.
void IAPManager::initialize() {
    kit().initialize(StoreSettings::storageSecret);
    auto* assets = GStoreAssets::create();
    auto* parameters = stage::Dictionary::create();
    parameters->setObject(stage::String::create(StoreSettings::billingPublicKey), PurchaseKit::BillingKeyParameter);
    stage::purchase::Error error;
    if (!kit().initializeStore(*assets, parameters, &error))
        stage::Log::write(stage::Log::Error, LogTag, "the store did not start: " + error.getMessage());
    exchangeRates_ = ExchangeRates::parse(ExchangeRates::builtInTable());
}

void IAPManager::refreshMarketItems() { kit().refreshMarketItems(); }

void IAPManager::restoreTransactions() { kit().restoreTransactions(); }

// The error covers only what the kit reports during this call. Nothing is credited here: chips are
// added when the market purchase event arrives at onMarketPurchase.
void IAPManager::buyItem(const std::string& itemId, std::string* error) {
    stage::purchase::Error kitError;
    kit().buyItem(itemId, "", &kitError);
    copyError(kitError, error);
}

// The store info is asked for only once the store is ready; before that the result is null with a
// "not initialised" message. The other lookups rely on this check.
stage::purchase::VirtualItem* IAPManager::findItem(const std::string& itemId, std::string* error) const {
    stage::purchase::Error kitError;
    if (!kit().isStoreReady())
        kitError = stage::purchase::Error(stage::purchase::Error::NotInitialized, "the store is not initialised");
    auto* item = kitError.isSet() ? nullptr : kit().getStoreInfo().getItemByItemId(itemId, &kitError);
    copyError(kitError, error);
    return item;
}

// Null has two meanings here: the lookup failed, or the item exists but cannot be purchased. Only
// the first fills in the error text.
stage::purchase::PurchasableVirtualItem* IAPManager::findPurchasable(const std::string& itemId,
                                                                     std::string* error) const {
    return dynamic_cast<stage::purchase::PurchasableVirtualItem*>(findItem(itemId, error));
}

// The error is collected in a local string first, so that -1 can be told from -2 even when the
// caller passes no error pointer.
int IAPManager::getPackAmount(const std::string& itemId, std::string* error) const {
    std::string kitError;
    auto* item = findItem(itemId, &kitError);
    if (!kitError.empty()) {
        if (error) *error = kitError;
        return -1;
    }
    if (const auto* pack = dynamic_cast<const stage::purchase::VirtualCurrencyPack*>(item))
        return pack->getCurrencyAmount();
    if (const auto* pack = dynamic_cast<const stage::purchase::SingleUsePackVG*>(item)) return pack->getGoodAmount();
    return -2;
}

std::string IAPManager::getMarketPriceAndCurrency(const std::string& itemId, std::string* error) const {
    auto* item = findPurchasable(itemId, error);
    auto* market = item ? item->getMarketItem() : nullptr;
    return market ? market->getMarketPriceAndCurrency() : std::string();
}

// True when the item was found without an error and has a market item, that is, when it is sold
// through the market; it does not say whether the user has bought it.
bool IAPManager::isPurchasedWithMarket(const std::string& itemId) const {
    std::string error;
    auto* item = findPurchasable(itemId, &error);
    return error.empty() && item && item->getMarketItem();
}

// Only lifetime goods can count as purchased: for other kinds the cast gives null and the answer
// is false, whatever their balance.
bool IAPManager::isItemPurchased(const std::string& itemId, std::string* error) const {
    std::string kitError;
    auto* item = dynamic_cast<stage::purchase::LifetimeVG*>(findItem(itemId, &kitError));
    if (!kitError.empty()) {
        if (error) *error = kitError;
        return false;
    }
    return item && kit().getInventory().getBalance(itemId, nullptr) == 1;
}

bool IAPManager::isAdFree() const { return kx::get<data::AdFree>(); }

// -1 marks an error, which keeps it apart from a real balance of 0.
int IAPManager::getItemBalance(const std::string& itemId, std::string* error) const {
    stage::purchase::Error kitError;
    const int balance = kit().getInventory().getBalance(itemId, &kitError);
    copyError(kitError, error);
    return kitError.isSet() ? -1 : balance;
}

void IAPManager::giveItemBalance(const std::string& itemId, int amount, std::string* error) {
    stage::purchase::Error kitError;
    kit().getInventory().give(itemId, amount, &kitError);
    copyError(kitError, error);
}

void IAPManager::takeItemBalance(const std::string& itemId, int amount, std::string* error) {
    stage::purchase::Error kitError;
    kit().getInventory().take(itemId, amount, &kitError);
    copyError(kitError, error);
}

// The inventory is asked only when the item is purchasable. A failed lookup has then already
// written its message, and the unset kitError does not overwrite it.
bool IAPManager::canAfford(const std::string& itemId, std::string* error) const {
    stage::purchase::Error kitError;
    const bool affordable = findPurchasable(itemId, error) && kit().getInventory().canAfford(itemId, &kitError);
    copyError(kitError, error);
    return affordable;
}

std::string IAPManager::getMarketCurrencyCode(const std::string& itemId, std::string* error) const {
    auto* item = findPurchasable(itemId, error);
    auto* market = item ? item->getMarketItem() : nullptr;
    return market ? market->getMarketCurrencyCode() : std::string();
}

// Without a market item the result is 1, not 0 or a negative code. getDynamicPackAmount never
// converts that 1, because the currency code is empty in the same case and has no rate.
long long IAPManager::getMarketPriceMicros(const std::string& itemId, std::string* error) const {
    auto* item = findPurchasable(itemId, error);
    auto* market = item ? item->getMarketItem() : nullptr;
    return market ? market->getMarketPriceMicros() : 1;
}

// -1 for an item that is not paid with another item, which includes the chip packs, since they are
// sold through the market.
int IAPManager::getCurrencyPrice(const std::string& itemId, std::string* error) const {
    auto* item = findPurchasable(itemId, error);
    const auto* price =
        item ? dynamic_cast<const stage::purchase::PurchaseWithVirtualItem*>(item->getPurchaseType()) : nullptr;
    return price ? price->getAmount() : -1;
}

// Price in micros / 1e6 / rate gives dollars, times the pack's amount. With pack 1 at 100000
// chips, a price of 1842000 micros in EUR is 1.842, divided by 0.921 is 2 dollars, giving 200000
// chips. Rounding absorbs the small error of the float rate.
int IAPManager::getDynamicPackAmount() const {
    const int amount = getPackAmount(GStoreAssets::ChipPack1Id);
    const std::string code = getMarketCurrencyCode(GStoreAssets::ChipPack1Id);
    const auto rate = exchangeRates_.find(code);
    // An error code or an amount without a usable rate is returned unconverted; this also guards
    // the division below.
    if (amount <= 0 || rate == exchangeRates_.end() || rate->second <= 0.0f) return amount;
    const double dollars = static_cast<double>(getMarketPriceMicros(GStoreAssets::ChipPack1Id)) / 1e6 / rate->second;
    return static_cast<int>(std::lround(dollars * amount));
}

// Tracking only. Crediting here as well would pay out a second time, next to onMarketPurchase.
void IAPManager::onItemPurchased(const std::string& itemId) {
    ServiceLocator::getAnalytics()->trackEvent(Category, "Buy", itemId, 1.0f);
}

void IAPManager::onUnexpectedStoreError(int code) {
    ServiceLocator::getAnalytics()->trackEvent(Category, "Error", std::to_string(code), 1.0f);
}

void IAPManager::onMarketPurchase(const std::string& itemId,
                                  const std::unordered_map<std::string, std::string>& extraInfo) {
    if (entryOf(extraInfo, Events::Verified) != "true") {
        stage::Log::write(stage::Log::Warn, LogTag, "market purchase of " + itemId + " not verified: nothing granted");
        return;
    }
    const std::string orderId = entryOf(extraInfo, Events::OrderId);
    // Without an order id a repeated report could not be recognised, so nothing is granted. A
    // claimed order has been handled in full.
    if (orderId.empty() || kit().getInventory().isOrderClaimed(orderId)) return;
    // The credit is stored before the order is claimed: a run that ends in between credits
    // nothing twice (the order id is stored with the chips) and loses nothing (the kit reports an
    // unclaimed order again).
    if (isChipPack(itemId) && !creditOnce(itemId, orderId)) {
        stage::Log::write(stage::Log::Error, LogTag,
                          "chips of order " + orderId + " not stored; credited when the store reports it again");
        return;
    }
    // If the claim fails, the chips are already stored with the order id, so a later report adds
    // none and only tries the claim again.
    if (!kit().getInventory().claimOrder(orderId)) return;

    std::string error;
    auto* item = findPurchasable(itemId, &error);
    auto* market = item ? item->getMarketItem() : nullptr;
    // Sent after the claim, so an order is reported at most once. A missing market item costs only
    // this record, not the credit.
    if (market && error.empty()) {
        const bool lifetime = dynamic_cast<stage::purchase::LifetimeVG*>(item) != nullptr;
        ServiceLocator::getAnalytics()->trackEcommerce(market->getProductId(), market->getMarketTitle(),
                                                       lifetime ? "Non-consumable" : "Consumable",
                                                       static_cast<float>(market->getPrice()), true);
    }
}

bool IAPManager::creditOnce(const std::string& itemId, const std::string& orderId) {
    return Preferences::getInstance()->storeTogether([this, &itemId, &orderId] {
        // The last argument turns exceptions off: unreadable text gives a discarded value, which
        // is no array, and the list starts empty.
        nlohmann::json orders = nlohmann::json::parse(kx::get<data::CreditedOrders>(), nullptr, false);
        if (!orders.is_array()) orders = nlohmann::json::array();
        // With ["A"] stored, order "B" is appended and credited, leaving ["A","B"]; a second
        // report of "B" finds it and adds no chips. The id, the flag and the chips must stay in
        // this one step, or an interrupted run could save one without the others.
        if (std::find(orders.begin(), orders.end(), orderId) == orders.end()) {
            orders.push_back(orderId);
            kx::set<data::AdFree>(true);
            creditChips(itemId);
        }
        // Stored also when the order was credited already: a credit of this run whose write
        // failed reaches the disk now, before the claim.
        kx::set<data::CreditedOrders>(orders.dump());
    });
}

// Uses the catalogue amount, not getDynamicPackAmount: pack 2 takes a balance of 1000 to 551000.
// The codes -1 and -2 are not amounts and must not reach the money.
void IAPManager::creditChips(const std::string& itemId) {
    const int amount = getPackAmount(itemId);
    if (amount <= 0) return;
    kx::getAndSet<data::Money>([amount](long long& money) { money += amount; }, 0u);
}

} // namespace dravlon
