/*
 * Opens the real prompt on a headless stage, presses its buttons and checks the texts, the click
 * sound and the order of what follows. The url handler and the prompt's hide callback write to
 * platform.host->calls, the same list in which the tests look for "finish", so a link opening can
 * be compared with the hide or quit after it. open() sets link, flag and text before it shows the
 * prompt and steps some frames; tap() then presses a button. The button outcomes run as
 * parameterised cases, the other behaviours as single tests on the same fixture.
 */
#include "Classes/common/NotifyDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Application.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/agents/FakePlatformHost.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/common/RecordingAnalytics.h"
#include "tests/Classes/common/HeadlessApplication.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using kx::dialog::DialogManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* UpdateUrl = "market://details?id=com.zolt.dravlon";

// The prompt over the built layout, with the links opened, the app's quitting and the prompt's
// start of hiding recorded in one list, in order.
class NotifyDialogFixture : public BuiltResourcesFixture {
protected:
    // The members are built before this body runs, so the handler can already use platform.host
    // and the recorder can already refer to screens.
    NotifyDialogFixture() {
        stage::Application::setUrlHandler([this](const std::string& url) {
            platform.host->calls.push_back("open " + url);
            return true;
        });
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
    }
    // This body runs before the members are destroyed, so screens is still alive while the
    // recorder that refers to it is dropped. Clearing the handler keeps a later link from calling
    // into a destroyed fixture through its captured this.
    ~NotifyDialogFixture() override {
        ServiceLocator::deregisterAnalytics();
        stage::Application::setUrlHandler(nullptr);
    }

    // Held, as the tests look at the prompt after the stack has let it go.
    stage::RefPtr<NotifyDialog> open(std::optional<bool> mustUpdate = {}, std::optional<std::string> serverText = {}) {
        stage::RefPtr<NotifyDialog> dialog = NotifyDialog::openNode();
        EXPECT_NE(dialog.get(), nullptr);
        if (dialog.get() == nullptr) {
            return dialog;
        }
        dialog->setUrl(UpdateUrl);
        // An empty optional skips the setter, so the dialog's own default stays in force. False
        // and an empty string are values like others and are passed on.
        if (mustUpdate) {
            dialog->setMustUpdate(*mustUpdate);
        }
        if (serverText) {
            dialog->setDescrition(*serverText);
        }
        dialog->addDialogWillHideCallback([this](Dialog*) { platform.host->calls.push_back("hide"); }, 0);
        dialog->show(Dialog::TopLevel);
        kit.step(2);
        return dialog;
    }

    // A node's position is in its parent's coordinates, so the parent converts it to the world
    // point to tap. The assertion leaves only this helper: on a null node the failure is recorded,
    // nothing is tapped and the calling test goes on.
    void tap(const stage::Node* node) {
        ASSERT_NE(node, nullptr);
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.step(3);
    }

    // Shown means being on top of the dialog stack. A prompt that is covered or already removed
    // counts as not shown, even while the test still holds a reference to it.
    static bool isShown(const NotifyDialog* dialog) { return DialogManager::getInstance()->getTopDialog() == dialog; }

    HeadlessApplication application;
    InstalledPlatform platform;
    std::vector<std::string> screens;
};

class NotifyDialogTest : public NotifyDialogFixture {};

TEST_F(NotifyDialogTest, AnUpdatePromptShowsTheDefaultTextAtTheTopLevel) {
    stage::RefPtr<NotifyDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(isShown(dialog.get()));
    EXPECT_EQ(dialog->getDialogLevel(), 1u);
    EXPECT_EQ(dialog->getPosition(), stage::Vec2(240, 160));
    EXPECT_TRUE(dialog->isMustUpdate());
    ASSERT_NE(dialog->getBackgroundSprite(), nullptr);
    ASSERT_NE(dialog->getMultilingualDescription(), nullptr);
    ASSERT_NE(dialog->getDescriptionLabel(), nullptr);
    EXPECT_NE(dynamic_cast<stage::Sprite*>(dialog->getBackgroundSprite()), nullptr);
    EXPECT_TRUE(dialog->getMultilingualDescription()->isVisible());
    EXPECT_FALSE(dialog->getDescriptionLabel()->isVisible());
    EXPECT_EQ(dialog->getMultilingualDescription()->getString(),
              LanguageSwitcher::getInstance()->getText(Language::Vietnamese, "notify_dialog_update_required"));
    // The comparison above would also hold if both sides were empty, so the text has to be
    // non-empty as well.
    EXPECT_FALSE(dialog->getMultilingualDescription()->getString().empty());
    EXPECT_THAT(screens, ElementsAre("Notify dialog"));
    EXPECT_EQ(assertionLines(""), 0u);
}

