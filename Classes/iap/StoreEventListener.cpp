/*
 * Translates the purchase kit's events into typed callbacks. Each setter wraps its callback in a
 * function that takes the raw event and registers it through Impl::addListener, which keeps one
 * proxy per event name. When an event with details arrives, the wrapper reads its entries through
 * a fresh EventReader and calls the callback only if every read succeeded. IAPManager uses this to
 * hear of purchases and store errors.
 */
#include "Classes/iap/StoreEventListener.h"

#include "Classes/iap/EventListenerProxy.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/purchase/MarketItem.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualItem.h"
#include "platform/stage/Array.h"
#include "platform/stage/Bool.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/Integer.h"
#include "platform/stage/String.h"

namespace store {

namespace {

constexpr const char* SourcePath = "Classes/iap/StoreEventListener";
using Events = stage::purchase::StoreEvents;

// Reads the entries of one event's dictionary. Every read checks the entry's type; a missing or
// mistyped entry writes an assertion line naming the setter whose callback is then skipped.
class EventReader {
public:
    // The user data is a void pointer, so it must have been stored as a stage::Ref for the cast to
    // be valid; from there dynamic_cast checks the type. A null event, null data or another type
    // fails the reader at once.
    EventReader(stage::EventCustom* event, const char* function) : function_(function) {
        auto* object = event ? static_cast<stage::Ref*>(event->getUserData()) : nullptr;
        details_ = object ? dynamic_cast<stage::Dictionary*>(object) : nullptr;
        if (!details_) fail();
    }

    // Must be tested after the last read and before any value is used, because failed reads return
    // ordinary-looking values such as 0, false or empty text.
    bool ok() const { return ok_; }

    std::string itemId(const char* entry) {
        auto* item = entryOf<stage::purchase::VirtualItem>(entry);
        return item ? item->getItemId() : std::string();
    }
    int integer(const char* entry) {
        auto* value = entryOf<stage::Integer>(entry);
        return value ? value->getValue() : 0;
    }
    bool flag(const char* entry) {
        auto* value = entryOf<stage::Bool>(entry);
        return value ? value->getValue() : false;
    }
    std::string text(const char* entry) {
        auto* value = entryOf<stage::String>(entry);
        return value ? value->getString() : std::string();
    }
    // One value that is not a string rejects the whole map, so the callback never gets a partial
    // one. An empty map is valid and does not fail the reader.
    std::unordered_map<std::string, std::string> textMap(const char* entry) {
        std::unordered_map<std::string, std::string> texts;
        auto* map = entryOf<stage::Dictionary>(entry);
        if (!map) return texts;
        for (const auto& key : map->allKeys()) {
            auto* value = dynamic_cast<stage::String*>(map->objectForKey(key));
            if (!value) {
                fail();
                return {};
            }
            texts.emplace(key, value->getString());
        }
        return texts;
    }
    // As with textMap, one wrong element drops the whole list, while an empty array passes as an
    // empty list.
    std::vector<std::string> productIds(const char* entry) {
        std::vector<std::string> ids;
        auto* items = entryOf<stage::Array>(entry);
        if (!items) return ids;
        for (stage::Ref* object : items->getObjects()) {
            auto* item = dynamic_cast<stage::purchase::MarketItem*>(object);
            if (!item) {
                fail();
                return {};
            }
            ids.push_back(item->getProductId());
        }
        return ids;
    }

private:
    template <typename T>
    T* entryOf(const char* entry) {
        // After a failure nothing more is read. This also protects details_, which is null when
        // the constructor failed.
        if (!ok_) return nullptr;
        auto* value = dynamic_cast<T*>(details_->objectForKey(entry));
        if (!value) fail();
        return value;
    }
    // Writes the assertion line for the first failure only, so one bad event gives one line. If
    // Balance is missing from a currency event, for example, Balance fails, AmountAdded is not
    // read, and the callback is skipped.
    void fail() {
        if (ok_) KX_ASSERTION_LINE(SourcePath, function_);
        ok_ = false;
    }

    stage::Dictionary* details_ = nullptr;
    // Not copied, so it must outlive the reader; the setters pass string literals.
    const char* function_;
    bool ok_ = true;
};

} // namespace

// Owns the proxies, keyed by event name. Dropping an entry destroys its proxy.
class StoreEventListener::Impl {
public:
    Impl() { proxies_.max_load_factor(1.0f); }

    void clear() {
        // Moved out first: a proxy's removal may run code that looks at this map again.
        auto removed = std::move(proxies_);
        // A moved-from map has an unspecified state; this makes it definitely empty before the old
        // proxies are destroyed at the end of the function.
        proxies_.clear();
    }

