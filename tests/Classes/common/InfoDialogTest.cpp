/*
 * Drives the message box the way a player would and checks what comes out: buttons in place,
 * actions run, sounds played, texts filled, box gone from the dialog stack. Most tests take a box
 * from open(), which fills it, shows it and steps some frames, then tap it or call it directly,
 * step again, and compare the stack, the recorded sounds and the logged assertion lines. Taps and
 * closing take effect over frames, so the steps between acting and checking matter. The last test
 * skips the layout file and hands nodes to the binding methods itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/common/MultilingualLabel.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using kx::dialog::DialogManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InfoDialogTest : public BuiltResourcesFixture {
protected:
    // Held, as the tests look at the box after the stack has let it go.
    stage::RefPtr<InfoDialog> open(unsigned buttons, std::vector<std::string>* pressed = nullptr) {
        // At most two buttons may be asked for: titles has two entries, so a third index would
        // read past its end. A single button takes the "ok" title instead of the first entry.
        InfoDialog* dialog = InfoDialog::openNode();
        EXPECT_NE(dialog, nullptr);
        dialog->setContent("info_dialog_ask_for_resume");
        const char* titles[] = {"info_dialog_yes", "info_dialog_no"};
        for (unsigned index = 0; index < buttons; ++index) {
            InfoDialog::ButtonCallback callback;
            // Only the right button gets an action, and only if the caller passes a list. The left
            // one keeps an empty callback, which lets the tests see that a button without an
            // action still closes the box. The action writes through the caller's pointer, so the
            // list must live until the last tap has been handled.
            if (pressed != nullptr && index == 1) {
                callback = [pressed, dialog] {
                    pressed->push_back("right");
                    dialog->hide();
                };
            }
            dialog->addButton(buttons == 1 ? "info_dialog_ok" : titles[index], callback);
        }
        dialog->show(Dialog::TopLevel);
        // The box is looked at and tapped by the callers right after this, so the frames it needs
        // to appear are run here.
        kit.step(2);
        return dialog;
    }

    // The button's position is relative to its parent, while the tap needs a point in world space,
    // hence the conversion through the parent and not through the button itself. The three frames
    // afterwards let the click be handled and the box leave the stack before the caller checks.
    void tapButton(InfoDialog* dialog, unsigned index) {
        kx::detail::ButtonEx* button = dialog->getButton(index);
        kit.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        kit.step(3);
    }

    // Compares with the top of the stack, so a box that is open beneath another one counts as not
    // shown.
    static bool isShown(const InfoDialog* dialog) { return DialogManager::getInstance()->getTopDialog() == dialog; }
};

// Runs with zero, one and two buttons. A single button uses the left slot, moved to the middle (x
// = 0), while the hidden right one keeps its place from the file. Two buttons stand at -x and +x
// on the same height.
TEST_F(InfoDialogTest, TheButtonsAddedAreShownInTheirPlaces) {
    struct Case {
        unsigned buttons;
        bool leftVisible;
        bool rightVisible;
        stage::Vec2 left;
        stage::Vec2 right;
    };
    // The file's own places stay where nothing is placed.
    constexpr float x = InfoDialog::PairedButtonX, y = InfoDialog::ButtonY;
    const stage::Vec2 leftInFile(-x, y), rightInFile(x, y);
    for (const Case& c : {Case{0, false, false, leftInFile, rightInFile}, Case{1, true, false, {0, y}, rightInFile},
                          Case{2, true, true, {-x, y}, {x, y}}}) {
        SCOPED_TRACE(c.buttons);
        stage::RefPtr<InfoDialog> dialog = open(c.buttons);
        EXPECT_TRUE(isShown(dialog.get()));
        EXPECT_TRUE(dialog->isActive());
        EXPECT_EQ(dialog->getDialogLevel(), 1u);
        EXPECT_EQ(dialog->getButtonCount(), c.buttons);
        EXPECT_EQ(dialog->getButton(0)->isVisible(), c.leftVisible);
        EXPECT_EQ(dialog->getButton(1)->isVisible(), c.rightVisible);
        EXPECT_EQ(dialog->getButton(0)->getPosition(), c.left);
        EXPECT_EQ(dialog->getButton(1)->getPosition(), c.right);
        // The centre of the 480 x 320 screen: 480 / 2 = 240 and 320 / 2 = 160.
        EXPECT_EQ(dialog->getPosition(), stage::Vec2(240, 160));
        // Closed within the loop, so that the next round does not open its box on top of this one.
        dialog->hide();
        kit.step(3);
        EXPECT_FALSE(isShown(dialog.get()));
    }
}

TEST_F(InfoDialogTest, TheFileBindsEveryMemberAndTheTitlesTakeTheirKeys) {
    stage::RefPtr<InfoDialog> dialog = open(2);
    // A member that failed to bind would have written an assertion line, so zero lines stand for a
    // complete file.
    EXPECT_EQ(assertionLines("Classes/common/InfoDialog"), 0u);
    ASSERT_NE(dialog->getDescriptionText(), nullptr);
    EXPECT_EQ(dialog->getDescriptionText()->getText(), "Bạn có muốn chơi tiếp ván đang dở không?");
    EXPECT_EQ(dialog->getTitle(0)->getString(), "Có");
    EXPECT_EQ(dialog->getTitle(1)->getString(), "Không");
}

// Index 0 has no callback: the box closes and the list stays empty. Index 1 records "right" once
// and hides the box from within its callback. In both cases one click sound is heard.
TEST_F(InfoDialogTest, EachButtonRunsItsActionOnceAfterTheClickAndTheBoxCloses) {
    for (unsigned index : {0u, 1u}) {
        SCOPED_TRACE(index);
        std::vector<std::string> pressed;
        // The sound list lasts for the whole test, so without clearing it the second round would
        // find two clicks.
        played.clear();
        stage::RefPtr<InfoDialog> dialog = open(2, &pressed);
        tapButton(dialog.get(), index);
        EXPECT_FALSE(isShown(dialog.get()));
        EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        EXPECT_EQ(pressed, index == 1 ? std::vector<std::string>{"right"} : std::vector<std::string>{});
    }
}

// With 0 frames apart both taps arrive before a frame is run; with 1 the second arrives while the
// first may already be closing the box. Either way the second tap must add neither an action nor a
// click sound, and the stack must be empty at the end.
TEST_F(InfoDialogTest, QuickTapsRunOneActionPerBox) {
    for (const unsigned index : {0u, 1u}) {
        for (const int framesApart : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "button " << index << ", " << framesApart << " frames apart");
            std::vector<std::string> pressed;
            played.clear();
            stage::RefPtr<InfoDialog> dialog = open(2, &pressed);
            kx::detail::ButtonEx* button = dialog->getButton(index);
            // Worked out once, before the first tap, so both taps hit the same spot whatever the
            // box does in between.
            const stage::Vec2 point = button->getParent()->convertToWorldSpace(button->getPosition());
            kit.tap(point);
            kit.step(framesApart);
            kit.tap(point);
            kit.step(3);
            EXPECT_FALSE(isShown(dialog.get()));
            EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
            EXPECT_EQ(pressed, index == 1 ? std::vector<std::string>{"right"} : std::vector<std::string>{});
            EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        }
    }
}

// The first call passes arguments for the text, the second uses the form without them. A null
// callback is accepted for a button that needs no action.
TEST_F(InfoDialogTest, ShowMessageOpensFillsAndShowsTheBoxAtTheTopLevel) {
    std::vector<std::string> pressed;
    stage::RefPtr<InfoDialog> dialog = InfoDialog::showMessage(
        "received_money_with_amount", {"2,000"},
        {{"info_dialog_yes", nullptr}, {"info_dialog_no", [&pressed] { pressed.push_back("no"); }}});
    ASSERT_NE(dialog.get(), nullptr);
    kit.step(2);
    EXPECT_TRUE(isShown(dialog.get()));
    EXPECT_EQ(dialog->getDescriptionText()->getText(), "Bạn đã nhận được 2,000 chip!");
    EXPECT_EQ(dialog->getButtonCount(), 2u);
    EXPECT_EQ(dialog->getTitle(1)->getString(), "Không");
    // Calls the handler directly and checks the list without stepping a frame, so the action has
    // to run inside this call.
    dialog->onButtonPressed(1);
    EXPECT_EQ(pressed, std::vector<std::string>{"no"});

    stage::RefPtr<InfoDialog> single = InfoDialog::showMessage("info_dialog_ask_for_resume", {{"info_dialog_ok", nullptr}});
    ASSERT_NE(single.get(), nullptr);
    EXPECT_EQ(single->getButtonCount(), 1u);
}

// Without the layouts the box cannot be read: nothing is shown and nothing breaks.
TEST(InfoDialogWithoutLayoutTest, ShowMessageShowsNothingWhenTheFileCannotBeRead) {
    // This test does not use the fixture, so it brings its own kit and an empty scene, and no
    // resource path is added for the layout.
    stage::StageTestKit kit;
    kit.runScene(stage::Scene::create());
    EXPECT_EQ(InfoDialog::showMessage("info_dialog_ask_for_resume", {{"info_dialog_ok", nullptr}}), nullptr);
    kit.step(2);
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_TRUE(kit.logContains("Classes/common/InfoDialog function:showMessage"));
    // The manager is a singleton and would outlive this test, so it is destroyed here while the
    // kit still exists.
    DialogManager::destroyInstance();
}

// The right button does have an action here, so the empty list shows that the back key does not
// pass through it. The click sound is still played once.
TEST_F(InfoDialogTest, TheBackKeyClosesTheBoxWithoutRunningAnAction) {
    std::vector<std::string> pressed;
    stage::RefPtr<InfoDialog> dialog = open(2, &pressed);
    kit.pressBack();
    kit.step(3);
    EXPECT_FALSE(isShown(dialog.get()));
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

TEST_F(InfoDialogTest, AButtonBeyondTheAddedOnesDoesNothingButClick) {
    stage::RefPtr<InfoDialog> dialog = open(1);
    // Called directly because the second button is hidden and cannot be tapped. The box must stay
    // open, unlike after a press on an added button without an action, which closes it.
    dialog->onButtonPressed(1);
    kit.step(3);
    EXPECT_TRUE(isShown(dialog.get()));
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

// The refused call must leave everything as it was: the count stays at 2, the second title is not
// overwritten, one assertion line is logged, and pressing index 2 does not reach the third
// callback. addButton also returns the dialog after a call, which the chaining relies on.
TEST_F(InfoDialogTest, AThirdButtonIsRefusedWithTheAssertionLine) {
    InfoDialog* dialog = InfoDialog::openNode();
    bool third = false;
    dialog->addButton("info_dialog_yes", nullptr)->addButton("info_dialog_no", nullptr)->addButton("info_dialog_ok", [&] {
        third = true;
    });
    EXPECT_EQ(dialog->getButtonCount(), 2u);
    EXPECT_EQ(dialog->getTitle(1)->getString(), "Không");
    EXPECT_EQ(assertionLines("Classes/common/InfoDialog function:addButton line:"), 1u);
    dialog->onButtonPressed(2);
    EXPECT_FALSE(third);
}

// The language changes without another setContent, so the box must keep the key and the arguments
// rather than the finished text; "2,000" is filled into the English wording again.
TEST_F(InfoDialogTest, ArgumentsFillTheTextAndFollowTheLanguage) {
    stage::RefPtr<InfoDialog> dialog = InfoDialog::openNode();
    dialog->setContent("received_money_with_amount", {"2,000"});
    EXPECT_EQ(dialog->getDescriptionText()->getText(), "Bạn đã nhận được 2,000 chip!");
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(dialog->getDescriptionText()->getText(), "You received 2,000 chips!");
}

TEST_F(InfoDialogTest, EveryShowPutsOneDimLayerBehindTheBox) {
    stage::RefPtr<InfoDialog> dialog = open(1);
    stage::Node* container = dialog->getContainer();
    ASSERT_NE(container, nullptr);
    std::vector<stage::LayerColor*> dims;
    // The dim layer is a sibling of the box in its container, found by class. A local z-order of
    // -1 draws it behind the box, and an opacity of 100 out of 255 leaves the scene visible
    // through it.
    for (stage::Node* child : container->getChildren()) {
        if (auto* dim = dynamic_cast<stage::LayerColor*>(child)) {
            dims.push_back(dim);
        }
    }
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0]->getLocalZOrder(), -1);
    EXPECT_LT(dims[0]->getLocalZOrder(), dialog->getLocalZOrder());
    EXPECT_EQ(dims[0]->getOpacity(), 100);
    EXPECT_EQ(dims[0]->getColor(), stage::Color3B(0, 0, 0));
    EXPECT_EQ(dims[0]->getContentSize(), stage::Size(480, 320));
}

// What the reader offers is matched by designer name, bound by class and answered for the box only.
TEST_F(InfoDialogTest, MembersBindByNameAndClass) {
    // Made with create() and not openNode(), so the members bound below are the ones this test
    // hands over.
    stage::RefPtr<InfoDialog> dialog = InfoDialog::create();
    stage::RefPtr<stage::Node> other = stage::Node::create();
    stage::RefPtr<MultilingualButton> text = MultilingualButton::create();
    stage::RefPtr<stage::Sprite> sprite = stage::Sprite::create();

    // The node is a button, not a label, and is still taken as the description without an
    // assertion, so this member is not tied to the label class.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "descriptionLabel", text.get()));
    EXPECT_EQ(dialog->getDescriptionText(), text.get());
    EXPECT_EQ(assertionLines("Classes/common/InfoDialog function:onAssignMember"), 0u);

    // True means the name was recognised, not that the member was bound. A sprite is no button, so
    // the member stays null; a null node counts as a mismatch as well. That makes two assertion
    // lines.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "leftButton", sprite.get()));
    EXPECT_EQ(dialog->getButton(0), nullptr);
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "rightLabel", nullptr));
    EXPECT_EQ(assertionLines("Classes/common/InfoDialog function:onAssignMember line:"), 2u);

    // Names must match in full, and a target other than the box is turned away even for a known
    // name. These refusals are silent: the total at the end is still 2.
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "descriptionLabel_", text.get()));
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "titleLabel", text.get()));
    EXPECT_FALSE(dialog->onAssignMember(other.get(), "leftButton", text.get()));
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(other.get(), "onLeftButtonPressed"));
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(dialog.get(), "onMiddleButtonPressed"));
    EXPECT_EQ(assertionLines("Classes/common/InfoDialog"), 2u);
}

} // namespace
} // namespace dravlon
