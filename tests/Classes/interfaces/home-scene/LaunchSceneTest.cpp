/*
 * Feeds server replies into the configuration and checks what follows: a prompt, the end of the
 * app, picture downloads or nothing. A reply goes from JSON into Config, is marked done, and is
 * then acted on by VerifyReaction, called directly, by the launch scene on its event, or by a home
 * entry. The reaction happens once until forget() is called, which is why the fixture and some
 * tests reset it. The launch scene's timing and the version comparison are covered as well.
 */
#include "Classes/interfaces/home-scene/LaunchScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/common/NotifyDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/components/web/Config.h"
#include "Classes/components/web/WebService.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/VerifyReaction.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/FileUtils.h"
#include "tests/Classes/common/SavedDataFixture.h"
#include "tests/support/LoopbackServer.h"

namespace dravlon {
namespace {


class VerifyReactionTest : public SavedDataFixture {
protected:
    VerifyReactionTest() {
        VerifyReaction::forget();
    }
    // Forgets again on the way out, because the once-only mark is static and would otherwise
    // silence the reaction in later tests.
    ~VerifyReactionTest() override { VerifyReaction::forget(); }

    // A reply as the web service sends it, handled as the client handles it.
    static void replyArrives(const std::string& json) {
        // The contents go in before the done mark, so code that waits for the mark finds the
        // values of this reply.
        Config::getInstance()->onUpdate(json);
        Config::getInstance()->setConfigDone();
    }

    // Gives null both when no dialog is open and when the top one is of another type, so a null
    // result does not prove that the screen is empty.
    static NotifyDialog* shownPrompt() {
        return dynamic_cast<NotifyDialog*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    }

    // Destroys the whole manager, not just the top dialog. Pointers obtained from shownPrompt()
    // must not be used afterwards.
    static void closeDialogs() { kx::dialog::DialogManager::destroyInstance(); }
};

TEST(VersionTest, ServerVersionsCompareAsDottedNumbers) {
    struct Case {
        const char* server;
        const char* app;
        bool newer;
    };
    // Parts compare as numbers: 1.10 is newer than 1.9 because 10 exceeds 9, although as text it
    // would sort first. Absent parts count as zero, so 1.0.0 equals 1.0. An empty version, a part
    // that is not a number or an empty part between dots is never newer.
    for (const Case& c : {Case{"1.10", "1.9", true}, Case{"1.1", "1.0", true}, Case{"2", "1.9.9", true},
                          Case{"1.0", "1.0", false}, Case{"1.0.0", "1.0", false}, Case{"0.9", "1.0", false},
                          Case{"", "1.0", false}, Case{"1.x", "1.0", false}, Case{"1..2", "1.0", false}}) {
        EXPECT_EQ(VerifyReaction::isNewerVersion(c.server, c.app), c.newer) << c.server << " vs " << c.app;
    }
}

TEST_F(VerifyReactionTest, EachStatusGetsItsReaction) {
    struct Case {
        std::string reply;
        bool prompt;
    };
    // Left open after the version key on purpose; each case below appends its own version and the
    // closing braces.
    const std::string info = R"(,"Info":{"MustUpdate":false,"UpdateUrl":"market://update","VersionCode":)";
    // The status decides before the version does: code 0 stays silent even with 9.0. Code 5
    // prompts only for a newer version, so 1.1 prompts while 1.0, 0.9 and an empty version do not.
    // This holds as long as the running app counts as at least 1.0 and below 1.1.
    for (const Case& c : {Case{R"({"Code":0,"Info":{"VersionCode":"9.0"}})", false},
                          Case{R"({"Code":5)" + std::string(info) + R"("1.0"}})", false},
                          Case{R"({"Code":5)" + std::string(info) + R"("1.1"}})", true},
                          Case{R"({"Code":5)" + std::string(info) + R"("0.9"}})", false},
                          Case{R"({"Code":5)" + std::string(info) + R"(""}})", false}}) {
        // Without this, reactOnce() would act for the first case only and the later rows would
        // test nothing.
        VerifyReaction::forget();
        replyArrives(c.reply);
        VerifyReaction::reactOnce();
        NotifyDialog* prompt = shownPrompt();
        EXPECT_EQ(prompt != nullptr, c.prompt) << c.reply;
        if (prompt != nullptr) {
            EXPECT_EQ(prompt->getUrl(), "market://update");
            EXPECT_FALSE(prompt->isMustUpdate());
        }
        EXPECT_FALSE(stage::Director::getInstance()->isEnded());
        closeDialogs();
    }
}

// With code -1 the prompt takes the outer Url and is mandatory although the reply carries no
// MustUpdate. With code -2 the app ends, which is read after one more frame.
TEST_F(VerifyReactionTest, ANoticeShowsTheServersTextOnceAndQuitStatusEndsTheApp) {
    replyArrives(R"({"Code":-1,"Message":"Bảo trì","Url":"https://notice","Info":{"VersionCode":"1.0"}})");
    VerifyReaction::reactOnce();
    NotifyDialog* notice = shownPrompt();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getUrl(), "https://notice");
    EXPECT_TRUE(notice->isMustUpdate());
    closeDialogs();
    VerifyReaction::reactOnce();
    EXPECT_EQ(shownPrompt(), nullptr) << "the reaction runs once per launch";

    VerifyReaction::forget();
    replyArrives(R"({"Code":-2,"Info":{"VersionCode":"1.0"}})");
    VerifyReaction::reactOnce();
    kit.step();
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

TEST_F(VerifyReactionTest, OnlyMissingPicturesAreDownloaded) {
    testsupport::LoopbackServer server(testsupport::LoopbackServer::reply(404, ""));
    const std::string onDisk = server.url("/on-disk.png");
    const std::string missing = server.url("/missing.png");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reply names it. The same picture is listed in both events, and neither mention may cause a
    // request.
    std::ofstream(AppEvent::picturePath(onDisk)) << "picture";
    replyArrives(R"({"Code":0,"Info":{"VersionCode":"1.0","Events":[{"ID":1,"ImgUrls":[")" + onDisk +
                 R"("]},{"ID":2,"ImgUrls":[")" + onDisk + R"(",")" + missing + R"("]}],"Promotes":[]}})");
    VerifyReaction::reactOnce();
    const auto requests = server.waitForRequests(1, std::chrono::seconds(10));
    // The wait above returns as soon as one request is in. The extra frames give an unwanted
    // second one a chance to show up before the count is checked, and that count also guards
    // requests[0].
    kit.step(5);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(testsupport::LoopbackServer::requestLine(requests[0]).find("/missing.png"), std::string::npos);
}

