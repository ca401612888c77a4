/*
 * Checks how StoreEventListener turns the purchase kit's events into typed callbacks. A table
 * pairs setters with an event to post and the text the callback must produce; further tests feed
 * malformed details, register twice, use several listeners and let a callback clear or destroy its
 * listener. Posting only queues an event and kit_.step() delivers it, so expectations about
 * callbacks come after a step. Refused input is recognised by the assertion lines read back from
 * the kit's log.
 */
#include "Classes/iap/StoreEventListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchaseWithMarket.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualCurrency.h"
#include "platform/purchase/VirtualCurrencyPack.h"
#include "platform/stage/Array.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Double.h"
#include "platform/stage/Integer.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace store {
namespace {

using Events = stage::purchase::StoreEvents;

// The callbacks receive an item's id and not the item, so chip_id is the part of this object that
// the table expects back.
stage::purchase::VirtualItem* currency() {
    return stage::purchase::VirtualCurrency::create(stage::String::create("Chip"), stage::String::create("Chip"),
                                                    stage::String::create("chip_id"));
}

// Other ids let a pack stand in for a good, as with "hat" below: the listener passes on the id
// whatever the item's class is.
stage::purchase::VirtualItem* pack(const std::string& itemId = "chip_pack_1_id") {
    return stage::purchase::VirtualCurrencyPack::create(
        stage::String::create(""), stage::String::create(""), stage::String::create(itemId),
        stage::Integer::create(100000), stage::String::create("chip_id"),
        stage::purchase::PurchaseWithMarket::create(stage::String::create("product.1"), stage::Double::create(0.0)));
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    // The comma depends on the text gathered so far, not on the position, so leading empty texts
    // vanish: {"b", "a"} gives b,a but {"", "a"} gives just a.
    for (const auto& text : texts) all += (all.empty() ? "" : ",") + text;
    return all;
}

// One setter: how a test registers a callback that describes its arguments, how the kit posts
// the event, and what the callback must have seen.
struct SetterCase {
    const char* setter;
    // The callback keeps a reference to the string, which must therefore outlive the listener it
    // is registered with.
    std::function<void(StoreEventListener&, std::string&)> listen;
    std::function<void()> post;
    std::string seen;
};

// A further setter is covered by adding a row. The rows are independent of each other, since the
// test gives each a listener of its own.
std::vector<SetterCase> setterCases() {
    return {
        {"CurrencyBalanceChanged",
         [](StoreEventListener& l, std::string& seen) {
             // The new balance comes before the change: 150000 is the balance after 100000 were
             // added.
             l.setCurrencyBalanceChangedCallback([&seen](const std::string& id, int balance, int added) {
                 seen = id + " " + std::to_string(balance) + " " + std::to_string(added);
             });
         },
         [] { Events::postCurrencyBalanceChanged(currency(), 150000, 100000); }, "chip_id 150000 100000"},
        {"GoodBalanceChanged",
         [](StoreEventListener& l, std::string& seen) {
             // A loss is passed on with its sign, here a change of -2 that leaves 1.
             l.setGoodBalanceChangedCallback([&seen](const std::string& id, int balance, int added) {
                 seen = id + " " + std::to_string(balance) + " " + std::to_string(added);
             });
         },
         [] { Events::postGoodBalanceChanged(pack("hat"), 1, -2); }, "hat 1 -2"},
        {"GoodUpgrade",
         [](StoreEventListener& l, std::string& seen) {
             // The item comes first and its upgrade second; different ids make a swap visible.
             l.setGoodUpgradeCallback([&seen](const std::string& id, const std::string& upgrade) { seen = id + " " + upgrade; });
         },
         [] { Events::postGoodUpgrade(pack("hat"), pack("hat_2")); }, "hat hat_2"},
        {"ItemPurchased",
         [](StoreEventListener& l, std::string& seen) {
             l.setItemPurchasedCallback([&seen](const std::string& id, const std::string& payload) { seen = id + " " + payload; });
         },
         [] { Events::postItemPurchased(pack(), "payload"); }, "chip_pack_1_id payload"},
        {"MarketPurchaseStarted",
         [](StoreEventListener& l, std::string& seen) {
             l.setMarketPurchaseStartedCallback([&seen](const std::string& id) { seen = id; });
         },
         [] { Events::postMarketPurchaseStarted(pack()); }, "chip_pack_1_id"},
        {"MarketPurchase",
         [](StoreEventListener& l, std::string& seen) {
             l.setMarketPurchaseCallback([&seen](const std::string& id, const std::string& payload,
                                                 const std::unordered_map<std::string, std::string>& extra) {
                 // The map has no fixed order, so the text takes one known entry and the number of
                 // entries instead of printing them all. at() throws if orderId did not arrive.
                 seen = id + " " + payload + " " + extra.at("orderId") + " " + std::to_string(extra.size());
             });
         },
         [] { Events::postMarketPurchase(pack(), "p", {{"orderId", "o-1"}, {"verified", "true"}}); },
         "chip_pack_1_id p o-1 2"},
        {"MarketPurchaseCanceled",
         [](StoreEventListener& l, std::string& seen) {
             l.setMarketPurchaseCanceledCallback([&seen](const std::string& id) { seen = id; });
         },
         [] { Events::postMarketPurchaseCanceled(pack()); }, "chip_pack_1_id"},
        {"MarketItemsRefreshStarted",
         [](StoreEventListener& l, std::string& seen) { l.setMarketItemsRefreshStartedCallback([&seen] { seen = "started"; }); },
         [] { Events::postMarketItemsRefreshStarted(); }, "started"},
        {"MarketItemsRefreshed",
         [](StoreEventListener& l, std::string& seen) {
             // The brackets tell an empty list, [], from a callback that never ran, which leaves
             // the text empty.
             l.setMarketItemsRefreshedCallback([&seen](const std::vector<std::string>& ids) { seen = "[" + joined(ids) + "]"; });
         },
         [] {
             // Posted with b before a, so that a listener that sorted the ids would be noticed.
             Events::postMarketItemsRefreshed(
                 {stage::purchase::MarketItem::create("b", 1.0), stage::purchase::MarketItem::create("a", 2.0)});
         },
         "[b,a]"},
        {"MarketItemsRefreshFailed",
         [](StoreEventListener& l, std::string& seen) {
             l.setMarketItemsRefreshFailedCallback([&seen](const std::string& message) { seen = message; });
         },
         [] { Events::postMarketItemsRefreshFailed("offline"); }, "offline"},
        {"RestoreTransactionStarted",
         [](StoreEventListener& l, std::string& seen) { l.setRestoreTransactionStartedCallback([&seen] { seen = "started"; }); },
         [] { Events::postRestoreTransactionStarted(); }, "started"},
        {"RestoreTransactionFinished",
         [](StoreEventListener& l, std::string& seen) {
             // Turned into a word because an untouched string must differ from both results.
             l.setRestoreTransactionFinishedCallback([&seen](bool success) { seen = success ? "yes" : "no"; });
         },
         [] { Events::postRestoreTransactionFinished(true); }, "yes"},
        {"UnexpectedStoreError",
         [](StoreEventListener& l, std::string& seen) {
             l.setUnexpectedStoreErrorCallback([&seen](int code) { seen = std::to_string(code); });
         },
         [] { Events::postUnexpectedStoreError(3); }, "3"},
    };
}

class StoreEventListenerTest : public ::testing::Test {
protected:
    // Searches everything logged since the last clearing, so a check about a single step needs the
    // log cleared before it.
    bool asserted(const std::string& function) const {
        return kit_.logContains("Classes/iap/StoreEventListener function:" + function);
    }

