/*
 * Offers a chip reward that grows with the number of claims and can be taken again after a waiting
 * time. Loading reads the stored claims, fixes the reward for this dialog and then either starts a
 * countdown or makes the reward available at once. The countdown calls itself every second and
 * ends in the same runAnimation() that enables the button. Claiming adds the chips, then stores
 * the raised count and the time, which the next dialog starts from.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "Classes/agents/DailyRewardManager.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/RotateBy.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/DailyRewardDialog";
constexpr long long kFirstReward = 50000;
constexpr long long kLargestReward = 100000;
constexpr long long kRewardBase = 55000;
constexpr long long kRewardStep = 5000;
constexpr float kFullTurn = 360;
constexpr float kCountdownStep = 1;
constexpr unsigned kUserSeat = 0;

// The moment of a claim is taken from DailyRewardManager, which also tells how long ago the last
// one was.
long long now() {
    return DailyRewardManager::getInstance().now();
}

std::string textInCurrentLanguage(const std::string& key, const std::vector<std::string>& arguments) {
    LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
    return switcher->getText(switcher->getCurrentLanguage(), key, arguments);
}

} // namespace

// The first reward stands apart, then each claim adds a step up to the limit: 0 claims give 50000,
// 1 gives 60000, 2 give 65000, and from 9 on (55000 + 9 * 5000) it stays at 100000. The product is
// computed as long long, so a large count doesn't overflow an int.
long long DailyRewardDialog::rewardOf(int claims) {
    if (claims <= 0) {
        return kFirstReward;
    }
    return std::min(kRewardBase + kRewardStep * claims, kLargestReward);
}

std::string DailyRewardDialog::rewardText(long long reward) {
    // The text gets the reward in thousands, 65000 as "65". The division loses nothing, as the
    // amounts from rewardOf() are whole thousands.
    return textInCurrentLanguage("daily_reward_chips", {std::to_string(reward / 1000)});
}

std::string DailyRewardDialog::countdownText(long long secondsLeft) {
    char text[32];
    // Hours, minutes and seconds with two digits each: 3725 seconds left give "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", secondsLeft / 3600, secondsLeft % 3600 / 60,
                  secondsLeft % 60);
    // The time alone would read as a clock: it says what it counts down to.
    return textInCurrentLanguage("daily_reward_next", {}) + "\n" + text;
}

DailyRewardDialog* DailyRewardDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<DailyRewardDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<DailyRewardDialog>(FileName);
}

DailyRewardDialog* DailyRewardDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) DailyRewardDialog(),
                                    [](auto* created) { return created->initWithParams(); });
}

bool DailyRewardDialog::initWithParams() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

void DailyRewardDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

void DailyRewardDialog::onExit() {
    Dialog::onExit();
}

// Starts locked, with the light hidden and the button disabled; only runAnimation() undoes that,
// once the reward is due.
void DailyRewardDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (roundLight_ != nullptr) {
        roundLight_->setVisible(false);
    }
    if (btnReceive_ != nullptr) {
        btnReceive_->setEnabled(false);
    }
    // Resets the count a single time: the flag is cleared along with it, so later dialogs keep the
    // claims made since.
    if (kx::get<data::DailyRewardFirstClaim>()) {
        kx::set<data::DailyRewardFirstClaim>(false);
        kx::set<data::DailyRewardClaims>(0);
    }
    elapsed_ = 0;
    const int claims = kx::get<data::DailyRewardClaims>();
    reward_ = rewardOf(claims);
    // Without a claim there is nothing to wait for, so the time of the last one is asked for only
    // when the count is above 0.
    if (claims > 0) {
        const long long elapsed = DailyRewardManager::getInstance().secondsSinceLastClaim();
        if (elapsed < SecondsBetweenClaims) {
            elapsed_ = elapsed;
            updateCountDown();
            // Leaves the button disabled; the countdown takes over from here and unlocks it when
            // it runs out.
            return;
        }
    }
    if (txtMoneyReward_ != nullptr) {
        txtMoneyReward_->setString(rewardText(reward_));
    }
    runAnimation();
}

// Shows the time left, then schedules itself again a second later. With 2 seconds left it shows
// 00:00:02, then 00:00:01, and the third call replaces the time with the reward and unlocks the
// button.
void DailyRewardDialog::updateCountDown() {
    if (txtMoneyReward_ == nullptr) {
        return;
    }
    if (elapsed_ < SecondsBetweenClaims) {
        txtMoneyReward_->setString(countdownText(SecondsBetweenClaims - elapsed_));
        ++elapsed_;
        // Runs on the label, so the countdown ends with the label and can't call into a dialog
        // whose nodes have been cleaned up.
        txtMoneyReward_->runAction(stage::Sequence::create(
            {stage::DelayTime::create(kCountdownStep), stage::CallFunc::create([this] { updateCountDown(); })}));
        return;
    }
    txtMoneyReward_->setString(rewardText(reward_));
    runAnimation();
}

// Makes the reward available, whether it was due at loading or the countdown has just ended. The
// button is handled before the light is checked, so a layout without the light can still be
// claimed.
void DailyRewardDialog::runAnimation() {
    if (roundLight_ != nullptr) {
        roundLight_->setVisible(true);
    }
    if (btnReceive_ != nullptr) {
        btnReceive_->setEnabled(!claimed_);
    }
    if (roundLight_ == nullptr) {
        return;
    }
    // Ends an earlier turn first, so that two never run on the light at once and double its speed.
    roundLight_->stopAllActions();
    stage::Sprite* light = roundLight_;
    // Each round adds a full 360 degrees; setting the angle back to 0 looks the same and keeps it
    // from growing for as long as the dialog is open.
    roundLight_->runAction(stage::RepeatForever::create(stage::Sequence::create(
        {stage::RotateBy::create(LightTurnDuration, kFullTurn),
         stage::CallFunc::create([light] { light->setRotation(0); })})));
}

void DailyRewardDialog::onRecieveButtonPressed() {
    // The dialog still takes taps while it hides: one claim per dialog.
    if (claimed_) {
        return;
    }
    claimed_ = true;
    if (btnReceive_ != nullptr) {
        btnReceive_->setEnabled(false);
    }
    DialogHelpers::playClickSound();
    // The amount fixed at loading, copied so that the callback needs no access to the dialog.
    const long long reward = reward_;
    kx::getAndSet<data::Money>([reward](long long& money) { money = addChips(money, reward); }, kUserSeat);
    // The raised count sets the next reward and the time starts the next wait: after a first
    // claim, a new dialog counts down to 60000.
    kx::set<data::DailyRewardClaims>(kx::get<data::DailyRewardClaims>() + 1);
    kx::set<data::DailyRewardLastClaim>(now());
    hide();
}

// Closing this way stores nothing, so a reward that was due can still be claimed in a later
// dialog.
void DailyRewardDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

bool DailyRewardDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("txtDayReward_", txtDayReward_)
        .bind("txtMoneyReward_", txtMoneyReward_)
        .bind("widgetMoney_", widgetMoney_)
        .bind("roundLight_", roundLight_)
        .bind("btnReceive_", btnReceive_)
        .isHandled();
}

designer::MenuHandler DailyRewardDialog::onResolveMenuItemSelector(stage::Ref* target,
                                                                   const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // Selectors are matched by their exact text, so renaming a method's string here means changing
    // the layout file with it.
    return SelectorBinding(selectorName)
        .bind("DailyRewardDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .bind("DailyRewardDialog::onRecieveButtonPressed", [this](stage::Ref*) { onRecieveButtonPressed(); })
        .getSelector();
}

designer::ControlHandler DailyRewardDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
