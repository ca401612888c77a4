#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace kx::detail {
class ButtonEx;
}

namespace stage {
class Sprite;
}

namespace stage::ui {
class Text;
class Widget;
}

namespace dravlon {

class MultilingualLabel;

// Pays the daily chip reward, read from "common/DailyRewardDialog". It shows the chips of the
// next claim with a turning light and the receive button enabled, or, while less than a day has
// passed since the last claim, a countdown that turns into the claimable reward when it runs
// out. The reward grows with every claim, from 50K to 100K chips. Shown at the top level:
//
//     DailyRewardDialog::openNode()->show(kx::dialog::Dialog::TopLevel);
//
// The current time is the daily-reward manager's clock.
class DailyRewardDialog : public kx::dialog::Dialog,
                          public kx::BackButtonListener<DailyRewardDialog>,
                          public designer::NodeLoaderListener,
                          public designer::MemberAssigner,
                          public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/DailyRewardDialog";
    static constexpr const char* ClassName = "DailyRewardDialog";
    static constexpr const char* ScreenName = "Daily reward dialog";
    static constexpr long long SecondsBetweenClaims = 86400;
    static constexpr float LightTurnDuration = 2;

    // The chips of the next claim after `claims` claims.
    static long long rewardOf(int claims);
    // "60K CHIP" for 60000.
    static std::string rewardText(long long reward);
    // "hh:mm:ss" of the seconds left.
    static std::string countdownText(long long secondsLeft);

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static DailyRewardDialog* openNode();
    // For the loader only.
    static DailyRewardDialog* create();
    // The dialog's own set-up: the dialog base, then the dim layer at every show.
    bool initWithParams();

    void onBackButtonPressed() override;
    void onRecieveButtonPressed();

    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    long long getReward() const { return reward_; }
    bool isClaimed() const { return claimed_; }
    stage::ui::Text* getMoneyText() const { return txtMoneyReward_; }
    stage::Sprite* getLight() const { return roundLight_; }
    kx::detail::ButtonEx* getReceiveButton() const { return btnReceive_; }

protected:
    DailyRewardDialog() = default;

private:
    void updateCountDown();
    void runAnimation();

    MultilingualLabel* txtDayReward_ = nullptr;
    stage::ui::Text* txtMoneyReward_ = nullptr;
    stage::ui::Widget* widgetMoney_ = nullptr;
    stage::Sprite* roundLight_ = nullptr;
    kx::detail::ButtonEx* btnReceive_ = nullptr;
    long long reward_ = 0;
    long long elapsed_ = 0;
    bool claimed_ = false;
};

} // namespace dravlon
