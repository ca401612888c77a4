/*
 * Checks JSON in both directions. Texts go through parse() into stage values, where failure shows
 * as a null value, and values go back to text through the writers of JSONUtils; several tests
 * chain the two to prove that nothing is lost. The JSONLoad tests parse into a rapidjson document
 * first and then read single members from it, looking at what a missing or wrongly typed member
 * gives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "Classes/common/JSONLoad.h"
#include "Classes/common/JSONUtils.h"
#include "platform/stage/Array.h"
#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Double.h"

namespace {

using stage::Value;
using stage::ValueMap;
using stage::ValueVector;

Value parse(const std::string& text) {
    return JSONUtils::gI()->valueFromString(text);
}

// The null is dropped and not kept as an empty element, so later elements move up: true is fifth
// in the text but found at index 3.
TEST(JSONUtilsTest, ArrayElementsConvertByTypeAndNullIsLeftOut) {
    const Value value = parse(R"([1, 2.5, "text", null, true])");
    ASSERT_EQ(value.getType(), Value::Type::Vector);
    const ValueVector& elements = value.asValueVector();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0].getType(), Value::Type::Integer);
    EXPECT_EQ(elements[0].asInt(), 1);
    EXPECT_EQ(elements[1].getType(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(elements[1].asDouble(), 2.5);
    EXPECT_EQ(elements[2].asString(), "text");
    EXPECT_EQ(elements[3].getType(), Value::Type::Boolean);
    EXPECT_TRUE(elements[3].asBool());
}

// 2147483648 is one more than a 32-bit int can hold and becomes a double, while -2147483648 is
// exactly the smallest int and stays an integer. A null member leaves no entry, so looking it up
// with at() would throw.
TEST(JSONUtilsTest, ObjectMembersNestAndLargeNumbersBecomeDoubles) {
    const Value value = parse(R"({"big": 2147483648, "small": -2147483648, "gone": null,
                                   "inner": {"list": [{"a": "b"}]}})");
    ASSERT_EQ(value.getType(), Value::Type::Map);
    const ValueMap& members = value.asValueMap();
    EXPECT_EQ(members.count("gone"), 0u);
    EXPECT_EQ(members.at("big").getType(), Value::Type::Double);
    EXPECT_EQ(members.at("small").getType(), Value::Type::Integer);
    const Value& inner = members.at("inner").asValueMap().at("list").asValueVector().at(0);
    EXPECT_EQ(inner.asValueMap().at("a").asString(), "b");
}

// The first four are valid JSON but have a scalar at the root, which is refused. The rest are
// broken: empty, unclosed, a trailing comma, and text after the closing brace.
TEST(JSONUtilsTest, AnythingButARootObjectOrArrayHoldsNothing) {
    for (const char* text : {"42", "\"text\"", "true", "null", "", "{", "[1,]", "{\"a\":1} x"}) {
        EXPECT_TRUE(parse(text).isNull()) << text;
    }
}

// Nesting is limited by JSONLoad::MaxDepth. A reader that recursed without a limit would take a
// stack frame for each of the million levels and crash the test instead of failing it.
TEST(JSONUtilsTest, DeeplyNestedReplyIsRefusedWithoutExhaustingTheStack) {
    const int levels = 1000000;
    const std::string deep = std::string(levels, '[') + std::string(levels, ']');
    EXPECT_TRUE(parse(deep).isNull());
    // Objects are tried as well as arrays, so that the limit is seen to hold for both kinds of
    // nesting.
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 200000; ++i) text += "{\"a\":";
        text += "1";
        text += std::string(200000, '}');
        return text;
    }();
    EXPECT_TRUE(parse(deepObject).isNull());

    // Exactly MaxDepth levels must still read, which makes the limit inclusive.
    const std::string allowed = std::string(JSONLoad::MaxDepth, '[') + std::string(JSONLoad::MaxDepth, ']');
    EXPECT_EQ(parse(allowed).getType(), Value::Type::Vector);
}

// Readers fall back to zero, false or empty when a member is missing or has the wrong type.
// Conversion is narrow: loadInt takes the text "12" as 12 but gives 0 for 1.5 rather than cutting
// it to 1, loadString does not turn 7 into "7", and loadBool does not take 1 for true.
TEST(JSONLoadTest, MemberReaders) {
    rapidjson::Document document;
    ASSERT_TRUE(JSONUtils::gI()->parseJSONFromString(
        R"({"int": 7, "text": "12", "word": "x", "real": 1.5, "yes": true, "one": 1, "nothing": null,
            "list": [1, 2], "map": {"k": 1}})",
        document));
    EXPECT_EQ(JSONLoad::loadInt(document, "int"), 7);
    EXPECT_EQ(JSONLoad::loadInt(document, "text"), 12);
    EXPECT_EQ(JSONLoad::loadInt(document, "nothing"), 0);
    EXPECT_EQ(JSONLoad::loadInt(document, "missing"), 0);
    EXPECT_EQ(JSONLoad::loadInt(document, "real"), 0);
    EXPECT_FLOAT_EQ(JSONLoad::loadFloat(document, "real"), 1.5f);
    EXPECT_FLOAT_EQ(JSONLoad::loadFloat(document, "missing"), 0.0f);
    EXPECT_EQ(JSONLoad::loadString(document, "word"), "x");
    EXPECT_EQ(JSONLoad::loadString(document, "int"), "");
    EXPECT_TRUE(JSONLoad::loadBool(document, "yes"));
    EXPECT_FALSE(JSONLoad::loadBool(document, "one"));
    EXPECT_EQ(JSONLoad::loadArray(document, "list").size(), 2u);
    EXPECT_TRUE(JSONLoad::loadArray(document, "map").empty());
    EXPECT_EQ(JSONLoad::loadDictionary(document, "map").size(), 1u);
    EXPECT_TRUE(JSONLoad::loadDictionary(document, "missing").empty());
}

TEST(JSONUtilsTest, ValuesWriteBackAsJSONWithEscapedTexts) {
    const ValueMap map{{"b", Value(ValueVector{Value(1), Value(true), Value()})}, {"a", Value("q\"\\\n")}};
    EXPECT_EQ(JSONUtils::gI()->JSONStringFromDictionary(map),
              R"({"a":"q\u0022\u005c\u000a","b":[1,true,null]})");
    const std::string text = JSONUtils::gI()->JSONStringFromValue(Value(ValueMap{{"x", Value(2.5)}}));
    // Compared after reading back, so the test does not depend on how the number is spelled.
    EXPECT_EQ(parse(text).asValueMap().at("x").asDouble(), 2.5);
}

// JSON has no spelling for infinity or NaN. Both array writers put null in their place, so the
// neighbouring elements survive and the text stays valid.
TEST(JSONUtilsTest, NumbersWithoutAJsonFormWriteAsNull) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const double number : {infinity, -infinity, std::numeric_limits<double>::quiet_NaN()}) {
        const std::string text = JSONUtils::gI()->JSONStringFromArray(ValueVector{Value(number), Value(1)});
        EXPECT_EQ(text, "[null,1]") << number;
        auto* array = stage::Array::create();
        array->addObject(stage::Double::create(number));
        EXPECT_EQ(JSONUtils::gI()->JSONStringFromParamsArray(array), "[null]") << number;
        stage::AutoreleasePool::getInstance().clear();  // no frame loop lets them go here
    }
    rapidjson::Document document;
    // Here the infinity is put straight into a rapidjson document, and the whole result is empty
    // rather than holding a null. PushBack takes the document's allocator because the array's
    // memory belongs to it.
    document.SetArray().PushBack(rapidjson::Value(infinity), document.GetAllocator());
    EXPECT_EQ(JSONUtils::gI()->stringFromJSON(document), "") << "a document that is not JSON writes nothing";
}

// The samples sit where rounding goes wrong easily: more digits than a double holds, the border of
// the smallest normal doubles, the largest finite one, and 9007199254740993, which is 2^53 + 1 and
// lies halfway between two doubles. strtod serves as the reference.
TEST(JSONUtilsTest, LongNumbersReadToTheNearestDoubleAndWriteBackUnchanged) {
    for (const char* number : {"0.1234567890123456789012", "2.2250738585072011e-308", "9007199254740993.0",
                               "1.7976931348623157e308", "123456789012345678901234567890e-10"}) {
        const Value read = parse(std::string("[") + number + "]").asValueVector().at(0);
        EXPECT_EQ(read.asDouble(), std::strtod(number, nullptr)) << number;
        const std::string written = JSONUtils::gI()->JSONStringFromValue(read);
        // A bare number is refused as a root, so the written text is wrapped in an array before it
        // is read again.
        EXPECT_EQ(parse("[" + written + "]").asValueVector().at(0).asDouble(), read.asDouble()) << number;
    }
}

// Elements are filtered one by one: the integers keep 1 and 3 and drop 2.5, while the floats take
// integers too and give 1, 2.5 and 3.
TEST(JSONLoadTest, TypedArraysOfAMemberSkipElementsOfOtherTypes) {
    rapidjson::Document document;
    ASSERT_TRUE(JSONUtils::gI()->parseJSONFromString(R"({"mixed": [1, "two", 2.5, true, null, 3]})", document));
    EXPECT_EQ(JSONLoad::loadArray_Int(document, "mixed"), (std::vector<int>{1, 3}));
    EXPECT_EQ(JSONLoad::loadArray_Float(document, "mixed"), (std::vector<float>{1.0f, 2.5f, 3.0f}));
    EXPECT_EQ(JSONLoad::loadArray_String(document, "mixed"), (std::vector<std::string>{"two"}));
    EXPECT_EQ(JSONLoad::loadArray_Bool(document, "mixed"), (std::vector<bool>{true}));
    EXPECT_TRUE(JSONLoad::loadArray_Int(document, "missing").empty());
}

// Unlike the JSONLoad arrays, one element of another type empties the whole result: [1, "2"] gives
// nothing, not {1}, and "2" is not converted.
TEST(JSONUtilsTest, TypedVectorsAreEmptyWhenAnyElementDiffers) {
    rapidjson::Document document;
    ASSERT_TRUE(JSONUtils::gI()->parseJSONFromString(R"({"ints": [1, 2], "mixed": [1, "2"]})", document));
    EXPECT_EQ(JSONUtils::gI()->vectorIntFromJSON(document["ints"]), (std::vector<int>{1, 2}));
    EXPECT_TRUE(JSONUtils::gI()->vectorIntFromJSON(document["mixed"]).empty());
    EXPECT_EQ(JSONUtils::gI()->stringFromJSON(document), R"({"ints":[1,2],"mixed":[1,"2"]})");
}

} // namespace
