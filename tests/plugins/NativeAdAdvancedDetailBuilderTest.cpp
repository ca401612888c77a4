/*
 * Checks that the detail builder keeps one value per asset, whether it is set by a flag or by a
 * view id.
 */
#include "plugins/NativeAdAdvancedDetailBuilder.h"

#include <gtest/gtest.h>

namespace quillfen::plugin::ads::admob {
namespace {

TEST(NativeAdAdvancedDetailBuilderTest, TheLaterSetterOfAnAssetWins) {
    using Builder = NativeAdAdvancedDetailBuilder;
    EXPECT_EQ(Builder().setUsingHealine(true).setUsingHealineId("view_7").build().at("asset_headline"), "view_7");
    EXPECT_EQ(Builder().setUsingHealineId("view_7").setUsingHealine(true).build().at("asset_headline"), "true");
    // A false flag is stored as "false" and not dropped; the order of the setters does not affect
    // the map.
    EXPECT_EQ(Builder().setUsingLogo(false).setUsingCallToAction(true).build(),
              (Builder::Detail{{"asset_call_to_action", "true"}, {"asset_logo", "false"}}));
}

} // namespace
} // namespace quillfen::plugin::ads::admob
