/*
 * Lets the user pick a table background and marks the stored choice. The buttons and their
 * handlers are numbered in the designer file, so loops over BackgroundCount bind them, with
 * numbered building the names. The stored data::Background value is the link between the steps: a
 * press writes it, and showBackground works out the marker's place from
 * SettingsDialog::currentBackground instead of from the pressed index. No copy of the choice is
 * kept in the dialog.
 */
#include "Classes/interfaces/settings-scene/BackgroundChooserDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/settings-scene/ChoiceIndicator.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/ui/Button.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/settings-scene/BackgroundChooserDialog";

// Background n has the button "btnBack" followed by n + 1 and the handler of the same number.
std::string numbered(const char* prefix, unsigned index, const char* suffix) {
    // Indexes count from 0 and names from 1: index 2 with "btnBack" and an empty suffix gives
    // "btnBack3".
    return prefix + std::to_string(index + 1) + suffix;
}

} // namespace

BackgroundChooserDialog* BackgroundChooserDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<BackgroundChooserDialog>(ClassName)
        .addScrollView()
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<BackgroundChooserDialog>(FileName);
}

BackgroundChooserDialog* BackgroundChooserDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) BackgroundChooserDialog());
}

bool BackgroundChooserDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

// The current background is used directly as an array index, so it must be below BackgroundCount.
// The buttons and the marker must have been assigned before this runs.
void BackgroundChooserDialog::showBackground() {
    ChoiceIndicator::moveUnder(currentBackgroundIndicator_.get(), buttons_[SettingsDialog::currentBackground()]);
}

void BackgroundChooserDialog::onChangeBackgroundButtonPressed(unsigned index) {
    DialogHelpers::playClickSound();
    kx::set<data::Background>(index);
    // Cancels a marker move still waiting from an earlier press. If background 1 is pressed and
    // background 3 follows 0.05 s later, the first move is dropped and the marker moves once, 0.1
    // s after the second press. The call stops every action running on this dialog node, so any
    // new action added to it would be cut off here too.
    stopAllActions();
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(MarkerDelay), stage::CallFunc::create([this] { showBackground(); })}));
}

void BackgroundChooserDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void BackgroundChooserDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // Places the marker at once, without the delay used after a press, so the dialog opens with
    // the stored choice already marked.
    showBackground();
}

bool BackgroundChooserDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    MemberBinding binding(memberName, node, {kSource, "onAssignMember", __LINE__});
    // Each call brings a single member name, which is tried against all the numbered buttons and
    // then the marker; isHandled tells whether one of them took it.
    for (unsigned index = 0; index < BackgroundCount; ++index) {
        binding.bind(numbered("btnBack", index, ""), buttons_[index]);
    }
    ChoiceIndicator::bind(binding, "currentBackgroundIndicator_", currentBackgroundIndicator_);
    return binding.isHandled();
}

designer::MenuHandler BackgroundChooserDialog::onResolveMenuItemSelector(stage::Ref* target,
                                                                         const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    SelectorBinding binding(selectorName);
    for (unsigned index = 0; index < BackgroundCount; ++index) {
        // These selectors carry no class prefix, unlike the back button's below, and run from
        // "onChangeBackground1ButtonPressed" for index 0. The index is captured by value, so each
        // handler keeps its own number after the loop has moved on.
        binding.bind(numbered("onChangeBackground", index, "ButtonPressed"),
                     [this, index](stage::Ref*) { onChangeBackgroundButtonPressed(index); });
    }
    return binding.bind("BackgroundChooserDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler BackgroundChooserDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
