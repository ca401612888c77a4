/*
 * Runs the table screen around the card game: it loads the layout, asks the control panel to deal,
 * restore or continue a match, and shows or hides buttons and banners as state events arrive. The
 * layout loader fills the member pointers first, and onNodeLoaded then hands the seats, deck and
 * ranking rows to the control panel. On entry the rules controller is installed and the listeners
 * are registered, while dealing waits for the end of the transition. Leaving takes back the
 * controller, if it is still this table's, and drops the listeners.
 */
#include "Classes/interfaces/game-scene/GameScene.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "Classes/adapter/CardDeck.h"
#include "Classes/adapter/CardPlayer.h"
#include "Classes/agents/AppRateManager.h"
#include "Classes/common/AdsBackground.h"
#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"
#include "Classes/interfaces/game-scene/nodes/TableNodeLoaders.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/CardList.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXBackButtonComponent.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/FadeIn.h"
#include "platform/stage/FadeOut.h"
#include "platform/stage/Hide.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveTo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Show.h"
#include "platform/stage/Spawn.h"
#include "platform/stage/TransitionFade.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::thirteen::PointMode;

constexpr const char* kSource = "Classes/interfaces/game-scene/GameScene";
// Shared by the rise and the fade, so that either can stop the other without touching other
// actions on the sprite.
constexpr int kBannerActionTag = 0xba7e;

engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

// Accepts null because a layout may leave out optional nodes, whose members then stay null.
void setShown(stage::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

} // namespace

GameScene::GameScene(bool newGame, PointMode mode) : newGame_(newGame), mode_(mode) {}

GameScene::~GameScene() = default;

GameScene* GameScene::create(bool newGame, PointMode mode) {
    return stage::initializedOrNull(new (std::nothrow) GameScene(newGame, mode));
}

// The loaders for the custom classes must be in the library before the layout is read. The same
// mode goes to the table, its nodes and the control panel, so that they agree on the kind of
// match.
GameScene* GameScene::openNode(bool newGame, PointMode mode) {
    DialogLoaderLibrary library;
    library.addLayout().addSkeletonAnimation().addBackgroundSprite();
    addTableNodeLoaders(library, mode);
    return library.add(ClassName, DesignerLoader<GameScene>::loader(newGame, mode))
        .add("ControlPanel", DesignerLoader<ControlPanel>::loader(mode))
        .add("AdsBackground", DesignerLoader<AdsBackground>::loader())
        .read<GameScene>(FileName);
}

void GameScene::openScene(bool newGame, PointMode mode) {
    auto* scene = stage::Scene::create();
    // The scene is replaced even when the layout gives no table; the new scene is then empty.
    if (GameScene* table = openNode(newGame, mode)) {
        scene->addChild(table);
    }
    stage::Director::getInstance()->replaceScene(stage::TransitionFade::create(FadeDuration, scene));
}

