#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/Language.h"
#include "Classes/interfaces/home-scene/SceneBase.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage {
class EventListenerCustom;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace stage

namespace kx {
class DataHandler;
namespace dialog {
class Dialog;
}
} // namespace kx

namespace dravlon {

class ExpandedMenu;
class WaitingDialog;

// The main menu, read from "home-scene/HomeScene": the user's chips, avatar and VIP badge, the
// play button, free chips for an ad, the daily reward, the shop, the links and the promotion
// tile. It is shown after the launch picture and whenever a match is left, opens the daily
// reward and the rating prompt on entry, and answers the web service's verify reply as the
// launch scene does (also a reply that came while no scene listened).
class HomeScene : public SceneBase,
                  public designer::NodeLoaderListener,
                  public designer::MemberAssigner,
                  public designer::SelectorResolver {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr const char* FileName = "home-scene/HomeScene";
    static constexpr const char* ClassName = "HomeScene";
    static constexpr const char* ScreenName = "Home scene";
    static constexpr float PromotionSeconds = 3.0f;
    static constexpr long long FreeChipReward = 2000;
    static constexpr float DailyRewardButtonX = 190;

    // Replaces the running scene with a new home scene after a fade through black.
    static void openScene();
    // The home scene read from its file, not shown; null when the file has no root of this class.
    static HomeScene* openNode();
    // For the loader only.
    static HomeScene* create();
    // Forgets the first entry of the process (tests start a new run).
    static void forgetFirstEntry();

    ~HomeScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void resume() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    void updateMoneyLabel(long long value);
    void updateVipIcon();
    void updateButtonPlay(Language language);

    void onPlayScoreButtonPressed();
    void onPlayCasinoButtonPressed();
    void onFreeChipButtonPressed();
    void onDailyRewardButtonPressed();
    void onSettingButtonPressed();
    void onButtonShopPressed();
    void onButtonChipPressed();
    void onRateButtonPressed();
    void onMoreGamesButtonPressed();
    void onFacebookPageButtonPressed();
    void onButtonLeaderboardPressed();
    void onTutorialButtonPressed();
    void onButtonMenuPressed();
    void onVipButtonPressed();
    void onPromotionButtonPressed();
    void onBackButtonPressed();

    const std::deque<int>& getPromotionQueue() const { return promotionQueue_; }
    stage::ui::Text* getMoneyLabel() const { return moneyLabel_; }
    stage::ui::Button* getPlayCasinoButton() const { return buttonPlayCasino_; }
    stage::ui::Button* getPlayScoreButton() const { return buttonPlayScore_; }
    stage::ui::Button* getPromotionButton() const { return crossPromotionBtn_; }
    stage::Sprite* getVipIcon() const { return iconVIP_; }
    ExpandedMenu* getExpandedMenu() const { return expandedMenu_; }

protected:
    HomeScene() = default;

private:
    void prepareCrossPromotionQueue();
    void prepareCrossPromotionButton();
    void updateUIWithMode();
    void openLinkSoon(const std::string& url);
    void startScoreGame(bool resume);
    void openCasinoChoice();
    void showPlayDialog(kx::dialog::Dialog* dialog);
    void rewardFreeChips(bool watched);
    void trackPress(const std::string& action) const;

    stage::ui::Button* freeChipButton_ = nullptr;
    stage::ui::Button* dailyRewardButton_ = nullptr;
    stage::ui::Button* btnVip_ = nullptr;
    stage::ui::Button* leaderboardButton_ = nullptr;
    stage::ui::Text* moneyLabel_ = nullptr;
    stage::ui::Button* crossPromotionBtn_ = nullptr;
    stage::Scale9Sprite* playShader_ = nullptr;
    stage::ui::Button* buttonPlayScore_ = nullptr;
    stage::ui::Button* buttonPlayCasino_ = nullptr;
    stage::ui::Button* buttonShop_ = nullptr;
    stage::ui::Button* buttonMenu_ = nullptr;
    stage::Node* nodeCenter_ = nullptr;
    stage::Node* nodeChip_ = nullptr;
    stage::Node* nodeScore_ = nullptr;
    stage::ui::Text* txtTotalStar_ = nullptr;
    stage::Sprite* iconVIP_ = nullptr;
    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Node* layerChip_ = nullptr;
    stage::Node* layerVip_ = nullptr;
    stage::Sprite* avatarSprite_ = nullptr;

    WaitingDialog* waitingDialog_ = nullptr;
    ExpandedMenu* expandedMenu_ = nullptr;
    std::unique_ptr<kx::DataHandler> dataObserver_;
    std::vector<stage::EventListenerCustom*> customListeners_;
    std::deque<int> promotionQueue_;
    bool playChoiceDone_ = false;
};

} // namespace dravlon