    // The first callback for an event stays: a second one is refused with an assertion line. To
    // replace a callback, call clear first, which drops all the others too.
    void addListener(const char* eventName, const std::function<void(stage::EventCustom*)>& wrapper) {
        if (proxies_.count(eventName)) {
            KX_ASSERTION_LINE(SourcePath, "addListener");
            return;
        }
        proxies_.emplace(eventName, std::make_unique<EventListenerProxy>(eventName, wrapper));
    }

private:
    std::unordered_map<std::string, std::unique_ptr<EventListenerProxy>> proxies_;
};

StoreEventListener::StoreEventListener() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
StoreEventListener::~StoreEventListener() = default;

void StoreEventListener::clear() { impl_->clear(); }

// The pattern of the setters that read details: the callback is captured by copy, so the caller's
// object may go away, and the name given to the reader is the one its assertion line shows.
void StoreEventListener::setCurrencyBalanceChangedCallback(const CurrencyBalanceChangedCallback& callback) {
    impl_->addListener(Events::CurrencyBalanceChanged, [callback](stage::EventCustom* event) {
        EventReader read(event, "setCurrencyBalanceChangedCallback");
        const auto itemId = read.itemId(Events::Currency);
        const int balance = read.integer(Events::Balance);
        const int added = read.integer(Events::AmountAdded);
        if (read.ok()) callback(itemId, balance, added);
    });
}

void StoreEventListener::setGoodBalanceChangedCallback(const GoodBalanceChangedCallback& callback) {
    impl_->addListener(Events::GoodBalanceChanged, [callback](stage::EventCustom* event) {
        EventReader read(event, "setGoodBalanceChangedCallback");
        const auto itemId = read.itemId(Events::Good);
        const int balance = read.integer(Events::Balance);
        const int added = read.integer(Events::AmountAdded);
        if (read.ok()) callback(itemId, balance, added);
    });
}

// Both entries must be virtual items; the callback receives their item ids, the good first and the
// upgrade second.
void StoreEventListener::setGoodUpgradeCallback(const GoodUpgradeCallback& callback) {
    impl_->addListener(Events::GoodUpgrade, [callback](stage::EventCustom* event) {
        EventReader read(event, "setGoodUpgradeCallback");
        const auto itemId = read.itemId(Events::Good);
        const auto upgradeId = read.itemId(Events::Upgrade);
        if (read.ok()) callback(itemId, upgradeId);
    });
}

// The payload must be present as a string, but it may be empty.
void StoreEventListener::setItemPurchasedCallback(const ItemPurchasedCallback& callback) {
    impl_->addListener(Events::ItemPurchased, [callback](stage::EventCustom* event) {
        EventReader read(event, "setItemPurchasedCallback");
        const auto itemId = read.itemId(Events::Purchasable);
        const auto payload = read.text(Events::DeveloperPayload);
        if (read.ok()) callback(itemId, payload);
    });
}

void StoreEventListener::setMarketPurchaseStartedCallback(const MarketPurchaseStartedCallback& callback) {
    impl_->addListener(Events::MarketPurchaseStarted, [callback](stage::EventCustom* event) {
        EventReader read(event, "setMarketPurchaseStartedCallback");
        const auto itemId = read.itemId(Events::Purchasable);
        if (read.ok()) callback(itemId);
    });
}

// The extra info goes on as plain text pairs. IAPManager::onMarketPurchase takes the verification
// result and the order id from it, so an event without this map grants nothing.
void StoreEventListener::setMarketPurchaseCallback(const MarketPurchaseCallback& callback) {
    impl_->addListener(Events::MarketPurchase, [callback](stage::EventCustom* event) {
        EventReader read(event, "setMarketPurchaseCallback");
        const auto itemId = read.itemId(Events::Purchasable);
        const auto payload = read.text(Events::DeveloperPayload);
        const auto extraInfo = read.textMap(Events::ExtraInfo);
        if (read.ok()) callback(itemId, payload, extraInfo);
    });
}

void StoreEventListener::setMarketPurchaseCanceledCallback(const MarketPurchaseCanceledCallback& callback) {
    impl_->addListener(Events::MarketPurchaseCanceled, [callback](stage::EventCustom* event) {
        EventReader read(event, "setMarketPurchaseCanceledCallback");
        const auto itemId = read.itemId(Events::Purchasable);
        if (read.ok()) callback(itemId);
    });
}

// The event is not looked at, so the callback runs even when it carries no dictionary.
void StoreEventListener::setMarketItemsRefreshStartedCallback(const MarketItemsRefreshStartedCallback& callback) {
    impl_->addListener(Events::MarketItemsRefreshStarted, [callback](stage::EventCustom*) { callback(); });
}

// The items are reduced to their product ids, which are the market's ids and not the catalogue's
// item ids.
void StoreEventListener::setMarketItemsRefreshedCallback(const MarketItemsRefreshedCallback& callback) {
    impl_->addListener(Events::MarketItemsRefreshed, [callback](stage::EventCustom* event) {
        EventReader read(event, "setMarketItemsRefreshedCallback");
        const auto productIds = read.productIds(Events::MarketItems);
        if (read.ok()) callback(productIds);
    });
}

void StoreEventListener::setMarketItemsRefreshFailedCallback(const MarketItemsRefreshFailedCallback& callback) {
    impl_->addListener(Events::MarketItemsRefreshFailed, [callback](stage::EventCustom* event) {
        EventReader read(event, "setMarketItemsRefreshFailedCallback");
        const auto message = read.text(Events::ErrorMessage);
        if (read.ok()) callback(message);
    });
}

void StoreEventListener::setRestoreTransactionStartedCallback(const RestoreTransactionStartedCallback& callback) {
    impl_->addListener(Events::RestoreTransactionStarted, [callback](stage::EventCustom*) { callback(); });
}

// A false flag is a valid value and reaches the callback; only an absent or mistyped entry
// suppresses it.
void StoreEventListener::setRestoreTransactionFinishedCallback(const RestoreTransactionFinishedCallback& callback) {
    impl_->addListener(Events::RestoreTransactionFinished, [callback](stage::EventCustom* event) {
        EventReader read(event, "setRestoreTransactionFinishedCallback");
        const bool success = read.flag(Events::Success);
        if (read.ok()) callback(success);
    });
}

// The code is passed on as a bare number; a real code of 0 still reaches the callback, because
// ok() and not the value decides.
void StoreEventListener::setUnexpectedStoreErrorCallback(const UnexpectedStoreErrorCallback& callback) {
    impl_->addListener(Events::UnexpectedStoreError, [callback](stage::EventCustom* event) {
        EventReader read(event, "setUnexpectedStoreErrorCallback");
        const int code = read.integer(Events::ErrorCode);
        if (read.ok()) callback(code);
    });
}

} // namespace store