bool GameScene::init() {
    if (!Widget::init()) {
        return false;
    }
    controller_ = std::make_unique<engine::thirteen::ThirteenController>(mode_);
    storeListener_ = std::make_unique<store::StoreEventListener>();
    // A purchase is reported from the store's own call; the chips are shown on a later frame.
    storeListener_->setMarketPurchaseCallback(
        [this](const std::string&, const std::string&, const std::unordered_map<std::string, std::string>&) {
            runAction(stage::CallFunc::create([this] { updateMoney(); }));
        });
    // The back button component runs the same handler as the layout's button, so both play the
    // click and go home.
    addComponent(kx::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    return true;
}

// Maps a menu choice to the score a match is played to: 2 gives 31, 3 gives 51 and 4 gives 81. Any
// other value, such as 0, 1 or 9, falls back to 21.
int GameScene::getGoalScore(int choice) {
    switch (choice) {
    case 2:
        return 31;
    case 3:
        return 51;
    case 4:
        return 81;
    default:
        return 21;
    }
}

// Names the sprite frame for a special play; an empty string means an ordinary play without a
// banner. For a double sequence the card count picks the frame: 6 cards take the first name, and
// any other length, such as 8, takes the second.
std::string GameScene::getBannerFrame(CardCollection played) {
    if (engine::thirteen::Checker::isFourOfAKind(played)) {
        return "Tuquy.png";
    }
    if (engine::thirteen::Checker::isDoubleSequence(played)) {
        return played.size() == 6 ? "Badoithong.png" : "Bondoithong.png";
    }
    return {};
}

// Match control

void GameScene::start() {
    if (controlPanel_ != nullptr) {
        controlPanel_->start();
    }
}

void GameScene::load() {
    // The control panel returns false when no match is saved for this mode, and a new one is then
    // dealt, so that the table does not stay empty.
    if (controlPanel_ != nullptr && !controlPanel_->load()) {
        controlPanel_->start();
    }
}

void GameScene::restart() {
    // Hidden right away instead of waiting for newGame, which runs only when the deal's event is
    // released; until then a second press could ask for another deal.
    setShown(continueButton_, false);
    if (controlPanel_ != nullptr) {
        controlPanel_->restart();
    }
}

void GameScene::updateMoney() {
    if (userController_ != nullptr) {
        // Index 0 is the same balance that gameOver compares with the stake.
        userController_->setMoney(kx::get<data::Money>(0U));
    }
}

// Buttons

void GameScene::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    // Nothing is stored here, because the control panel saves after every move outside the
    // demonstration deal.
    HomeScene::openScene();
}

void GameScene::onChangeButtonPressed() {}

void GameScene::onSettingButtonPressed() {
    DialogHelpers::playClickSound();
    if (SettingsDialog* dialog = SettingsDialog::openNode()) {
        dialog->show(kx::dialog::Dialog::TopLevel);
    }
}

void GameScene::onFastPlayButtonPressed() {
    DialogHelpers::playClickSound();
    fastPlay();
}

// Used by the button and by userFinished. The factor stays in force until newGame sets it back to
// 1, so the button has nothing more to offer and is hidden.
void GameScene::fastPlay() {
    if (controlPanel_ != nullptr) {
        controlPanel_->setSpeedMultiplier(ControlPanel::FastForward, FastPlayFactor);
    }
    setShown(fastPlayButton_, false);
}

void GameScene::onLuckyStarButtonPressed() {
    DialogHelpers::playClickSound();
    InfoDialog* box = InfoDialog::openNode();
    if (box == nullptr) {
        return;
    }
    box->setContent("lucky_star_hint")
        ->addButton("info_dialog_yes",
                    [box, this] {
                        // The question is closed first, since the next call may open a message of
                        // its own.
                        box->hide();
                        onLuckyStarAccepted();
                    })
        ->addButton("info_dialog_no", nullptr)
        ->show(kx::dialog::Dialog::TopLevel);
}

void GameScene::onLuckyStarAccepted() {
    AdsInterface* ads = ServiceLocator::getAds();
    // Without a loaded video only a message appears; the button stays, so the user can try again
    // later.
    if (!ads->hasRewardedVideo()) {
        showMessage("info_dialog_no_ads");
        return;
    }
    // The ads service calls back on the engine thread; the table may have left by then.
    stage::RefPtr<GameScene> self(this);
    // The captured reference keeps the table object alive for as long as the ads service holds the
    // callback.
    ads->showRewardedVideo([self](bool rewarded) { self->onLuckyStarResult(rewarded); });
}

void GameScene::onLuckyStarResult(bool rewarded) {
    if (rewarded) {
        // The button goes only after a rewarded video. A cancelled one leaves it visible for
        // another attempt and does not touch the stored flag.
        setShown(luckyStarButton_, false);
        kx::set<data::LuckyStar>(true);
        showMessage("lucky_star_success");
    } else {
        showMessage("info_dialog_ads_cancelled");
    }
    // The member is held as a general card player, and the star belongs to UserPlayer alone. The
    // cast gives null for another kind of view and for a null member, so one test covers both.
    if (auto* user = dynamic_cast<UserPlayer*>(userController_)) {
        user->updateLuckyStar(rewarded);
    }
}

void GameScene::showMessage(const std::string& key) {
    InfoDialog::showMessage(key, {{"info_dialog_ok", nullptr}});
}

