/*
 * Checks that the store's builders refuse incomplete input with one log line for each absent
 * value, and otherwise return an object carrying the last values set. The first test compares
 * counts of assertion lines with the number of required values, the second reads built objects
 * back, and the third follows the reference count of a purchase type through the life of a
 * builder. They share a StageTestKit for its log and for stepping a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/iap/LifetimeVGBuilder.h"
#include "Classes/iap/PurchaseWithMarketBuilder.h"
#include "Classes/iap/PurchaseWithVirtualItemBuilder.h"
#include "Classes/iap/SingleUsePackVGBuilder.h"
#include "Classes/iap/SingleUseVGBuilder.h"
#include "Classes/iap/VirtualCurrencyBuilder.h"
#include "Classes/iap/VirtualCurrencyPackBuilder.h"
#include "platform/purchase/MarketItem.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace store {
namespace {

class ItemBuilderTest : public ::testing::Test {
protected:
    // Counts the lines that begin with the given source and its build function. The search at
    // position 0 ignores the text elsewhere in a line, and the line number that follows is not
    // compared, so edits that shift the builder's code do not matter.
    int assertionLines(const std::string& source) const {
        int count = 0;
        for (const auto& line : kit_.logLines())
            if (line.text.rfind(source + " function:build line:", 0) == 0) ++count;
        return count;
    }

    stage::StageTestKit kit_;
};

TEST_F(ItemBuilderTest, EachAbsentRequiredValueWritesALineAndNothingIsBuilt) {
    struct Case {
        const char* builder;
        // Reduces each build to a bool, so that builders with different result types fit into one
        // table.
        std::function<bool()> buildsSomething;
        const char* source;
        int required;
    };
    // An untouched builder lacks everything, so its row expects the full number of required
    // values, such as 3 for a currency and 6 for a pack. Items and purchase types log under
    // different source names.
    const std::vector<Case> cases = {
        {"VirtualCurrency", [] { return VirtualCurrencyBuilder().build() != nullptr; }, "Classes/iap/VirtualItemBuilder", 3},
        {"VirtualCurrencyPack", [] { return VirtualCurrencyPackBuilder().build() != nullptr; }, "Classes/iap/VirtualItemBuilder", 6},
        {"SingleUseVG", [] { return SingleUseVGBuilder().build() != nullptr; }, "Classes/iap/VirtualItemBuilder", 4},
        {"SingleUsePackVG", [] { return SingleUsePackVGBuilder().build() != nullptr; }, "Classes/iap/VirtualItemBuilder", 6},
        {"LifetimeVG", [] { return LifetimeVGBuilder().build() != nullptr; }, "Classes/iap/VirtualItemBuilder", 4},
        {"PurchaseWithMarket", [] { return PurchaseWithMarketBuilder().build() != nullptr; }, "Classes/iap/PurchaseTypeBuilder", 2},
        {"PurchaseWithVirtualItem", [] { return PurchaseWithVirtualItemBuilder().build() != nullptr; }, "Classes/iap/PurchaseTypeBuilder", 2},
        {"pack without its currency id",
         [] {
             // Everything but the currency id is set, so one line is expected. Empty texts and a
             // price of 0 count as set.
             return VirtualCurrencyPackBuilder()
                        .setName("")
                        .setDescription("")
                        .setItemId("chip_pack_1_id")
                        .setCurrencyAmount(100000)
                        .setPurchaseType(PurchaseWithMarketBuilder().setProductId("p").setPrice(0).build())
                        .build() != nullptr;
         },
         "Classes/iap/VirtualItemBuilder", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.builder);
        // Without this the counts would add up from row to row: 3 lines, then 9 for the second
        // builder.
        kit_.clearLog();
        EXPECT_FALSE(c.buildsSomething());
        EXPECT_EQ(assertionLines(c.source), c.required);
    }
}

TEST_F(ItemBuilderTest, APackIsBuiltFromTheLastValuesAndEmptyTextsCount) {
    auto* marketType = PurchaseWithMarketBuilder().setProductId("old").setProductId("product.1").setPrice(0.0f).build();
    VirtualCurrencyPackBuilder builder;
    // The amount is set twice; 100000 replaces 5.
    builder.setName("").setDescription("").setItemId("chip_pack_1_id").setCurrencyAmount(5).setCurrencyAmount(100000);
    builder.setCurrencyItemId("chip_id").setPurchaseType(marketType);
    auto* pack = builder.build();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getItemId(), "chip_pack_1_id");
    EXPECT_EQ(pack->getName(), "");
    EXPECT_EQ(pack->getCurrencyAmount(), 100000);
    EXPECT_EQ(pack->getCurrencyItemId(), "chip_id");
    EXPECT_EQ(pack->getMarketItem()->getProductId(), "product.1");
    EXPECT_NE(builder.build(), pack) << "build may be called again";
    // No assertion line at all, although the name, the description and the price were empty or
    // zero.
    EXPECT_EQ(kit_.logLines().size(), 0u);

    auto* paid = PurchaseWithVirtualItemBuilder().setItemId("chip_id").setAmount(30).build();
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->getTargetItemId(), "chip_id");
    EXPECT_EQ(paid->getAmount(), 30);
    // The same kind of setter chain with a virtual price: the five hints cost 30 of chip_id.
    auto* goods = SingleUsePackVGBuilder().setGoodId("hint").setGoodAmount(5).setName("n").setDescription("d")
                      .setItemId("hints_5").setPurchaseType(paid).build();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->getGoodItemId(), "hint");
    EXPECT_EQ(goods->getGoodAmount(), 5);
}

TEST_F(ItemBuilderTest, ABuilderRetainsItsPurchaseTypeOnce) {
    // The RefPtr takes its own reference before the frame below ends the autoreleased one; a plain
    // pointer would be left dangling.
    stage::RefPtr<stage::purchase::PurchaseWithMarket> type =
        PurchaseWithMarketBuilder().setProductId("p").setPrice(1.0f).build();
    kit_.step();  // the autoreleased reference is gone; `type` holds the only one
    ASSERT_EQ(type->getReferenceCount(), 1u);
    {
        LifetimeVGBuilder builder;
        builder.setPurchaseType(type.get());
        // Setting the same object again must leave the count at 2, one for `type` and one for the
        // builder. A second retain without a release would give 3.
        builder.setPurchaseType(type.get());
        EXPECT_EQ(type->getReferenceCount(), 2u);
        // Replacing the purchase type releases the old one, which takes the count from 2 back to
        // 1.
        builder.setPurchaseType(PurchaseWithVirtualItemBuilder().setItemId("chip_id").setAmount(1).build());
        EXPECT_EQ(type->getReferenceCount(), 1u);
        // Held again, so that the end of the block shows the builder's destructor giving its
        // reference back.
        builder.setPurchaseType(type.get());
    }
    EXPECT_EQ(type->getReferenceCount(), 1u);
}

} // namespace
} // namespace store
