/*
 * Checks that the analytics wrapper turns each tracking call into the right plug-in methods and
 * hit maps. A table of cases is used twice: once against a recording plug-in that must receive
 * exactly the expected calls, and once to ask the desktop plug-in whether it answers each of them.
 * A last test runs the wrapper's self tests and compares all the fixed hits they hand over. The
 * hits are maps from text to text, so numbers and flags are compared in their written form.
 */
#include "plugins/GoogleProtocolAnalytics.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/plugin/AnalyticsGoogle.h"
#include "tests/plugins/RecordingPlugin.h"

namespace quillfen::plugin::analytics {
namespace {

using stage::plugin::PluginParam;
using stage::plugin::ProtocolAnalytics;
using Recording = testing::RecordingPlugin<ProtocolAnalytics>;
using Call = Recording::Call;
using Form = stage::plugin::PluginProtocol::ResultType;
using Hit = PluginParam::StringMap;

// Makes a text parameter of the string type, so that the expected calls read like argument lists.
PluginParam s(const char* text) {
    return PluginParam(text);
}

struct CallCase {
    const char* name;
    // Receives a wrapper that has made no calls yet, so what is recorded afterwards belongs to
    // this operation.
    std::function<void(GoogleProtocolAnalytics&)> operation;
    // Holds the complete sequence, because one operation may make several calls: trackScreen first
    // sets &cd to the screen name and then sends a hit that carries just its type.
    std::vector<Call> expected;
};

// Every plug-in call of the analytics protocol: names, parameter types and hit maps.
const std::vector<CallCase>& callCases() {
    // Some rows show rules that are easy to break. An empty label and a value of -1 are still
    // written to the event hit, as "" and "-1". trackTiming takes the interval second, so ("load",
    // 120, "scene", "home") puts "120" under &utt and "scene" under &utv. A fatal exception is
    // written as "1", and a price of 0.99f as "0.99". The transaction travels on a screen view
    // hit, with its product numbered 1 and the action set to purchase.
    static const std::vector<CallCase> cases{
        {"configureTracker", [](auto& a) { a.configureTracker("UA-1"); }, {{"configureTracker", {s("UA-1")}, Form::None}}},
        {"createTracker", [](auto& a) { a.createTracker("UA-1"); }, {{"createTracker", {s("UA-1")}, Form::None}}},
        {"enableTracker", [](auto& a) { a.enableTracker("UA-1"); }, {{"enableTracker", {s("UA-1")}, Form::None}}},
        {"setLogLevel", [](auto& a) { a.setLogLevel(GALogLevel::None); },
         {{"setLogLevel", {PluginParam(0)}, Form::None}}},
        {"dispatchHits", [](auto& a) { a.dispatchHits(); }, {{"dispatchHits", {}, Form::None}}},
        {"dispatchPeriodically", [](auto& a) { a.dispatchPeriodically(30); },
         {{"dispatchPeriodically", {PluginParam(30)}, Form::None}}},
        {"stopPeriodicalDispatch", [](auto& a) { a.stopPeriodicalDispatch(); },
         {{"stopPeriodicalDispatch", {}, Form::None}}},
        {"setDryRun", [](auto& a) { a.setDryRun(true); }, {{"setDryRun", {PluginParam(true)}, Form::None}}},
        {"enableAdvertisingTracking", [](auto& a) { a.enableAdvertisingTracking(false); },
         {{"enableAdvertisingTracking", {PluginParam(false)}, Form::None}}},
        {"setParameter", [](auto& a) { a.setParameter("&uid", "7"); },
         {{"setParameter", {s("&uid"), s("7")}, Form::None}}},
        {"trackScreen", [](auto& a) { a.trackScreen("Home scene"); },
         {{"setParameter", {s("&cd"), s("Home scene")}, Form::None},
          {"sendHit", {PluginParam(Hit{{"&t", "screenview"}})}, Form::None}}},
        {"trackEvent", [](auto& a) { a.trackEvent("Home scene", "Score button", "", -1); },
         {{"sendHit",
           {PluginParam(Hit{{"&t", "event"}, {"&ec", "Home scene"}, {"&ea", "Score button"}, {"&el", ""}, {"&ev", "-1"}})},
           Form::None}}},
        {"trackTiming", [](auto& a) { a.trackTiming("load", 120, "scene", "home"); },
         {{"sendHit",
           {PluginParam(Hit{{"&t", "timing"}, {"&utc", "load"}, {"&utv", "scene"}, {"&utt", "120"}, {"&utl", "home"}})},
           Form::None}}},
        {"trackSocial", [](auto& a) { a.trackSocial("fb", "like", "page"); },
         {{"sendHit", {PluginParam(Hit{{"&t", "social"}, {"&sn", "fb"}, {"&sa", "like"}, {"&st", "page"}})}, Form::None}}},
        {"trackException", [](auto& a) { a.trackException("crash", true); },
         {{"sendHit", {PluginParam(Hit{{"&t", "exception"}, {"&exd", "crash"}, {"&exf", "1"}})}, Form::None}}},
        {"trackEcommerceTransactions", [](auto& a) { a.trackEcommerceTransactions("id", "nm", "ca", 0.99f); },
         {{"sendHit",
           {PluginParam(Hit{{"&t", "screenview"},
                            {"&pr1id", "id"},
                            {"&pr1nm", "nm"},
                            {"&pr1ca", "ca"},
                            {"&pr1pr", "0.99"},
                            {"&pa", "purchase"}})},
           Form::None}}},
    };
    // The table is static, so the reference stays valid after the return and both tests walk the
    // same cases.
    return cases;
}

TEST(GoogleProtocolAnalyticsTest, CallsEachPluginMethodByNameWithItsHit) {
    for (const CallCase& c : callCases()) {
        // Owned here for the whole pass, so the wrapper has a live plug-in and the recorded calls
        // can still be read after the operation.
        const auto plugin = std::make_shared<Recording>();
        GoogleProtocolAnalytics analytics(plugin);
        c.operation(analytics);
        // Comparing whole lists makes an additional, missing or reordered call fail, not just a
        // wrong parameter.
        EXPECT_EQ(plugin->calls, c.expected) << c.name;
    }
}

TEST(GoogleProtocolAnalyticsTest, TheDesktopPluginAnswersEveryMethodCalled) {
    stage::plugin::AnalyticsGoogle desktop;
    for (const CallCase& c : callCases()) {
        // Every call of a case is looked up, so both steps of trackScreen must exist on the
        // desktop plug-in.
        for (const Call& call : c.expected) {
            // The lookup goes by type and not by value: a hit with other keys asks for the same
            // signature, a single string map.
            std::vector<PluginParam::Type> types;
            for (const PluginParam& param : call.params) {
                types.push_back(param.getType());
            }
            // The form is part of the lookup, so a method that exists with another result form
            // does not satisfy it.
            EXPECT_TRUE(desktop.hasMethod(call.method, types, call.form)) << c.name;
        }
    }
}

TEST(GoogleProtocolAnalyticsTest, SelfTestsHandTheirFixedHitsToThePlugin) {
    const auto plugin = std::make_shared<Recording>();
    // The wrapper is a temporary that is gone after this statement; the recorder lives on in the
    // test and keeps the calls.
    GoogleProtocolAnalytics(plugin).doTests();
    // Each self test is one method with one string map and no result, so the method name and map
    // are enough to describe it.
    const auto hit = [](const char* method, Hit map) { return Call{method, {PluginParam(std::move(map))}, Form::None}; };
    // The list order is the order in which the self tests must run, while the order of keys inside
    // a map does not matter. Impression keys carry two numbers, first the list and then the
    // product within it: &il2pi1id is the first product of the second list. Whole numbers lose
    // their fraction, so prices appear as "3" and "4" next to "1.5" and "2.5". In the action hit
    // the products are numbered on their own, from &pr1 to &pr2, beside the action and transaction
    // keys.
    const std::vector<Call> expected{
        hit("_testTrackScreenView", {{"&t", "screenview"}}),
        hit("_testTrackEvent", {{"&t", "event"}, {"&ec", "category"}, {"&ea", "action"}, {"&el", "label"}, {"&ev", "1"}}),
        hit("_testTrackTiming",
            {{"&t", "timing"}, {"&utc", "category"}, {"&utv", "variable"}, {"&utl", "label"}, {"&utt", "1"}}),
        hit("_testTrackException", {{"&t", "exception"}, {"&exd", "description"}, {"&exf", "1"}}),
        hit("_testTrackSocial", {{"&t", "social"}, {"&sn", "network"}, {"&sa", "action"}, {"&st", "target"}}),
        hit("_testCustomDimensionAndMetric",
            {{"&t", "screenview"}, {"&cm1", "1"}, {"&cm2", "2"}, {"&cm5", "5.5"}, {"&cd1", "dimension_1"},
             {"&cd2", "dimension_2"}}),
        hit("_testEcommerceImpression",
            {{"&t", "screenview"},
             {"&il1nm", "impressionList0"}, {"&il1pi1id", "id0"}, {"&il1pi1nm", "name0"}, {"&il1pi1ca", "category0"},
             {"&il1pi1pr", "1.5"}, {"&il1pi2id", "id1"}, {"&il1pi2nm", "name1"}, {"&il1pi2ca", "category1"},
             {"&il1pi2pr", "2.5"},
             {"&il2nm", "impressionList1"}, {"&il2pi1id", "id2"}, {"&il2pi1nm", "name2"}, {"&il2pi1ca", "category2"},
             {"&il2pi1pr", "3"}, {"&il2pi2id", "id3"}, {"&il2pi2nm", "name3"}, {"&il2pi2ca", "category3"},
             {"&il2pi2pr", "4"}}),
        hit("_testEcommerceAction",
            {{"&t", "screenview"}, {"&pr1id", "id0"}, {"&pr1nm", "name0"}, {"&pr1ca", "category0"}, {"&pr1pr", "1.5"},
             {"&pr2id", "id1"}, {"&pr2nm", "name1"}, {"&pr2ca", "category1"}, {"&pr2pr", "2"}, {"&pa", "purchase"},
             {"&pal", "actionList"}, {"&pls", "listSource"}, {"&ti", "transactionId"}, {"&tr", "2"}}),
    };
    EXPECT_EQ(plugin->calls, expected);
}

} // namespace
} // namespace quillfen::plugin::analytics
