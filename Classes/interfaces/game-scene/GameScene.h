#pragma once

#include <memory>
#include <string>

#include "engine/core/CardCollection.h"
#include "engine/thirteen/ControllerListener.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace engine::core {
class ControllerProtocol;
}

namespace engine::thirteen {
class State;
class ThirteenController;
}

namespace stage {
class Sprite;
namespace ui {
class Text;
}
} // namespace stage

namespace store {
class StoreEventListener;
}

namespace dravlon {

class CardDeck;
class CardPlayer;
class ControlPanel;
class ExpandedMenu;
class RankingBoard;
// The screen of one match: four seats, the table centre, the ranking board, the game driver and
// the buttons around them, read from "game-scene/GameScene". It runs the match's own controller
// while it is in the scene, starts or restores the match once it has faded in, and follows a few
// state events itself: the combination banners, fast play and the lucky star once the user is
// out, and the end of a deal (the continue button with an interstitial, or, in a casino match the
// user can no longer pay, the game-over picture and button).
class GameScene : public engine::thirteen::ControllerListener,
                  public stage::ui::Widget,
                  public designer::NodeLoaderListener,
                  public designer::SelectorResolver,
                  public designer::MemberAssigner {
public:
    using BaseLoader = kx::UiWidgetLoader;

    static constexpr float FadeDuration = 0.5f;
    static constexpr const char* FileName = "game-scene/GameScene";
    static constexpr const char* ClassName = "GameScene";
    static constexpr const char* ScreenName = "Game scene";
    static constexpr float FastPlayFactor = 0.3f;
    static constexpr float ContinueDelay = 1.5f;
    static constexpr float GameOverButtonDelay = 2;
    // The combination banner: it fades in while it rises from where the layout put it.
    static constexpr float BannerFadeInSeconds = 1.5f;
    static constexpr float BannerRiseSeconds = 1;
    static constexpr float BannerFadeOutSeconds = 1;
    static constexpr float BannerTopY = 30;

    // Replaces the running scene with a new table after a fade through black.
    static void openScene(bool newGame, engine::thirteen::PointMode mode);
    // The table read from its layout, or null when the layout has no table at its root.
    static GameScene* openNode(bool newGame, engine::thirteen::PointMode mode);
    // For the loader only.
    static GameScene* create(bool newGame, engine::thirteen::PointMode mode);

    // 21, 31, 51 or 81 points for the goal choices 1 to 4, else 21.
    static int getGoalScore(int choice);
    // The banner frame of a played set: "Tuquy.png", "Badoithong.png" or "Bondoithong.png";
    // empty for any other set.
    static std::string getBannerFrame(engine::core::CardCollection played);

    bool isNewGame() const { return newGame_; }
    engine::thirteen::PointMode getPointMode() const { return mode_; }

    void start();
    // The saved match, or a new one when none is saved.
    void load();
    void restart();
    // Shows the user's stored chips.
    void updateMoney();

    void onBackButtonPressed();
    void onChangeButtonPressed();
    void onSettingButtonPressed();
    void onFastPlayButtonPressed();
    void onLuckyStarButtonPressed();
    void onContinueButtonPressed();
    void onBettingButtonPressed();
    void onGameOverButtonPressed();
    void onStatisticsButtonPressed();
    void onSortButtonPressed();
    void onButtonMenuPressed();

    void registerEvents() override;
    bool isRegistered() const override { return registered_; }
    void unregisterEvents() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void resume() override;
    void pause() override;

    ControlPanel* getControlPanel() const { return controlPanel_; }
    CardPlayer* getUserView() const { return userController_; }
    CardPlayer* getPlayer(unsigned seat) const { return seat < 4 ? players_[seat] : nullptr; }
    CardDeck* getDeck() const { return deck_; }
    RankingBoard* getRankingBoard() const { return rankingBoard_; }
    stage::ui::Widget* getFastPlayButton() const { return fastPlayButton_; }
    stage::ui::Widget* getLuckyStarButton() const { return luckyStarButton_; }
    stage::ui::Widget* getContinueButton() const { return continueButton_; }
    stage::ui::Widget* getGameOverButton() const { return gameOverButton_; }
    stage::ui::Widget* getSortButton() const { return sortButton_; }
    stage::ui::Widget* getBettingButton() const { return bettingButton_; }
    stage::ui::Widget* getAvailableSpace() const { return availableSpace_; }
    stage::ui::Text* getBettingLabel() const { return bettingLabel_; }
    stage::Sprite* getGameOverSprite() const { return gameOverSprite_; }
    stage::Sprite* getSpecialSprite() const { return specialSprite_; }
    ExpandedMenu* getMenu() const { return menu_; }
    store::StoreEventListener* getStoreListener() const { return storeListener_.get(); }
    // The controller this table handed to the manager when it entered; null before and after.
    const engine::core::ControllerProtocol* getInstalledController() const { return installed_; }

    ~GameScene() override;

protected:
    GameScene(bool newGame, engine::thirteen::PointMode mode);

private:
    bool hasAllParts() const;
    void wireControlPanel();
    void installController();
    void newGame();
    void gameOver();
    void fastPlay();
    void userFinished();
    void showBanner(engine::core::CardCollection played);
    void hideBanner();
    void onStateRestored(const engine::thirteen::State& state);
    void onLuckyStarAccepted();
    void onLuckyStarResult(bool rewarded);
    static void showMessage(const std::string& key);
    static void showAfter(stage::Node* node, float seconds);

    bool newGame_;
    engine::thirteen::PointMode mode_;
    bool registered_ = false;
    // The match's controller until the scene enters; then the manager owns it.
    std::unique_ptr<engine::thirteen::ThirteenController> controller_;
    const engine::core::ControllerProtocol* installed_ = nullptr;
    std::unique_ptr<store::StoreEventListener> storeListener_;

    CardPlayer* userController_ = nullptr;
    CardPlayer* players_[4] = {};
    CardDeck* deck_ = nullptr;
    RankingBoard* rankingBoard_ = nullptr;
    ControlPanel* controlPanel_ = nullptr;
    stage::ui::Widget* fastPlayButton_ = nullptr;
    stage::ui::Widget* luckyStarButton_ = nullptr;
    stage::ui::Widget* continueButton_ = nullptr;
    stage::ui::Widget* availableSpace_ = nullptr;
    stage::ui::Widget* adsBackground_ = nullptr;
    stage::ui::Text* bettingLabel_ = nullptr;
    stage::ui::Widget* bettingButton_ = nullptr;
    stage::ui::Widget* gameOverButton_ = nullptr;
    stage::ui::Widget* sortButton_ = nullptr;
    stage::ui::Widget* buttonMenu_ = nullptr;
    stage::Node* logoGame_ = nullptr;
    stage::Sprite* gameOverSprite_ = nullptr;
    stage::Sprite* specialSprite_ = nullptr;
    stage::Vec2 bannerRest_;
    // The drop-down menu, one z-order below its button.
    ExpandedMenu* menu_ = nullptr;
};

} // namespace dravlon