void GameScene::onContinueButtonPressed() {
    DialogHelpers::playClickSound();
    restart();
}

void GameScene::onBettingButtonPressed() {
    DialogHelpers::playClickSound();
    if (BettingDialog* dialog = BettingDialog::openNode(true)) {
        dialog->show(kx::dialog::Dialog::TopLevel);
    }
}

void GameScene::onGameOverButtonPressed() {
    DialogHelpers::playClickSound();
    HomeScene::openScene();
}

void GameScene::onStatisticsButtonPressed() {
    DialogHelpers::playClickSound();
    if (StatisticsDialog* dialog = StatisticsDialog::openNode()) {
        dialog->show(kx::dialog::Dialog::TopLevel);
    }
}

void GameScene::onSortButtonPressed() {
    if (auto* user = dynamic_cast<UserPlayer*>(userController_)) {
        user->sortCards();
    }
}

void GameScene::onButtonMenuPressed() {
    DialogHelpers::playClickSound();
    ServiceLocator::getAnalytics()->trackEvent("Home scene", "Menu button", "", -1);
    // onNodeLoaded makes the menu only when its button has a parent, so it can be missing here;
    // the press is tracked either way.
    if (menu_ == nullptr) {
        return;
    }
    if (menu_->isShowed()) {
        menu_->hideMenu();
    } else {
        menu_->showMenu();
    }
}

// State events

void GameScene::registerEvents() {
    using namespace engine::thirteen;
    // Clearing first makes a repeated registration replace the handlers instead of doubling them.
    getListeners().clear();
    registered_ = true;
    auto& listeners = getListeners();
    // The buttons are reset when the deal's event is released to the views, not when the deal is
    // requested.
    listeners.addListener<HandsDealtListener>([this](unsigned, const std::array<CardCollection, 4>&) { newGame(); },
                                              0);
    listeners.addListener<PlayerFinishedListener>(
        [this](unsigned seat, PlayerRanking, InstantWin, const CardCollection&) {
            // The seat is cast to int because a mixed comparison would turn a negative index into
            // a huge unsigned number: -1 would compare as 4294967295.
            if (userController_ != nullptr && static_cast<int>(seat) == userController_->getPlayerIndex()) {
                DialogHelpers::playClickSound();
                userFinished();
                // The star lasts until the user's seat is out. It is cleared here, before the
                // button that userFinished has just shown can earn a new one.
                kx::set<data::LuckyStar>(false);
            }
        },
        0);
    listeners.addListener<GameOverListener>([this] { gameOver(); }, 0);
    listeners.addListener<StateRestoredListener>([this](const State& state) { onStateRestored(state); }, 0);
    listeners.addListener<CardsPlayedListener>(
        [this](unsigned, const CardCollection&, const CardCollection& played, const CardCollection&) {
            showBanner(played);
        },
        0);
    listeners.addListener<RoundStartedListener>([this](unsigned, const CardCollection&) { hideBanner(); }, 0);
}

void GameScene::unregisterEvents() {
    getListeners().clear();
    registered_ = false;
}

void GameScene::newGame() {
    if (controlPanel_ != nullptr) {
        // A factor of exactly 1 removes the multiplier's name, so fast play from the previous deal
        // does not carry over.
        controlPanel_->setSpeedMultiplier(ControlPanel::FastForward, 1);
    }
    setShown(gameOverButton_, false);
    setShown(continueButton_, false);
    setShown(gameOverSprite_, false);
    setShown(specialSprite_, false);
}

// Fast play and the lucky star once the user's seat is out.
void GameScene::userFinished() {
    // The user has no more moves to make, so the remaining seats play on at the faster pace.
    fastPlay();
    setShown(luckyStarButton_, true);
    setShown(sortButton_, false);
}

