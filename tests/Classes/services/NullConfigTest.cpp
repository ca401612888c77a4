/*
 * Checks that NullConfig keeps its defaults as texts and converts them when they are read, and
 * which types the factory accepts.
 */
#include "Classes/services/NullConfig.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "Classes/services/ConfigFactory.h"

namespace dravlon {
namespace {

TEST(NullConfigTest, DefaultsAreKeptAsTexts) {
    NullConfig config;
    config.setDefaultBool("sound", true);
    config.setDefaultLong("chips", -5);
    config.setDefaultDouble("scale", 2.5);
    config.setDefaultString("name", "tarvik");
    EXPECT_TRUE(config.getBool("sound"));
    EXPECT_EQ(config.getString("sound"), "true");
    EXPECT_EQ(config.getLong("chips"), -5);
    // Doubles are stored with six decimals, as std::to_string writes them.
    EXPECT_EQ(config.getString("scale"), "2.500000");
    EXPECT_DOUBLE_EQ(config.getDouble("scale"), 2.5);
    // A text that is no boolean reads as false and does not throw.
    EXPECT_FALSE(config.getBool("name"));
    // Setting a key again replaces its default.
    config.setDefaultBool("sound", false);
    EXPECT_FALSE(config.getBool("sound"));
}

TEST(NullConfigTest, MissingKeysAndNonNumbersThrow) {
    NullConfig config;
    config.setDefaultString("name", "tarvik");
    // There is no fallback value, so a key must have been given a default before it is read.
    EXPECT_THROW(config.getString("missing"), std::out_of_range);
    EXPECT_THROW(config.getLong("name"), std::invalid_argument);
}

TEST(ConfigFactoryTest, MakesANullConfigForTypesZeroAndOne) {
    EXPECT_NE(ConfigFactory::create(0), nullptr);
    EXPECT_NE(ConfigFactory::create(1), nullptr);
    // Unlike types 0 and 1, an unknown type gives null.
    EXPECT_EQ(ConfigFactory::create(2), nullptr);
}

} // namespace
} // namespace dravlon