    std::string seen_;
    stage::StageTestKit kit_;
};

TEST_F(StoreEventListenerTest, EverySetterHandsTheEventsEntriesToItsCallback) {
    for (const auto& setter : setterCases()) {
        SCOPED_TRACE(setter.setter);
        // Removes the previous row's text; otherwise the check before the step would fail and a
        // callback that never ran could go unnoticed.
        seen_.clear();
        // A new listener per row, destroyed at the end of the turn, so no callback of an earlier
        // row is still registered.
        StoreEventListener listener;
        setter.listen(listener, seen_);
        setter.post();
        EXPECT_EQ(seen_, "") << "events arrive at the next frame";
        kit_.step();
        EXPECT_EQ(seen_, setter.seen);
    }
    // Covers all rows at once: well-formed events must not write a single assertion line.
    EXPECT_FALSE(kit_.logContains("stage_assert"));
}

// A dictionary whose entries are of other types than the kit's: the callback is skipped and
// one assertion line names the setter.
TEST_F(StoreEventListenerTest, MissingOrMistypedEntriesSkipTheCallback) {
    struct Case {
        const char* event;
        const char* function;
        std::function<stage::Dictionary*()> details;
    };
    // Makes a dictionary with a single entry, so that a row can spoil just the value it is about.
    const auto with = [](const char* key, stage::Ref* value) {
        auto* details = stage::Dictionary::create();
        details->setObject(value, key);
        return details;
    };
    // The first two rows give a text where a number or an item is needed, and the third leaves its
    // entry out. The last two hide the wrong type one level deeper.
    const std::vector<Case> cases = {
        {Events::UnexpectedStoreError, "setUnexpectedStoreErrorCallback",
         [&] { return with(Events::ErrorCode, stage::String::create("3")); }},
        {Events::MarketPurchaseStarted, "setMarketPurchaseStartedCallback",
         [&] { return with(Events::Purchasable, stage::String::create("chip_pack_1_id")); }},
        {Events::RestoreTransactionFinished, "setRestoreTransactionFinishedCallback",
         [&] { return stage::Dictionary::create(); }},
        {Events::MarketPurchase, "setMarketPurchaseCallback",
         [&] {
             // The item and the payload are sound. Only the order id inside the nested dictionary
             // is an integer instead of a text, and that alone must stop the callback.
             auto* details = with(Events::Purchasable, pack());
             details->setObject(stage::String::create(""), Events::DeveloperPayload);
             details->setObject(with("orderId", stage::Integer::create(7)), Events::ExtraInfo);
             return details;
         }},
        {Events::MarketItemsRefreshed, "setMarketItemsRefreshedCallback",
         [&] {
             // The entry is an array as expected, but its element is a text and not a market item.
             auto* items = stage::Array::create();
             items->addObject(stage::String::create("product.1"));
             return with(Events::MarketItems, items);
         }},
    };
    // One counter for all callbacks is enough, because none of them may run; it is checked once at
    // the end.
    int calls = 0;
    // A single listener can hold all five, since the limit of one callback applies to each event
    // separately.
    StoreEventListener listener;
    listener.setUnexpectedStoreErrorCallback([&](int) { ++calls; });
    listener.setMarketPurchaseStartedCallback([&](const std::string&) { ++calls; });
    listener.setRestoreTransactionFinishedCallback([&](bool) { ++calls; });
    listener.setMarketPurchaseCallback(
        [&](const std::string&, const std::string&, const std::unordered_map<std::string, std::string>&) { ++calls; });
    listener.setMarketItemsRefreshedCallback([&](const std::vector<std::string>&) { ++calls; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        kit_.clearLog();
        Events::post(c.event, c.details());
        kit_.step();
        EXPECT_TRUE(asserted(c.function));
        // Exactly one line: the bad event is reported once, and the callbacks for other events
        // stay silent.
        EXPECT_EQ(kit_.logLines().size(), 1u);
    }
    kit_.clearLog();
    // Details that are null must end in the same assertion as a wrong entry.
    Events::post(Events::UnexpectedStoreError, nullptr);
    kit_.step();
    EXPECT_TRUE(asserted("setUnexpectedStoreErrorCallback"));
    EXPECT_EQ(calls, 0);
}

TEST_F(StoreEventListenerTest, ASecondCallbackForAnEventIsRefusedUntilClear) {
    std::vector<std::string> runs;
    StoreEventListener listener;
    // The first registration stays in force. The second is dropped with one assertion line from
    // addListener, so the event below runs "first" alone.
    listener.setMarketPurchaseCanceledCallback([&](const std::string&) { runs.push_back("first"); });
    listener.setMarketPurchaseCanceledCallback([&](const std::string&) { runs.push_back("second"); });
    EXPECT_TRUE(asserted("addListener"));
    EXPECT_EQ(kit_.logLines().size(), 1u);
    Events::postMarketPurchaseCanceled(pack());
    kit_.step();
    EXPECT_EQ(runs, std::vector<std::string>{"first"});

    // After clear the event reaches no one, so the list still has its single entry from before.
    listener.clear();
    Events::postMarketPurchaseCanceled(pack());
    kit_.step();
    EXPECT_EQ(runs, std::vector<std::string>{"first"});

    // The line about the refused registration is still in the log and would make the check for its
    // absence fail.
    kit_.clearLog();
    listener.setMarketPurchaseCanceledCallback([&](const std::string&) { runs.push_back("third"); });
    EXPECT_FALSE(asserted("addListener"));
    Events::postMarketPurchaseCanceled(pack());
    kit_.step();
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "third"}));
}