void GameScene::onStateRestored(const engine::thirteen::State& state) {
    // The reset comes first because the branches below only change what differs from a fresh
    // table: a match that is over, one where seat 0 is already out, or one the user still plays.
    // Reversed, it would hide what they show and cancel the fast play.
    newGame();
    if (state.isOver()) {
        gameOver();
    } else if (state.isFinished(0)) {
        DialogHelpers::playClickSound();
        // Unlike the live finishing event, this path leaves the LuckyStar flag alone, so a star
        // earned after finishing survives a reload of the match.
        userFinished();
    } else {
        setShown(fastPlayButton_, false);
        setShown(luckyStarButton_, false);
        setShown(sortButton_, !kx::get<data::DemoGame>());
    }
}

void GameScene::showBanner(CardCollection played) {
    const std::string frameName = getBannerFrame(played);
    if (frameName.empty() || specialSprite_ == nullptr) {
        return;
    }
    if (stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        specialSprite_->setSpriteFrame(frame);
    }
    // Each banner rises from where the layout put it, not from where the last one stopped.
    specialSprite_->stopAllActionsByTag(kBannerActionTag);
    specialSprite_->setPosition(bannerRest_);
    // hideBanner ends by making the sprite invisible, so it has to be switched on again. Opacity 0
    // then gives the fade its starting point.
    specialSprite_->setVisible(true);
    specialSprite_->setOpacity(0);
    // Both actions run at the same time. The move's target is an absolute position, so every
    // banner ends at the same point.
    auto* rise = stage::Spawn::create(
        {stage::FadeIn::create(BannerFadeInSeconds), stage::MoveTo::create(BannerRiseSeconds, {0, BannerTopY})});
    rise->setTag(kBannerActionTag);
    specialSprite_->runAction(rise);
}

void GameScene::hideBanner() {
    if (specialSprite_ == nullptr) {
        return;
    }
    // A new round can start while the banner is still rising; without this stop, both actions
    // would change the opacity at once.
    specialSprite_->stopAllActionsByTag(kBannerActionTag);
    // The sprite is hidden only after the fade has ended. Its position is left as it is, since
    // showBanner restores it.
    auto* fade = stage::Sequence::create({stage::FadeOut::create(BannerFadeOutSeconds), stage::Hide::create()});
    fade->setTag(kBannerActionTag);
    specialSprite_->runAction(fade);
}

// Only schedules the showing. It does not hide the node first, so callers rely on newGame having
// done that.
void GameScene::showAfter(stage::Node* node, float seconds) {
    if (node != nullptr) {
        node->runAction(stage::Sequence::create({stage::DelayTime::create(seconds), stage::Show::create()}));
    }
}

void GameScene::gameOver() {
    if (auto* controller = dynamic_cast<engine::thirteen::ThirteenController*>(manager().getController())) {
        controller->pause();
    }
    setShown(fastPlayButton_, false);
    setShown(luckyStarButton_, false);
    // Whether another deal is offered: a score match always continues, a casino match only while
    // the user can pay the stake, and any other mode does not.
    bool continues = mode_ == PointMode::Score;
    if (mode_ == PointMode::Casino) {
        long long money = 0;
        // A negative balance is raised to 0 in storage, and the same value is copied out for the
        // test below. With a stake of 500, a stored -300 becomes 0 and ends the game, while
        // exactly 500 still continues because the comparison is strict.
        kx::getAndSet<data::Money>(
            [&money](long long& stored) {
                stored = std::max(stored, 0LL);
                money = stored;
            },
            0U);
        if (money < ControlPanel::getChosenStake()) {
            setShown(gameOverSprite_, true);
            showAfter(gameOverButton_, GameOverButtonDelay);
        } else {
            continues = true;
        }
    }
    if (continues) {
        showAfter(continueButton_, ContinueDelay);
        // Availability is asked after the delay, so an ad that finishes loading in the meantime
        // still counts.
        runAction(stage::Sequence::create({stage::DelayTime::create(ContinueDelay), stage::CallFunc::create([] {
                                               AdsInterface* ads = ServiceLocator::getAds();
                                               if (ads->hasInterstitialAd()) {
                                                   ads->showInterstitialAd([] {});
                                               }
                                           })}));
    }
    AppRateManager::getInstance().tryShow();
}

// Lifecycle

