/*
 * Turns a zero-based final rank into a star gain or loss, stores it, and shows the outcome with
 * the VIP levels around it. The caller sets the rank before showing, because entering reads it to
 * fill the labels, change the stored total and choose the star pictures. The level comparison made
 * during that change is kept in two flags until the layer is left. Leaving then goes through the
 * hide callback, which reads those flags to pick the next screen. Members bound from the layout
 * may be null, and the display code checks for that before using them.
 */
#include "Classes/interfaces/game-scene/nodes/EndingScoreLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/VipLevelUpLayer.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/GameUtils.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/ActionFloat.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/EndingScoreLayer";
// The third place keeps its stars; the last loses one.
constexpr int kLastRank = 3;

// Accepts null, so a picture absent from the layout is simply skipped.
void setShown(stage::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

} // namespace

// Two or more stars light the first two pictures, while a single star uses the third picture
// alone. A negative count shows that same third picture with the cross, so -1 gives {false, false,
// true, true}.
EndingScoreLayer::StarsShown EndingScoreLayer::starsShown(int stars) {
    if (stars >= 2) {
        return {true, true, false, false};
    }
    if (stars == 1) {
        return {false, false, true, false};
    }
    if (stars == 0) {
        return {false, false, false, false};
    }
    return {false, false, true, true};
}

EndingScoreLayer* EndingScoreLayer::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addSkeletonAnimation()
        .addClass<EndingScoreLayer>(ClassName)
        .addMultilingualLabel()
        .addBackgroundSprite()
        .read<EndingScoreLayer>(FileName);
}

EndingScoreLayer* EndingScoreLayer::create() {
    return stage::initializedOrNull(new (std::nothrow) EndingScoreLayer());
}

EndingScoreLayer* EndingScoreLayer::setFinalRank(int rank) {
    finalRank_ = rank;
    return this;
}

// May run more than once for one layer: the labels and pictures are refreshed on each entry, while
// the stored total changes on the first one alone.
void EndingScoreLayer::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    // The match is over once its result is on screen: its held game must not be offered again.
    Preferences::getInstance()->clearSavedGame(engine::thirteen::PointMode::Score);
    startLoops();
    if (txtRank_ != nullptr) {
        // Ranks count from zero inside and from one on screen: rank 0 reads "1".
        txtRank_->setString(std::to_string(finalRank_ + 1));
    }
    const int stars = GameUtils::getStarsFromRank(finalRank_);
    if (txtReceiveStar_ != nullptr) {
        // The last rank has its own text key with a fixed "1", so the signed star count is not put
        // into that sentence.
        if (finalRank_ == kLastRank) {
            txtReceiveStar_->setKey("ending_score_layer_take_star", {"1"});
        } else {
            txtReceiveStar_->setKey("ending_score_layer_receive_star", {std::to_string(stars)});
        }
    }
    // Read before addStars changes the total, so the first entry shows the level held before this
    // result; a change of level is left to the follow-up dialog.
    showLevels(GameUtils::getVipInfo(kx::get<data::VipStars>()).level);
    if (!starsAdded_) {
        // Set before adding, so a later entry cannot add the same stars again.
        starsAdded_ = true;
        addStars(stars);
    }
    showStars(stars);
}

void EndingScoreLayer::startLoops() {
    VipLevelUpLayer::pulseBadge(vipIconCurrent_);
    VipLevelUpLayer::pulseBadge(vipIconNext_);
    VipLevelUpLayer::turnLight(roundLightCurrent_);
    VipLevelUpLayer::turnLight(roundLightNext_);
}