TEST_F(StoreEventListenerTest, TwoListenersBothHearAnEventAndAnEmptyRefreshIsAnEmptyList) {
    std::vector<std::vector<std::string>> lists;
    // The limit of one callback per event holds within a listener, not across listeners, so both
    // registrations succeed.
    StoreEventListener first;
    StoreEventListener second;
    first.setMarketItemsRefreshedCallback([&](const std::vector<std::string>& ids) { lists.push_back(ids); });
    second.setMarketItemsRefreshedCallback([&](const std::vector<std::string>& ids) { lists.push_back(ids); });
    Events::postMarketItemsRefreshed({});
    kit_.step();
    // Two empty lists mean that both callbacks ran. Had an empty refresh been treated as missing
    // input, the outer list would have no entries.
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}, {}}));
}

TEST_F(StoreEventListenerTest, ACallbackMayClearItsListenerOrDestroyItsOwner) {
    int clearedCalls = 0;
    int destroyedCalls = 0;
    StoreEventListener clearing;
    // The callback changes the listener that is just calling it, so the listener must cope with
    // losing its registrations during delivery.
    clearing.setMarketPurchaseStartedCallback([&](const std::string&) {
        ++clearedCalls;
        clearing.clear();
    });
    // Held by a unique_ptr so that the callback can destroy the listener at a chosen moment.
    auto owned = std::make_unique<StoreEventListener>();
    owned->setMarketPurchaseStartedCallback([&](const std::string&) {
        ++destroyedCalls;
        // Kept as the last statement: the callback may be destroyed along with its listener, so
        // nothing after this could rely on the captures.
        owned.reset();
    });
    Events::postMarketPurchaseStarted(pack());
    // Both events are queued before the one step. The second finds no callback left, which is why
    // each counter stops at 1.
    Events::postMarketPurchaseStarted(pack());
    kit_.step();
    EXPECT_EQ(clearedCalls, 1);
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_EQ(owned, nullptr);
}

} // namespace
} // namespace store