// The controller is handed over when the table enters, not when it is made: a table made while
// another is still running (a table opened from a table) must not take that one's controller
// away during the transition.
void GameScene::installController() {
    // Ownership moves to the manager on entry, so a table that enters again has no controller left
    // and makes a new one.
    if (!controller_) {
        controller_ = std::make_unique<engine::thirteen::ThirteenController>(mode_);
    }
    // Taken before the move, which leaves the owning pointer null. This raw pointer owns nothing
    // and serves only to recognise the controller in onExit.
    installed_ = controller_.get();
    manager().setController(std::move(controller_));
}

void GameScene::onEnter() {
    // Installed before the base class enters, so that the controller is in place for whatever runs
    // during entry. The listeners follow before onEnterTransitionDidFinish deals, so the first
    // event finds them.
    installController();
    Widget::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    registerEvents();
}

void GameScene::onEnterTransitionDidFinish() {
    Widget::onEnterTransitionDidFinish();
    // A layout without its seats, table centre or driver cannot deal; it is reported instead.
    if (!hasAllParts()) {
        KX_ASSERTION_LINE(kSource, "onEnterTransitionDidFinish");
        return;
    }
    if (newGame_) {
        start();
    } else {
        load();
    }
}

void GameScene::onExit() {
    Widget::onExit();
    ServiceLocator::getAds()->hideBannerAd();
    unscheduleUpdate();
    // Only the controller this table installed goes; the queue and the scheduler are its too.
    if (installed_ != nullptr && manager().getController() == installed_) {
        manager().resetController();
        // Events still queued came from the controller just removed, and must not reach the
        // listeners of a later screen.
        manager().getEventDispatcher().clearEvents();
    }
    installed_ = nullptr;
    unregisterEvents();
}

// Applies again everything that depends on the mode, and reads the stake anew, so that a level
// chosen while the table was paused appears on the label.
void GameScene::resume() {
    Widget::resume();
    setShown(bettingLabel_, mode_ == PointMode::Casino);
    // A score match has no stake; its ranking board takes the stake button's corner.
    setShown(bettingButton_, mode_ == PointMode::Casino);
    if (rankingBoard_ != nullptr) {
        rankingBoard_->setVisible(mode_ == PointMode::Score && !kx::get<data::DemoGame>());
    }
    if (mode_ == PointMode::Casino && bettingLabel_ != nullptr) {
        bettingLabel_->setString(formatMoney(ControlPanel::getChosenStake(), false));
    }
}

void GameScene::pause() {
    Widget::pause();
    ServiceLocator::getAds()->hideBannerAd();
}

// Designer

bool GameScene::hasAllParts() const {
    // Covers the parts that are used without a null test later. The ranking board is required in a
    // casino match too, where it is merely hidden, because wireControlPanel reads its rows in
    // every mode. Buttons and labels are not included, as their uses check for null.
    const bool seats = std::all_of(std::begin(players_), std::end(players_), [](CardPlayer* each) { return each != nullptr; });
    return seats && controlPanel_ != nullptr && deck_ != nullptr && userController_ != nullptr && rankingBoard_ != nullptr;
}

// Requires hasAllParts to be true. It must run once per table: addPlayer appends, so a second call
// would leave the control panel with eight seats instead of four.
void GameScene::wireControlPanel() {
    controlPanel_->setDeck(deck_);
    controlPanel_->setUser(userController_);
    // Array order is seat order, and the control panel takes the first player added as seat 0.
    for (CardPlayer* player : players_) {
        controlPanel_->addPlayer(player);
    }
    controlPanel_->setRankingBoard(rankingBoard_);
    for (unsigned row = 0; row < RankingBoard::RowCount; ++row) {
        // A row the board does not have is skipped, so fewer rows may be registered.
        if (RankingRowProtocol* each = rankingBoard_->getRow(row)) {
            controlPanel_->addRankingRow(each);
        }
    }
}