// Shows the given level beside the following one. Level 9 still shows 10 as next; level 10 hides
// the next badge, its light and its name, and returns before filling them.
void EndingScoreLayer::showLevels(int level) {
    if (vipIconCurrent_ != nullptr) {
        vipIconCurrent_->setSpriteFrame(VipLevelUpLayer::badgeFrameName(level));
    }
    if (txtVipCurrent_ != nullptr) {
        // The name index is capped at LastNamedLevel, while the badge frame above takes the level
        // as it is.
        txtVipCurrent_->setString(GameUtils::getNameVipText(std::min(level, VipLevelUpLayer::LastNamedLevel)));
    }
    const bool hasNext = level <= LastLevelWithNext;
    setShown(vipIconNext_, hasNext);
    setShown(roundLightNext_, hasNext);
    setShown(txtVipNext_, hasNext);
    if (!hasNext) {
        return;
    }
    if (vipIconNext_ != nullptr) {
        vipIconNext_->setSpriteFrame(VipLevelUpLayer::badgeFrameName(level + 1));
    }
    if (txtVipNext_ != nullptr) {
        txtVipNext_->setString(GameUtils::getNameVipText(std::min(level + 1, VipLevelUpLayer::LastNamedLevel)));
    }
}

void EndingScoreLayer::addStars(int stars) {
    int before = 0;
    int after = 0;
    // Reads and writes the total in one step and keeps both values for the level check and the
    // count. A total of 0 with -1 star stays 0, so before and after are equal and no level change
    // is flagged.
    kx::getAndSet<data::VipStars>([&](int& held) {
        before = held;
        held = std::max(0, held + stars);
        after = held;
    });
    // Compared before the label check below, so the flags are right even when the layout has no
    // total label.
    const int levelBefore = GameUtils::getVipInfo(before).level;
    const int levelAfter = GameUtils::getVipInfo(after).level;
    levelUp_ = levelAfter > levelBefore;
    levelDown_ = levelAfter < levelBefore;
    if (txtTotalStar_ == nullptr) {
        return;
    }
    // The action runs on the label itself and captures just that pointer, so the count does not
    // depend on the layer. Intermediate values are fractions, hence the rounding: from 10 to 12, a
    // value of 10.6 is shown as 11.
    stage::ui::Text* total = txtTotalStar_;
    total->setString(std::to_string(before));
    total->runAction(stage::ActionFloat::create(CountSeconds, static_cast<float>(before), static_cast<float>(after),
                                                [total](float value) { total->setString(std::to_string(std::lround(value))); }));
}

void EndingScoreLayer::showStars(int stars) {
    const StarsShown shown = starsShown(stars);
    setShown(stars_[0], shown.star1);
    setShown(stars_[1], shown.star2);
    setShown(stars_[2], shown.star3);
    setShown(sprX_, shown.cross);
}

// Serves both the back key and the layout's button. The callback is added before hide(), so it is
// in place when the dialog has gone.
void EndingScoreLayer::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    // Keys and presses that arrive while it closes open no second follow-up.
    if (!leaving_) {
        leaving_ = true;
        addDialogDidHideCallback([this](Dialog*) { openFollowUp(); }, 0);
    }
    hide();
}

// At most one of the two flags is set, so passing levelUp_ alone tells a rise from a fall. If the
// announcement cannot be loaded, control falls through to the home scene and the user is not left
// without a screen.
void EndingScoreLayer::openFollowUp() {
    if (levelUp_ || levelDown_) {
        if (VipLevelUpLayer* announcement = VipLevelUpLayer::openNode()) {
            announcement->setIsLevelUp(levelUp_)->show(getDialogLevel());
            return;
        }
    }
    HomeScene::openScene();
}

void EndingScoreLayer::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

// The strings must match the member names in the layout; star1_ to star3_ fill the array from
// index 0. Targets other than this layer are refused.
bool EndingScoreLayer::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("roundLightCurrent_", roundLightCurrent_)
        .bind("roundLightNext_", roundLightNext_)
        .bind("vipIconCurrent_", vipIconCurrent_)
        .bind("vipIconNext_", vipIconNext_)
        .bind("star1_", stars_[0])
        .bind("star2_", stars_[1])
        .bind("star3_", stars_[2])
        .bind("sprX_", sprX_)
        .bind("txtVipCurrent_", txtVipCurrent_)
        .bind("txtVipNext_", txtVipNext_)
        .bind("txtReceiveStar_", txtReceiveStar_)
        .bind("txtResult_", txtResult_)
        .bind("txtTotalStar_", txtTotalStar_)
        .bind("txtRank_", txtRank_)
        .isHandled();
}

designer::MenuHandler EndingScoreLayer::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("EndingScoreLayer::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler EndingScoreLayer::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
