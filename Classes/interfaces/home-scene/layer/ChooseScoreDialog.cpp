/*
 * Lets the player pick the goal of a score match, or leave for the VIP benefits instead. The
 * layout's buttons are tied to the methods here by name in onResolveMenuItemSelector, and
 * onAssignMember fills in the VIP row's two nodes, which may stay null. Each entry into the scene
 * refreshes that row from the stored VIP stars. Picking a goal and opening the benefits share the
 * flag leaving_: whichever comes first sets it, nothing here clears it, and so one dialog leads to
 * one destination at most.
 */
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"

#include <limits>
#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/VipInfoDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/GameUtils.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXNodeUtils.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/Text.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/ChooseScoreDialog";

} // namespace

ChooseScoreDialog* ChooseScoreDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<ChooseScoreDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<ChooseScoreDialog>(FileName);
}

ChooseScoreDialog* ChooseScoreDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) ChooseScoreDialog());
}

bool ChooseScoreDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

void ChooseScoreDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    updateVipLabel();
}

// Derives the level from the stored stars at each call, so entering again picks up stars gained in
// the meantime.
void ChooseScoreDialog::updateVipLabel() {
    updateVipLabel(GameUtils::getVipInfo(kx::get<data::VipStars>()).level);
}

void ChooseScoreDialog::updateVipLabel(int level) {
    if (vipLabel_ != nullptr) {
        vipLabel_->setTextColor({GameUtils::getColorVipText(level), 255});
        vipLabel_->setString(GameUtils::getNameVipText(level));
    }
    // The row is exactly as wide as what it holds, so that it stays centred on its position.
    if (vipLayer_ != nullptr) {
        // Cleared before measuring so that the width set for an earlier level's name can't count
        // towards the new one.
        vipLayer_->setContentSize({0, 0});
        const float width = kx::getCascadeContentSize(vipLayer_, std::numeric_limits<int>::max()).size.width;
        vipLayer_->setContentSize({width, 0});
    }
}

// No click: the table's own sounds follow at once.
void ChooseScoreDialog::onModeButtonPressed(int goal) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Stored before the scene opens, so that the new match finds the goal already in place.
    kx::set<data::GoalChoice>(goal);
    GameScene::openScene(true, engine::thirteen::PointMode::Score);
}

// No click either; the benefits, when closed, bring a new chooser back.
void ChooseScoreDialog::onInfoButtonPressed() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Registered before hide() so that the end of hiding finds it. It captures nothing, and so
    // doesn't depend on this dialog still existing when it runs.
    addDialogDidHideCallback([](Dialog*) { DialogHelpers::showAtTopLevel<VipInfoDialog>(); }, 0);
    hide();
}

void ChooseScoreDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void ChooseScoreDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool ChooseScoreDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("vipLayer_", vipLayer_)
        .bind("vipLabel_", vipLabel_)
        .isHandled();
}

designer::MenuHandler ChooseScoreDialog::onResolveMenuItemSelector(stage::Ref* target,
                                                                   const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    SelectorBinding binding(selectorName);
    // Builds one selector name per goal: goal 3 answers to
    // "ChooseScoreDialog::onMode3ButtonPressed". The goal is captured by value, because the
    // handlers run long after the loop variable is gone.
    for (int goal = 1; goal <= GoalCount; ++goal) {
        binding.bind("ChooseScoreDialog::onMode" + std::to_string(goal) + "ButtonPressed",
                     [this, goal](stage::Ref*) { onModeButtonPressed(goal); });
    }
    return binding.bind("ChooseScoreDialog::onInfoButtonPressed", [this](stage::Ref*) { onInfoButtonPressed(); })
        .bind("ChooseScoreDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

// The buttons here are served through the menu selectors above, so control events get an empty
// handler.
designer::ControlHandler ChooseScoreDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
