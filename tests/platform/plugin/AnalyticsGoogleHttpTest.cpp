/*
 * Sends two analytics hits through the engine's HTTP client to a local server and compares the
 * request line and body that arrive there. Using engineHttpPost as the post function covers the
 * whole path from sendHit to the socket.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/plugin/AnalyticsGoogle.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/support/LoopbackServer.h"

namespace stage::plugin {
namespace {

using testsupport::LoopbackServer;

// The request line and body of each request.
std::vector<std::string> linesAndBodies(const std::vector<std::string>& requests) {
    std::vector<std::string> result;
    for (const std::string& request : requests) {
        result.push_back(LoopbackServer::requestLine(request) + " " + LoopbackServer::body(request));
    }
    return result;
}

TEST(AnalyticsGoogleHttpTest, PostsEachHitThroughTheEnginesHttpClient) {
    // Declared first and so destroyed last, after the kit and the plug-in that use it.
    LoopbackServer server(LoopbackServer::reply(200, ""));
    StageTestKit kit;
    AnalyticsGoogleSettings settings;
    settings.endpoint = server.url("/collect");
    settings.clientId = "desk";
    settings.post = AnalyticsGoogleSettings::engineHttpPost();
    AnalyticsGoogle analytics(settings);
    analytics.callFuncWithParam("configureTracker", {PluginParam("UA-9")});
    analytics.callFuncWithParam("sendHit", {PluginParam(PluginParam::StringMap{{"&t", "screenview"}})});
    analytics.callFuncWithParam("sendHit", {PluginParam(PluginParam::StringMap{{"&t", "event"}, {"&ev", "3"}})});

    // After v and cid the parameters come in key order, whatever order they were given in: &t and
    // &ev plus the tracker id become &ev=3&t=event&tid=UA-9. The & that starts each key also
    // separates the pairs.
    EXPECT_EQ(linesAndBodies(server.waitForRequests(2)), (std::vector<std::string>{"POST /collect HTTP/1.1 v=1&cid=desk&t=screenview&tid=UA-9",
                                                           "POST /collect HTTP/1.1 v=1&cid=desk&ev=3&t=event&tid=UA-9"}));
    HttpClient::destroyInstance(); // its worker is done: every response waits for the engine thread
    kit.step(2);
}

} // namespace
} // namespace stage::plugin