TEST_F(VerifyReactionTest, TheLaunchSceneOpensHomeAndCountsTheLaunchAdAfterTwoSeconds) {
    replyArrives(R"({"Code":0,"Info":{"VersionCode":"1.0"}})");
    VerifyReaction::reactOnce();  // this launch's reply is handled already
    kx::set<data::LaunchesSinceLaunchAd>(4u);
    auto* launchScene = stage::Scene::create();
    launchScene->addChild(LaunchScene::create());
    stage::Director::getInstance()->replaceScene(launchScene);
    // At 1.9 seconds nothing may have happened yet; the next 0.2 bring the total to 2.1, just past
    // the two-second mark. The stored 4 then becomes 0 instead of 5, and the last second leaves
    // room for the change to the home scene.
    kit.stepSeconds(1.9f);
    EXPECT_EQ(kx::get<data::LaunchesSinceLaunchAd>(), 4u);
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), launchScene);
    kit.stepSeconds(0.2f);
    EXPECT_EQ(kx::get<data::LaunchesSinceLaunchAd>(), 0u) << "no interstitial: the callback runs at once";
    kit.stepSeconds(1.0f);
    EXPECT_NE(stage::Director::getInstance()->getRunningScene(), launchScene);
}

TEST_F(VerifyReactionTest, AReplyDuringTheLaunchPictureIsHandledThereOnlyOnce) {
    auto* launchScene = stage::Scene::create();
    launchScene->addChild(LaunchScene::create());
    stage::Director::getInstance()->replaceScene(launchScene);
    // Lets the launch scene enter and start listening before the event is sent. No reply has
    // arrived yet, so no prompt may show.
    kit.step(2);
    EXPECT_EQ(shownPrompt(), nullptr);
    replyArrives(R"({"Code":-1,"Message":"m","Url":"u","Info":{"VersionCode":"1.0"}})");
    stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(WebService::ConfigDoneEvent);
    ASSERT_NE(shownPrompt(), nullptr);
    closeDialogs();
    // The same event again, with the reply still stored: only the once-only mark keeps the notice
    // from coming back.
    stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(WebService::ConfigDoneEvent);
    EXPECT_EQ(shownPrompt(), nullptr);
}

// No event is sent here. The first home entry has to find the waiting reply by itself, and the
// second must leave it alone because it was already handled.
TEST_F(VerifyReactionTest, AReplyThatCameWhileNoSceneListenedIsHandledAtTheNextHomeEntry) {
    replyArrives(R"({"Code":-1,"Message":"m","Url":"u","Info":{"VersionCode":"1.0"}})");
    HomeScene::openScene();
    kit.stepSeconds(1.0f);
    ASSERT_NE(shownPrompt(), nullptr);
    closeDialogs();
    HomeScene::openScene();
    kit.stepSeconds(1.0f);
    EXPECT_EQ(shownPrompt(), nullptr);
}

} // namespace
} // namespace dravlon
