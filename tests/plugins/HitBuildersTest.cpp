/*
 * Checks the hit maps that the builders produce, without a plug-in. Setters are chained on a
 * temporary builder and build returns the finished map. Most tests compare the whole map, so a
 * stray key fails them, or look up single keys where numbering or number format is the point. A
 * key that is missing makes at() throw, which also fails the test.
 */
#include "plugins/HitBuilders.h"

#include <gtest/gtest.h>

namespace quillfen::plugin::analytics {
namespace {

using Hit = HitBuilders::Hit;

TEST(HitBuildersTest, AnEventCarriesExactlyItsFiveParameters) {
    EXPECT_EQ(HitBuilders::EventBuilder("a", "b").setLabel("c").setValue(3).build(),
              (Hit{{"&t", "event"}, {"&ec", "a"}, {"&ea", "b"}, {"&el", "c"}, {"&ev", "3"}}));
}

TEST(HitBuildersTest, EachBuilderWritesItsHitType) {
    EXPECT_EQ(HitBuilders::ScreenViewBuilder().build(), (Hit{{"&t", "screenview"}}));
    EXPECT_EQ(HitBuilders::TimingBuilder("c", "v", 12).setLabel("l").build(),
              (Hit{{"&t", "timing"}, {"&utc", "c"}, {"&utv", "v"}, {"&utt", "12"}, {"&utl", "l"}}));
    EXPECT_EQ(HitBuilders::SocialBuilder().setNetwork("n").setAction("a").setTarget("t").build(),
              (Hit{{"&t", "social"}, {"&sn", "n"}, {"&sa", "a"}, {"&st", "t"}}));
    EXPECT_EQ(HitBuilders::ExceptionBuilder().setDescription("d").setFatal(true).build(),
              (Hit{{"&t", "exception"}, {"&exd", "d"}, {"&exf", "1"}}));
    // False is written out as "0"; the key is not left out.
    EXPECT_EQ(HitBuilders::ExceptionBuilder().setFatal(false).build().at("&exf"), "0");
}

TEST(HitBuildersTest, ProductsAreNumberedInOrderOfAddition) {
    // Numbering starts at 1 and follows the calls, so "X" added first becomes &pr1 although its
    // price is the higher one.
    const Hit hit = HitBuilders::ScreenViewBuilder()
                        .addProduct(Product().setId("X").setPrice(2.0f))
                        .addProduct(Product().setId("Y").setPrice(1.5f))
                        .build();
    EXPECT_EQ(hit.at("&pr1id"), "X");
    EXPECT_EQ(hit.at("&pr2id"), "Y");
    EXPECT_EQ(hit.at("&pr1pr"), "2");
    EXPECT_EQ(hit.at("&pr2pr"), "1.5");
}

TEST(HitBuildersTest, ImpressionListsAreNumberedByName) {
    // The lists are numbered by sorted name, not by first use: "b" is added first but becomes list
    // 2, behind "a". Within a list the products keep their order of addition, so "r", the second
    // one in "b", ends up under &il2pi2id.
    const Hit hit = HitBuilders::ScreenViewBuilder()
                        .addImpression(Product().setId("p"), "b")
                        .addImpression(Product().setId("q"), "a")
                        .addImpression(Product().setId("r"), "b")
                        .build();
    EXPECT_EQ(hit.at("&il1nm"), "a");
    EXPECT_EQ(hit.at("&il2nm"), "b");
    EXPECT_EQ(hit.at("&il1pi1id"), "q");
    EXPECT_EQ(hit.at("&il2pi2id"), "r");
}

TEST(HitBuildersTest, OnlyTheLastProductActionIsKept) {
    const Hit hit = HitBuilders::ScreenViewBuilder()
                        .setProductAction(ProductAction(ProductAction::ActionAdd).setTransactionId("1"))
                        .setProductAction(ProductAction(ProductAction::ActionPurchase))
                        .build();
    // The second action replaces the first one whole. The transaction id "1" belonged to the
    // first, so no key for it remains.
    EXPECT_EQ(hit, (Hit{{"&t", "screenview"}, {"&pa", "purchase"}}));
}

TEST(HitBuildersTest, NumbersAreWrittenAsTexts) {
    // The numbers have the form of a default C++ stream with six significant digits: 2.0 becomes
    // "2" and 1234567 becomes "1.23457e+06". The index given to a metric or dimension becomes part
    // of its key, and set writes a key as it stands.
    const Hit hit = HitBuilders::ScreenViewBuilder()
                        .setCustomMetric(1, 5.5f)
                        .setCustomMetric(2, 2.0f)
                        .setCustomMetric(3, 1234567.0f)
                        .setCustomDimension(4, "d")
                        .set("plain", "unchanged")
                        .build();
    EXPECT_EQ(hit.at("&cm1"), "5.5");
    EXPECT_EQ(hit.at("&cm2"), "2");
    EXPECT_EQ(hit.at("&cm3"), "1.23457e+06");
    EXPECT_EQ(hit.at("&cd4"), "d");
    EXPECT_EQ(hit.at("plain"), "unchanged");
}

} // namespace
} // namespace quillfen::plugin::analytics
