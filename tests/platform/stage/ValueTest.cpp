/*
 * Checks the variant type Value and the reference-counted boxed types kept in Array and
 * Dictionary. The conversion table builds one Value per row and reads it back as each scalar type.
 * The other tests cover copying, comparison and text output of nested values, and the reference
 * counts that containers add and give back.
 */
#include "platform/stage/Value.h"

#include <gtest/gtest.h>

#include "platform/stage/Array.h"
#include "platform/stage/Bool.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Double.h"
#include "platform/stage/Integer.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

struct ConversionCase {
  // A plain function pointer, which the captureless lambdas in the table convert to; the value is
  // built inside the test rather than when the table is registered.
  Value (*make)();
  bool asBool;
  int asInt;
  double asDouble;
  std::string asString;
};

class ValueConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ValueConversionTest, ScalarsConvertToOneAnother) {
  const ConversionCase& c = GetParam();
  const Value value = c.make();
  EXPECT_EQ(value.asBool(), c.asBool);
  EXPECT_EQ(value.asInt(), c.asInt);
  EXPECT_DOUBLE_EQ(value.asDouble(), c.asDouble);
  EXPECT_EQ(value.asString(), c.asString);
}

// Conversions don't fail but fall back: 1e300 can't fit an int and gives 0, and a vector gives
// false, 0 and an empty string. Text is parsed as a number, so "12.75" gives 12 as an int and "0"
// is false, while fractions are cut, as 2.5 becomes 2.
INSTANTIATE_TEST_SUITE_P(Values, ValueConversionTest,
                         testing::Values(ConversionCase{[] { return Value(); }, false, 0, 0.0, ""},
                                         ConversionCase{[] { return Value(true); }, true, 1, 1.0, "true"},
                                         ConversionCase{[] { return Value(-7); }, true, -7, -7.0, "-7"},
                                         ConversionCase{[] { return Value(2.5); }, true, 2, 2.5, "2.5"},
                                         ConversionCase{[] { return Value(1e300); }, true, 0, 1e300, "1.0000000000000001e+300"},
                                         ConversionCase{[] { return Value("12.75"); }, true, 12, 12.75, "12.75"},
                                         ConversionCase{[] { return Value("0"); }, false, 0, 0.0, "0"},
                                         ConversionCase{[] { return Value(ValueVector{1, 2}); }, false, 0, 0.0, ""}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ValueTest, CopiesAreDeepAndCompareByContent) {
  ValueMap inner{{"cards", ValueVector{Value(3), Value("x")}}};
  Value original(ValueMap{{"seat", Value(2)}, {"inner", Value(inner)}});
  Value copy = original;
  EXPECT_EQ(copy, original);
  // The accessors return references into the copy, so this appends three levels down. A shallow
  // copy would let the change show up in original, whose list must keep its 2 elements.
  copy.asValueMap()["inner"].asValueMap()["cards"].asValueVector().push_back(Value(true));
  EXPECT_FALSE(copy == original);
  EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("cards").asValueVector().size(), 2u);
  // Keys come out sorted, "inner" before "seat", although "seat" was given first.
  EXPECT_EQ(original.getDescription(), R"({"inner":{"cards":[3,"x"]},"seat":2})");
  // Reading a number as a map yields an empty map instead of failing.
  EXPECT_TRUE(Value(5).asValueMap().empty());
}

TEST(BoxedTest, ContainersRetainWhatTheyHold) {
  StageTestKit kit;
  RefPtr<Array> array = Array::create();
  RefPtr<Dictionary> dictionary = Dictionary::create();
  RefPtr<String> text = String::create("chip_pack_1_id");
  kit.step();  // drains the pool: only the smart pointers hold them
  array->addObject(text.get());
  dictionary->setObject(text.get(), "item");
  dictionary->setObject(Integer::create(3), "count");
  // One reference each from the smart pointer, the array and the dictionary.
  EXPECT_EQ(text->getReferenceCount(), 3u);
  // Setting an existing key replaces its object and must release the old one, which takes the
  // count from 3 to 2.
  dictionary->setObject(Double::create(1.5), "item");
  EXPECT_EQ(text->getReferenceCount(), 2u);
  EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"count", "item"}));
  // The cast is unchecked, so it relies on "count" having been stored as an Integer above.
  EXPECT_EQ(static_cast<Integer*>(dictionary->objectForKey("count"))->getValue(), 3);
  EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
  array->removeAllObjects();
  EXPECT_EQ(text->getReferenceCount(), 1u);
  EXPECT_TRUE(Bool::create(true)->getValue());
  EXPECT_EQ(String::create("42")->intValue(), 42);
}

}  // namespace
}  // namespace stage
