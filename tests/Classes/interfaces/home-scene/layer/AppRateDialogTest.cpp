/*
 * Checks when the rating prompt appears and what each way of closing it leaves behind. The fixture
 * replaces the clock and the URL opener, prepares stored data so that the prompt is just allowed,
 * and starts the manager from it. Tests then move `now`, call tryShow() and tap buttons by name,
 * reading the results from stored data and from the recorded events and sounds.
 */
#include "Classes/interfaces/home-scene/layer/AppRateDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/agents/AgentSettings.h"
#include "Classes/agents/AppRateManager.h"
#include "Classes/components/StoredData.h"
#include "platform/stage/Application.h"
#include "platform/stage/RefPtr.h"
#include "tests/Classes/agents/FakePlatformHost.h"
#include "tests/Classes/interfaces/home-scene/layer/PromptDialogFixture.h"
#include "tests/Classes/common/HeadlessApplication.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AppRateDialogTest : public PromptDialogFixture {
protected:
    AppRateDialogTest() {
        // Records the address instead of opening it and reports success. This handler and the
        // clock below capture the fixture, so both must be replaced in the destructor before the
        // members they use are gone.
        stage::Application::setUrlHandler([this](const std::string& url) {
            events.push_back("open " + url);
            return true;
        });
        manager.setClock([this] { return now; });
        // The third start of the installed version, a day after its first.
        kx::set<data::LastVersionCode>(platform.host->versionCode);
        kx::set<data::LaunchesSinceUpdate>(2);
        kx::set<data::AppRateChoice>(AppRate::NotAsked);
        kx::set<data::AppRateReferenceTime>(now - Day);
        // The manager is a single shared instance, so it is cleared of earlier tests and then
        // initialized, after the stored values above are in place.
        manager.reset();
        manager.initialize();
    }
    ~AppRateDialogTest() override {
        stage::Application::setUrlHandler(nullptr);
        manager.setClock(systemSeconds);
        manager.reset();
    }

    // Returns a counted reference so that a test can still hold the dialog while it closes. It is
    // null when the rules do not allow the prompt or another type of dialog is on top.
    stage::RefPtr<AppRateDialog> tryShow() {
        manager.tryShow();
        kit.step(2);
        return topDialog<AppRateDialog>();
    }

    HeadlessApplication application;
    InstalledPlatform platform;
    AppRateManager& manager = AppRateManager::getInstance();
    // The store pages opened and the prompt's start of hiding, in order.
    std::vector<std::string> events;
};

TEST_F(AppRateDialogTest, TryShowOpensThePromptAtTheTopLevelOnceTheRulesAllow) {
    // One second short of the full wait, so nothing shows. Adding 1 to the clock makes the elapsed
    // time exactly Day, which is already enough.
    kx::set<data::AppRateReferenceTime>(now - Day + 1);
    EXPECT_EQ(tryShow().get(), nullptr);
    now += 1;
    stage::RefPtr<AppRateDialog> dialog = tryShow();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(dialog->getDialogLevel(), 1u);
    EXPECT_THAT(screens, ElementsAre("App rate dialog"));
    EXPECT_EQ(assertionLines(""), 0u);
}

TEST_F(AppRateDialogTest, EachAnswerIsStoredAndClosesThePrompt) {
    struct Case {
        const char* button;
        AppRate answer;
        bool opensStore;
        bool restartsWaiting;
    };
    const Case cases[] = {{"rate", AppRate::Rated, true, false},
                          {"remind", AppRate::RemindLater, false, true},
                          {"decline", AppRate::Declined, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        played.clear();
        events.clear();
        kx::set<data::AppRateChoice>(AppRate::NotAsked);
        // Every case starts with the wait just completed. The clock then moves on by 100 before
        // the tap, so a restarted wait must carry the time of the answer and not the time the
        // prompt was shown.
        const long long reference = now - Day;
        kx::set<data::AppRateReferenceTime>(reference);
        stage::RefPtr<AppRateDialog> dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        dialog->addDialogWillHideCallback([this](kx::dialog::Dialog*) { events.push_back("hide"); });
        now += 100;

        tap(dialog->getChildByName(c.button));
        EXPECT_EQ(topDialog<AppRateDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        EXPECT_EQ(kx::get<data::AppRateChoice>(), c.answer);
        EXPECT_EQ(kx::get<data::AppRateReferenceTime>(), c.restartsWaiting ? now : reference);
        if (c.opensStore) {
            // The order matters here: the store is opened first and the prompt starts hiding
            // afterwards.
            EXPECT_THAT(events, ElementsAre(std::string("open ") + AgentSettings::rateStoreUrl, "hide"));
        } else {
            EXPECT_THAT(events, ElementsAre("hide"));
        }
        // After rating or declining, Day + 100 seconds have passed, so the stored answer and not
        // the wait holds the prompt back. After the reminder answer the wait has just begun again
        // from zero.
        EXPECT_FALSE(manager.canShow());
    }
}

TEST_F(AppRateDialogTest, QuickTapsOnRateOpenTheStoreOnce) {
    // Covers two taps within the same frame and two taps one frame apart. In both cases the second
    // must neither open the store nor play the click again. No hide callback is added here, so the
    // list holds just the store address.
    for (const int framesApart : {0, 1}) {
        SCOPED_TRACE(framesApart);
        played.clear();
        events.clear();
        kx::set<data::AppRateChoice>(AppRate::NotAsked);
        kx::set<data::AppRateReferenceTime>(now - Day);
        stage::RefPtr<AppRateDialog> dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        tapTwice(dialog->getChildByName("rate"), framesApart);
        EXPECT_EQ(topDialog<AppRateDialog>(), nullptr);
        EXPECT_THAT(events, ElementsAre(std::string("open ") + AgentSettings::rateStoreUrl));
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    }
}

TEST_F(AppRateDialogTest, TheBackKeyRecordsNoAnswerSoThePromptMayComeAgain) {
    ASSERT_NE(tryShow().get(), nullptr);
    kit.pressBack();
    kit.step(3);
    EXPECT_EQ(topDialog<AppRateDialog>(), nullptr);
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(kx::get<data::AppRateChoice>(), AppRate::NotAsked);
    EXPECT_THAT(events, IsEmpty());
    // The back key changed neither the stored choice nor the reference time, so the rules still
    // hold and the prompt can open again at once.
    EXPECT_NE(tryShow().get(), nullptr);
}

} // namespace
} // namespace dravlon
