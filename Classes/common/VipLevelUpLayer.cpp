/*
 * Shows the badge, name and result text for the user's VIP level, and opens the home scene once
 * the layer has been hidden. The loader binds the four nodes first, then onNodeLoaded records the
 * badge's layout scale, and onEnter calls updateView to start the animations and fill in the
 * texts. The level comes from the stored stars, while the choice between the up and down text
 * comes from setIsLevelUp.
 */
#include "Classes/common/VipLevelUpLayer.h"

#include <algorithm>
#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/GameUtils.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXSequence.h"
#include "platform/stage/Ease.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/RotateBy.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/VipLevelUpLayer";

} // namespace

VipLevelUpLayer* VipLevelUpLayer::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addSkeletonAnimation()
        .addClass<VipLevelUpLayer>(ClassName)
        .addMultilingualLabel()
        .addBackgroundSprite()
        .read<VipLevelUpLayer>(FileName);
}

VipLevelUpLayer* VipLevelUpLayer::create() {
    return stage::initializedOrNull(new (std::nothrow) VipLevelUpLayer());
}

std::string VipLevelUpLayer::badgeFrameName(int level) {
    return "vip" + std::to_string(level) + ".png";
}

// Only stores the flag. Call it before the layer enters the scene, since updateView reads it
// there; after that the text changes only with another updateView. Returns the layer so that show
// can be chained.
VipLevelUpLayer* VipLevelUpLayer::setIsLevelUp(bool levelUp) {
    levelUp_ = levelUp;
    return this;
}

void VipLevelUpLayer::onEnter() {
    Dialog::onEnter();
    updateView();
    DialogHelpers::trackScreen(ScreenName);
}

void VipLevelUpLayer::onExit() {
    Dialog::onExit();
}

void VipLevelUpLayer::onBackButtonPressed() {
    // The click sound and hide() run on each press; only the follow-up is limited to the first.
    DialogHelpers::playClickSound();
    // Keys and presses that arrive while it closes open no second home scene.
    if (!leaving_) {
        leaving_ = true;
        addDialogDidHideCallback([](Dialog*) { HomeScene::openScene(); }, 0);
    }
    hide();
}

void VipLevelUpLayer::updateView() {
    if (vipIcon_ != nullptr) {
        // updateView is public and also runs on each entry, so the old pulse is stopped first;
        // otherwise two endless scalings would work on the badge at once.
        vipIcon_->stopAllActions();
        // Both targets are absolute scales built on the layout's own: with iconScale_ 0.8 the
        // badge swings between 0.84 and 0.76.
        vipIcon_->runAction(stage::RepeatForever::create(
            kx::Sequence::create()
                ->then(stage::EaseBackOut::create(stage::ScaleTo::create(PulseSeconds, PulseLarge * iconScale_)))
                ->then(stage::EaseBackIn::create(stage::ScaleTo::create(PulseSeconds, PulseSmall * iconScale_)))));
    }
    if (roundLight_ != nullptr) {
        stage::Sprite* light = roundLight_;
        light->stopAllActions();
        light->runAction(stage::RepeatForever::create(kx::Sequence::create()
                                                          ->then(stage::RotateBy::create(TurnSeconds, 360))
                                                          ->then([light] { light->setRotation(0); })));
    }
    const int level = GameUtils::getVipInfo(kx::get<data::VipStars>()).level;
    // The badge uses the level as it is, while the name below is capped: level 10 shows
    // "vip10.png" with the name of level 9.
    badgeFrame_ = badgeFrameName(level);
    if (vipIcon_ != nullptr) {
        vipIcon_->setSpriteFrame(badgeFrame_);
    }
    if (txtVip_ != nullptr) {
        txtVip_->setString(GameUtils::getNameVipText(std::min(level, LastNamedLevel)));
    }
    if (txtResult_ != nullptr) {
        txtResult_->setKey(levelUp_ ? "vip_level_up_layer_result_up" : "vip_level_up_layer_result_down");
    }
}

void VipLevelUpLayer::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (vipIcon_ != nullptr) {
        // Read here, before the pulse first runs. Read in onEnter instead, a second entry could
        // take a scale from the middle of a pulse as the base, and the badge would drift in size.
        iconScale_ = vipIcon_->getScaleX();
    }
}

bool VipLevelUpLayer::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("roundLight", roundLight_)
        .bind("vipIcon", vipIcon_)
        .bind("txtVip", txtVip_)
        .bind("txtResult", txtResult_)
        .isHandled();
}

designer::MenuHandler VipLevelUpLayer::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // The layout's button takes the same path as the back key, so leaving_ covers a press on one
    // followed by the other.
    return SelectorBinding(selectorName)
        .bind("VipLevelUpLayer::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler VipLevelUpLayer::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