TEST_F(NotifyDialogTest, ANoticeShowsTheServersTextInPlaceOfTheDefault) {
    const std::string notice = "Máy chủ bảo trì lúc 23:00";
    stage::RefPtr<NotifyDialog> dialog = open({}, notice);
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_FALSE(dialog->getMultilingualDescription()->isVisible());
    EXPECT_TRUE(dialog->getDescriptionLabel()->isVisible());
    EXPECT_EQ(dialog->getDescriptionLabel()->getString(), notice);
}

// The update prompt offers to update, a server notice to open its link; when either button ends
// the app, the second one says Quit and a mandatory update's text says so too.
TEST_F(NotifyDialogTest, TheButtonsAndTheTextSayWhatTheyDo) {
    struct Case {
        bool mustUpdate;
        bool serverNotice;
        const char* tryKey;
        const char* noKey;
        const char* textKey;
    };
    // The flag decides the second button and the notice decides the first: {true, true} gives
    // "open" with "quit", {false, true} gives "open" with "close". The notice rows have no text
    // key because the server's text replaces the default one.
    for (const Case& c : {Case{true, false, "notify_dialog_update_now", "notify_dialog_quit", "notify_dialog_update_required"},
                          Case{false, false, "notify_dialog_update_now", "notify_dialog_later", "notify_dialog_update"},
                          Case{true, true, "notify_dialog_open", "notify_dialog_quit", nullptr},
                          Case{false, true, "notify_dialog_open", "notify_dialog_close", nullptr}}) {
        SCOPED_TRACE(std::string(c.tryKey) + " " + c.noKey);
        stage::RefPtr<NotifyDialog> dialog = open(c.mustUpdate, c.serverNotice ? std::optional<std::string>("Giải đấu mới") : std::nullopt);
        ASSERT_NE(dialog.get(), nullptr);
        const auto text = [](const char* key) { return LanguageSwitcher::getInstance()->getText(Language::Vietnamese, key); };
        const auto title = [&](const char* name) {
            auto* button = dynamic_cast<stage::ui::Button*>(dialog->getChildByName(name));
            // A missing button, or a node of another class, yields a string such as "no button
            // try", so the comparison fails with a readable message instead of dereferencing null.
            return button == nullptr ? std::string("no button ") + name : button->getTitleText();
        };
        EXPECT_EQ(title("try"), text(c.tryKey));
        EXPECT_EQ(title("no"), text(c.noKey));
        ASSERT_NE(dialog->getChildByName("icon"), nullptr);
        EXPECT_EQ(dialog->getChildByName("icon")->isVisible(), !c.serverNotice) << "the update arrow";
        if (c.textKey != nullptr) {
            EXPECT_EQ(dialog->getMultilingualDescription()->getString(), text(c.textKey));
        }
        // Each pass takes its prompt down again, so the next one does not open on top of it.
        dialog->hide();
        kit.step(3);
    }
}

// open() without arguments leaves the default, a mandatory update. The empty call list shows more
// than the prompt still being there: no hide has even begun, no link was opened and nothing quit.
TEST_F(NotifyDialogTest, TheBackKeyAndATapOutsideLeaveItOpen) {
    stage::RefPtr<NotifyDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    kit.pressBack();
    kit.step(3);
    kit.tap(stage::Vec2(5, 5));
    kit.step(3);
    EXPECT_TRUE(isShown(dialog.get()));
    EXPECT_THAT(platform.host->calls, IsEmpty());
    EXPECT_THAT(played, IsEmpty());
    EXPECT_FALSE(stage::Director::getInstance()->isEnded());
}

// A layout whose root takes touches would let a touch outside close the dialog; a mandatory
// update refuses it, an optional one follows its layout.
TEST_F(NotifyDialogTest, AMandatoryUpdateNeverClosesByATouchOutside) {
    for (const bool mustUpdate : {true, false}) {
        SCOPED_TRACE(mustUpdate);
        stage::RefPtr<NotifyDialog> dialog = open(mustUpdate);
        ASSERT_NE(dialog.get(), nullptr);
        dialog->setTouchEnabled(true);
        kit.tap(stage::Vec2(5, 5));
        kit.step(3);
        // The same tap has opposite results: in the first pass the mandatory prompt must still be
        // on top, in the second the optional one must be gone.
        EXPECT_EQ(isShown(dialog.get()), mustUpdate);
        EXPECT_FALSE(stage::Director::getInstance()->isEnded());
        // Only the mandatory prompt survives the tap, so only that pass has to remove it by hand
        // before the next one opens.
        if (mustUpdate) {
            dialog->setMustUpdate(false);
            dialog->hide();
            kit.step(3);
        }
    }
}

