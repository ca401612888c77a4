/*
 * Declares a listener that passes purchase store events on to callbacks with typed arguments. An
 * owner creates it, sets the callbacks it needs and later clears or destroys it. The registration
 * state sits behind a pointer to a private implementation, so code that includes this header does
 * not depend on how events are received. Item ids, balances and payloads reach the callbacks as
 * arguments only; the class has no getters for them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace store {

// Turns the purchase kit's store events into typed callbacks. Each event name is registered at
// most once per listener until `clear()`; a callback runs inside the engine's event dispatch.
// A callback may call `clear()` or destroy the listener's owner.
class StoreEventListener {
public:
    using CurrencyBalanceChangedCallback =
        std::function<void(const std::string& itemId, int balance, int amountAdded)>;
    using GoodBalanceChangedCallback = std::function<void(const std::string& itemId, int balance, int amountAdded)>;
    using GoodUpgradeCallback = std::function<void(const std::string& itemId, const std::string& upgradeItemId)>;
    using ItemPurchasedCallback = std::function<void(const std::string& itemId, const std::string& payload)>;
    using MarketPurchaseStartedCallback = std::function<void(const std::string& itemId)>;
    using MarketPurchaseCallback =
        std::function<void(const std::string& itemId, const std::string& payload,
                           const std::unordered_map<std::string, std::string>& extraInfo)>;
    using MarketPurchaseCanceledCallback = std::function<void(const std::string& itemId)>;
    using MarketItemsRefreshStartedCallback = std::function<void()>;
    using MarketItemsRefreshedCallback = std::function<void(const std::vector<std::string>& productIds)>;
    using MarketItemsRefreshFailedCallback = std::function<void(const std::string& errorMessage)>;
    using RestoreTransactionStartedCallback = std::function<void()>;
    using RestoreTransactionFinishedCallback = std::function<void(bool success)>;
    using UnexpectedStoreErrorCallback = std::function<void(int errorCode)>;

    // Impl is incomplete in this header, so the constructor and the destructor must be defined
    // where it is complete; an inline default destructor would fail to compile when unique_ptr has
    // to delete it.
    StoreEventListener();
    virtual ~StoreEventListener();
    // Deleting the copy also suppresses the implicit move, so a listener stays one object at one
    // address for its whole life.
    StoreEventListener(const StoreEventListener&) = delete;
    StoreEventListener& operator=(const StoreEventListener&) = delete;

    // Unregisters every callback; new ones may be set afterwards.
    void clear();

    // Strings reach the callback by const reference, so one that needs them after it returns
    // should take copies.
    void setCurrencyBalanceChangedCallback(const CurrencyBalanceChangedCallback& callback);
    void setGoodBalanceChangedCallback(const GoodBalanceChangedCallback& callback);
    void setGoodUpgradeCallback(const GoodUpgradeCallback& callback);
    void setItemPurchasedCallback(const ItemPurchasedCallback& callback);
    void setMarketPurchaseStartedCallback(const MarketPurchaseStartedCallback& callback);
    void setMarketPurchaseCallback(const MarketPurchaseCallback& callback);
    void setMarketPurchaseCanceledCallback(const MarketPurchaseCanceledCallback& callback);
    void setMarketItemsRefreshStartedCallback(const MarketItemsRefreshStartedCallback& callback);
    void setMarketItemsRefreshedCallback(const MarketItemsRefreshedCallback& callback);
    void setMarketItemsRefreshFailedCallback(const MarketItemsRefreshFailedCallback& callback);
    void setRestoreTransactionStartedCallback(const RestoreTransactionStartedCallback& callback);
    // The flag tells the two outcomes apart: the end of a restore is not in itself a success.
    void setRestoreTransactionFinishedCallback(const RestoreTransactionFinishedCallback& callback);
    void setUnexpectedStoreErrorCallback(const UnexpectedStoreErrorCallback& callback);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace store