void GameScene::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (hasAllParts()) {
        wireControlPanel();
    }
    // The casts give the differently typed members one common base type, which the braced list
    // needs to be iterated.
    for (stage::Node* hidden : {static_cast<stage::Node*>(luckyStarButton_), static_cast<stage::Node*>(fastPlayButton_),
                                static_cast<stage::Node*>(continueButton_), static_cast<stage::Node*>(gameOverButton_),
                                static_cast<stage::Node*>(gameOverSprite_), static_cast<stage::Node*>(specialSprite_)}) {
        setShown(hidden, false);
    }
    setShown(sortButton_, !kx::get<data::DemoGame>());
    if (userController_ != nullptr) {
        userController_->hide();
    }
    if (availableSpace_ != nullptr) {
        availableSpace_->setContentSize(stage::Director::getInstance()->getWinSize());
    }
    if (buttonMenu_ != nullptr && buttonMenu_->getParent() != nullptr) {
        menu_ = ExpandedMenu::createNode();
        if (menu_ != nullptr) {
            menu_->setPosition(buttonMenu_->getPosition());
            // The menu becomes a sibling of its button, so the copied position means the same
            // point for both. One order lower, it is drawn behind the button.
            buttonMenu_->getParent()->addChild(menu_, buttonMenu_->getLocalZOrder() - 1);
        }
    }
    if (mode_ == PointMode::Score) {
        setShown(logoGame_, false);
    }
    if (specialSprite_ != nullptr) {
        // Taken before any banner has moved the sprite; showBanner starts each rise from here.
        bannerRest_ = specialSprite_->getPosition();
    }
}

designer::MenuHandler GameScene::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    // Selectors meant for another target get an empty handler.
    if (target != this) {
        return {};
    }
    // These strings must match the layout's spelling, so renaming a method does not change its
    // string.
    return SelectorBinding(selectorName)
        .bind("GameScene::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .bind("GameScene::onChangeButtonPressed", [this](stage::Ref*) { onChangeButtonPressed(); })
        .bind("GameScene::onSettingButtonPressed", [this](stage::Ref*) { onSettingButtonPressed(); })
        .bind("GameScene::onFastPlayButtonPressed", [this](stage::Ref*) { onFastPlayButtonPressed(); })
        .bind("GameScene::onLuckyStarButtonPressed", [this](stage::Ref*) { onLuckyStarButtonPressed(); })
        .bind("GameScene::onContinueButtonPressed", [this](stage::Ref*) { onContinueButtonPressed(); })
        .bind("GameScene::onBettingButtonPressed", [this](stage::Ref*) { onBettingButtonPressed(); })
        .bind("GameScene::onGameOverButtonPressed", [this](stage::Ref*) { onGameOverButtonPressed(); })
        .bind("GameScene::onStatisticsButtonPressed", [this](stage::Ref*) { onStatisticsButtonPressed(); })
        .bind("GameScene::onSortButtonPressed", [this](stage::Ref*) { onSortButtonPressed(); })
        .bind("GameScene::onButtonMenuPressed", [this](stage::Ref*) { onButtonMenuPressed(); })
        .getSelector();
}

bool GameScene::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    // False tells the caller that the member was not taken here.
    if (target != this) {
        return false;
    }
    // The names are the layout's, not necessarily the members': gameOverSprite and specialSprite
    // have no trailing underscore there. A name that does not match leaves its pointer null, and
    // for a required part hasAllParts then keeps the table from dealing.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("userController_", userController_)
        .bind("player0_", players_[0])
        .bind("player1_", players_[1])
        .bind("player2_", players_[2])
        .bind("player3_", players_[3])
        .bind("deck_", deck_)
        .bind("rankingBoard_", rankingBoard_)
        .bind("controlPanel_", controlPanel_)
        .bind("fastPlayButton_", fastPlayButton_)
        .bind("luckyStarButton_", luckyStarButton_)
        .bind("continueButton_", continueButton_)
        .bind("availableSpace_", availableSpace_)
        .bind("adsBackground_", adsBackground_)
        .bind("bettingLabel_", bettingLabel_)
        .bind("bettingButton_", bettingButton_)
        .bind("gameOverButton_", gameOverButton_)
        .bind("sortButton_", sortButton_)
        .bind("buttonMenu_", buttonMenu_)
        .bind("logoGame_", logoGame_)
        .bind("gameOverSprite", gameOverSprite_)
        .bind("specialSprite", specialSprite_)
        .isHandled();
}

} // namespace dravlon