TEST_F(NotifyDialogTest, TryWithoutALinkOpensNothing) {
    // The update is optional so that the press ends in a hide and not in the app quitting. open()
    // has already set a link, which is why it is cleared afterwards.
    stage::RefPtr<NotifyDialog> dialog = open(false);
    ASSERT_NE(dialog.get(), nullptr);
    dialog->setUrl("");
    tap(dialog->getChildByName("try"));
    EXPECT_THAT(platform.host->calls, ElementsAre("hide"));
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

TEST_F(NotifyDialogTest, AnEmptyServerTextKeepsTheDefaultText) {
    // An empty std::string still fills the optional, so the description setter is called with it.
    // Passing nothing would skip the setter and not test this case.
    stage::RefPtr<NotifyDialog> dialog = open(false, std::string());
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(dialog->getMultilingualDescription()->isVisible());
    EXPECT_FALSE(dialog->getDescriptionLabel()->isVisible());
    EXPECT_EQ(dialog->getMultilingualDescription()->getString(),
              LanguageSwitcher::getInstance()->getText(Language::Vietnamese, "notify_dialog_update"));
}

// A member offered with a node of another class is cleared with the assertion line.
TEST_F(NotifyDialogTest, MembersBindByNameAndClass) {
    // create() is used instead of openNode(), so the defaults can be read and each member bound by
    // hand, without the nodes of a layout.
    stage::RefPtr<NotifyDialog> dialog = NotifyDialog::create();
    stage::RefPtr<stage::ui::Text> text = stage::ui::Text::create();
    EXPECT_TRUE(dialog->isMustUpdate());
    EXPECT_TRUE(dialog->getUrl().empty());
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "descriptionLabel", text.get()));
    EXPECT_EQ(dialog->getDescriptionLabel(), text.get());
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "backgroundSprite", text.get()));
    EXPECT_EQ(dialog->getBackgroundSprite(), text.get());
    EXPECT_EQ(assertionLines("Classes/common/NotifyDialog"), 0u);
    // The name is recognised, so the result is true although the plain Text is not a
    // MultilingualLabel and the member ends up null. The result tells whether the name is known,
    // not whether the binding worked; an unknown name gives false.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "descriptionLabelMulti", text.get()));
    EXPECT_EQ(dialog->getMultilingualDescription(), nullptr);
    EXPECT_EQ(assertionLines("Classes/common/NotifyDialog function:onAssignMember line:"), 1u);
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "titleLabel", text.get()));
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(dialog.get(), "onCloseButtonPressed"));
}

// One press of one button. The calls must match exactly and in order, so an extra or misplaced
// entry fails the case; clicks tells whether the button sound is expected and quits whether the
// director has ended.
struct ButtonCase {
    const char* name;
    std::optional<bool> mustUpdate;  // none: the default
    std::optional<std::string> serverText;  // none: the default text
    const char* button;
    std::vector<std::string> calls;
    bool clicks;
    bool quits;
};

// GoogleTest prints parameters with this operator; without it a failing case would be shown as raw
// bytes instead of its name.
std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.name; }

// This has to stay above buttonCases: objects in one source file are initialised in order of
// definition, and the table copies this string while it is being built.
const std::string Open = std::string("open ") + UpdateUrl;

// The notice cases leave the flag unset and so behave as mandatory ones: "try" gives the link,
// then "finish". With the flag false the same button gives the link, then "hide", and the director
// keeps running.
const ButtonCase buttonCases[] = {
    {"NoticeTry", {}, "Bảo trì", "try", {Open, "finish"}, true, true},
    {"NoticeNo", {}, "Bảo trì", "no", {"finish"}, false, true},
    {"OptionalTry", false, {}, "try", {Open, "hide"}, true, false},
    {"OptionalNo", false, {}, "no", {"hide"}, false, false},
    {"MandatoryTry", true, {}, "try", {Open, "finish"}, true, true},
    {"MandatoryNo", true, {}, "no", {"finish"}, false, true},
};

// WithParamInterface adds the parameter to the existing fixture, so these cases share open() and
// tap() with the plain tests.
class NotifyDialogButtonTest : public NotifyDialogFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(NotifyDialogButtonTest, TryOpensTheLinkThenEitherButtonQuitsOrCloses) {
    const ButtonCase& c = GetParam();
    stage::RefPtr<NotifyDialog> dialog = open(c.mustUpdate, c.serverText);
    ASSERT_NE(dialog.get(), nullptr);

    tap(dialog->getChildByName(c.button));
    EXPECT_THAT(platform.host->calls, ElementsAreArray(c.calls));
    if (c.clicks) {
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    } else {
        EXPECT_THAT(played, IsEmpty());
    }
    EXPECT_EQ(stage::Director::getInstance()->isEnded(), c.quits);
    // The stack is checked only when the app goes on; after a quit the case makes no claim about
    // the prompt.
    if (!c.quits) {
        EXPECT_FALSE(isShown(dialog.get()));
    }
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, NotifyDialogButtonTest, ::testing::ValuesIn(buttonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dravlon
