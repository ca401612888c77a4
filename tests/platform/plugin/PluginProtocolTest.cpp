/*
 * Checks that PluginProtocol runs a method only when its name, parameter types and call form all
 * match. Counter registers one method of each form in its constructor, as lambdas working on
 * total. The last test covers PluginParam, whose type takes part in that match.
 */
#include "platform/plugin/PluginProtocol.h"

#include <gtest/gtest.h>

namespace stage::plugin {
namespace {

using Type = PluginParam::Type;

class Counter : public PluginProtocol {
public:
    Counter() : PluginProtocol("Counter") {
        // The lambda can read p[0] unchecked, because a call with another count or type never
        // reaches it.
        defineProcedure("add", {Type::Int}, [this](const PluginParams& p) { total += p[0].getIntValue(); });
        defineIntFunction("total", {}, [this](const PluginParams&) { return total; });
        defineBoolFunction("isAbove", {Type::Int}, [this](const PluginParams& p) { return total > p[0].getIntValue(); });
    }
    int total = 0;
};

TEST(PluginProtocolTest, MethodsAnswerTheirNameTypesAndCallForm) {
    Counter counter;
    counter.callFuncWithParam("add", {PluginParam(5)});
    EXPECT_EQ(counter.callIntFuncWithParam("total"), 5);
    EXPECT_TRUE(counter.callBoolFuncWithParam("isAbove", {PluginParam(4)}));
    EXPECT_TRUE(counter.hasMethod("add", {Type::Int}, PluginProtocol::ResultType::None));
    EXPECT_FALSE(counter.hasMethod("add", {Type::Float}, PluginProtocol::ResultType::None));
}

TEST(PluginProtocolTest, CallsThePluginDoesNotAnswerChangeNothingAndGiveNeutralResults) {
    Counter counter;
    counter.total = 3;
    counter.callFuncWithParam("add", {PluginParam(2.0f)});          // wrong type
    counter.callFuncWithParam("add", {PluginParam(2), PluginParam(2)}); // wrong count
    counter.callFuncWithParam("subtract", {PluginParam(2)});        // unknown name
    // The total is 3, so converting it to bool would give true; false shows the int function was
    // not used.
    EXPECT_EQ(counter.callBoolFuncWithParam("total"), false);       // wrong call form
    // A procedure called for an int is not run either: the total stays 3 instead of becoming 4.
    EXPECT_EQ(counter.callIntFuncWithParam("add", {PluginParam(1)}), 0);
    EXPECT_EQ(counter.total, 3);
}

TEST(PluginParamTest, KeepsItsTypeAndText) {
    // A string literal converts to bool more readily than to std::string, so the text must have
    // its own way in.
    EXPECT_EQ(PluginParam("id").getType(), Type::String); // not a bool
    EXPECT_EQ(PluginParam("id").getStringValue(), "id");
    EXPECT_EQ(PluginParam(true).getType(), Type::Bool);
    EXPECT_EQ(PluginParam(PluginParam::StringMap{{"a", "b"}}).getStrMapValue().at("a"), "b");
}

} // namespace
} // namespace stage::plugin
