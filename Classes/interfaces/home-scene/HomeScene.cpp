/*
 * Builds and runs the home screen: it loads a node tree from a designer file, fills the money,
 * VIP, avatar and promotion widgets, and turns button presses into dialogs, links, ads or a move
 * to the game table. Loading binds widgets and handlers by name, then lays out the screen and
 * starts the promotion rotation; entering the stage adds event listeners and leaving it removes
 * them. Money and language changes arrive through a data observer, while the stars and the avatar
 * are read again on resume. The score and casino paths share one flag, playChoiceDone_, which lets
 * a single answer open the table or the next dialog. Widgets missing from the node file stay null,
 * so the code tests them before use.
 */
#include "Classes/interfaces/home-scene/HomeScene.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/agents/GameServices.h"
#include "Classes/agents/PlatformAgent.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/common/VipInfoDialog.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/interfaces/shop-scene/ShopDialog.h"
#include "Classes/components/DataId.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/components/web/Config.h"
#include "Classes/components/web/WebService.h"
#include "Classes/helpers/GameUtils.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/home-scene/HomeSettings.h"
#include "Classes/interfaces/home-scene/VerifyReaction.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"
#include "Classes/services/AdsInterface.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXBackButtonComponent.h"
#include "libraries/kx-library/KXDataFormat.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Application.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerCustom.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/TransitionFade.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/HomeScene";
// Money is stored per seat, and the user's balance sits under seat 0. The same number builds the
// key that the data observer in init() compares against.
constexpr unsigned kUserSeat = 0;
// Marks the pending action that opens the social page, so that a second press can find it and do
// nothing.
constexpr int kSocialPageActionTag = 1;
constexpr float kLinkDelay = 0.1f;
// Highest frame number that updateVipIcon() will ask for; higher levels reuse this picture.
constexpr int kLastVipFrame = 9;

// Lives as long as the process, not the scene, so coming back from the table with a new HomeScene
// does not count as a first entry.
bool firstHomeEntryDone = false;

// Accepts a text only when the whole of it is a number in range for T: "250" passes, while "",
// "25x" and " 25" fail. Callers must look at the result before the value, because "25x" still
// writes 25 before it is turned down.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}

// Runs a step on the next frame, as the scene's own action.
void runSoon(stage::Node* node, std::function<void()> step) {
    node->runAction(stage::Sequence::create({stage::DelayTime::create(0), stage::CallFunc::create(std::move(step))}));
}

long long userMoney() {
    return kx::get<data::Money>(kUserSeat);
}

// Shows a dialog at the top level, when it could be read.
void showOnTop(kx::dialog::Dialog* dialog) {
    if (dialog != nullptr) {
        dialog->show(kx::dialog::Dialog::TopLevel);
    }
}

// Shows a message with a single OK button that has no handler of its own.
void showMessage(const std::string& key, const std::vector<std::string>& arguments = {}) {
    InfoDialog::showMessage(key, arguments, {{"info_dialog_ok", nullptr}});
}

} // namespace

// The scene change goes ahead even when the node could not be read; the new scene then simply has
// no home node in it.
void HomeScene::openScene() {
    auto* scene = stage::Scene::create();
    if (HomeScene* home = openNode()) {
        scene->addChild(home);
    }
    stage::Director::getInstance()->replaceScene(stage::TransitionFade::create(FadeDuration, scene));
}

// Each add call registers a loader for a kind of node the file may hold, and addClass ties
// ClassName to this class so that the root becomes a HomeScene. A custom widget added to the file
// needs its loader registered here too. The result can be null, which openScene() checks.
HomeScene* HomeScene::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addSkeletonAnimation()
        .addButtonEx()
        .addClass<HomeScene>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .addBackgroundSprite()
        .read<HomeScene>(FileName);
}

HomeScene* HomeScene::create() {
    return stage::initializedOrNull(new (std::nothrow) HomeScene());
}

// After this call the next finished transition opens the daily reward dialog directly again, as on
// the first entry of the process.
void HomeScene::forgetFirstEntry() {
    firstHomeEntryDone = false;
}

// Covers a scene that is destroyed without having left the stage. onExit() sets the pointer to
// null after its own release, so the one retain in init() is never released twice.
HomeScene::~HomeScene() {
    if (waitingDialog_ != nullptr) {
        waitingDialog_->release();
    }
}

bool HomeScene::init() {
    if (!SceneBase::init()) {
        return false;
    }
    addComponent(kx::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    dataObserver_ = std::make_unique<kx::DataHandler>(kx::DataHandler::LowestPriority);
    dataObserver_->setCallback(
        kx::DataHandler::SetCallback([this](unsigned dataId, const std::string& key, const std::string& value) {
            // The observer receives values as text, so they are parsed first, and text that is not
            // a number leaves the widgets as they were.
            if (dataId == static_cast<unsigned>(DataId::Language)) {
                int language = 0;
                if (parseNumber(value, language)) {
                    updateButtonPlay(static_cast<Language>(language));
                }
            } else if (dataId == static_cast<unsigned>(DataId::Money) &&
                       key == kx::DataFormat<unsigned>::createKey(kUserSeat)) {
                // Only a change under the user's own seat key gets here; money changes of the
                // other seats are ignored.
                long long money = 0;
                if (parseNumber(value, money)) {
                    updateMoneyLabel(money);
                }
            }
        }));
    waitingDialog_ = WaitingDialog::create();
    if (waitingDialog_ != nullptr) {
        // The dialog is shown and hidden again around ads and has no lasting parent in between, so
        // the scene holds its own reference. onExit() or the destructor gives it back.
        waitingDialog_->retain();
    }
    return true;
}

// Does the set-up that needs the bound widgets, which is why it is here and not in init(), where
// the members are still null.
void HomeScene::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (backgroundSprite_ != nullptr) {
        const stage::Size window = stage::Director::getInstance()->getWinSize();
        const stage::Size picture = backgroundSprite_->getContentSize();
        if (picture.width > 0 && picture.height > 0) {
            // The larger ratio makes the picture cover the whole window and lets the other side
            // run over the edge. A 480 by 320 window with a 400 by 320 picture gives ratios 1.2
            // and 1.0, so scale 1.2 and a drawn size of 480 by 384. The size test above keeps the
            // division away from zero.
            backgroundSprite_->setScale(std::max(window.width / picture.width, window.height / picture.height));
        }
    }
    // The queue has to be filled before the button is prepared: with an empty queue the button
    // would be hidden until the next timer tick.
    prepareCrossPromotionQueue();
    prepareCrossPromotionButton();
    schedule([this](float) { prepareCrossPromotionButton(); }, PromotionSeconds, "updatePromote");
    updateUIWithMode();
    expandedMenu_ = ExpandedMenu::createNode();
    // The menu becomes a sibling of the menu button at the same position and one step lower in the
    // drawing order, so it unfolds from behind the button. Without a parent to add it to, it stays
    // off the screen.
    if (expandedMenu_ != nullptr && buttonMenu_ != nullptr && buttonMenu_->getParent() != nullptr) {
        expandedMenu_->setPosition(buttonMenu_->getPosition());
        buttonMenu_->getParent()->addChild(expandedMenu_, buttonMenu_->getLocalZOrder() - 1);
    }
}

// Applies one fixed layout: the casino button stands alone in the centre, the chip widgets are
// shown, and the score button, the score node and the VIP widgets are hidden.
void HomeScene::updateUIWithMode() {
    if (buttonPlayScore_ != nullptr) {
        buttonPlayScore_->setVisible(false);
    }
    if (buttonPlayCasino_ != nullptr) {
        buttonPlayCasino_->setPositionNormalized({0.5f, 0.5f});
    }
    // The list needs a single element type, so the button pointers are cast to their common base,
    // and the loop then does the null check once for both.
    for (stage::Node* shown : {static_cast<stage::Node*>(freeChipButton_), static_cast<stage::Node*>(dailyRewardButton_)}) {
        if (shown != nullptr) {
            shown->setVisible(true);
        }
    }
    if (nodeChip_ != nullptr) {
        nodeChip_->setPosition(0, 0);
    }
    for (stage::Node* hidden : {nodeScore_, layerVip_, static_cast<stage::Node*>(btnVip_)}) {
        if (hidden != nullptr) {
            hidden->setVisible(false);
        }
    }
    if (dailyRewardButton_ != nullptr) {
        dailyRewardButton_->setPositionX(DailyRewardButtonX);
    }
}

// Listeners are added on each entry and removed in onExit(), so the handlers that capture this
// scene are registered only while it is on the stage.
void HomeScene::onEnter() {
    SceneBase::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->playBackgroundMusic(BackgroundMusic::Main);
    }
    const long long money = userMoney();
    GameServices::getInstance().submitMoney(money);
    updateMoneyLabel(money);
    updateVipIcon();

    stage::EventDispatcher* events = getEventDispatcher();
    customListeners_.push_back(events->addCustomEventListener(
        WebService::ConfigDoneEvent, [](stage::EventCustom*) { VerifyReaction::reactOnce(); }));
    customListeners_.push_back(
        events->addCustomEventListener(WebService::PromoteImageDoneEvent, [this](stage::EventCustom* event) {
            // The event carries a pointer to the promotion's id. The queue is refreshed only when
            // that promotion is ready as a whole, and the button picks up the new id at its next
            // timer tick.
            const auto* id = static_cast<const int*>(event->getUserData());
            if (id != nullptr && Config::getInstance()->isAppPromoteReady(*id)) {
                prepareCrossPromotionQueue();
            }
        }));
    customListeners_.push_back(events->addCustomEventListener(WebService::EventImageDoneEvent, [](stage::EventCustom*) {}));
    // A reply that arrived while no scene listened (during a fade, at the table) is handled now.
    VerifyReaction::reactOnce();
}

// Dialogs wait for the end of the fade and then for one more step through runSoon(). The first
// entry opens the daily reward dialog without asking, later entries leave the decision to
// DailyRewardManager, and the rating prompt is queued after either of them.
void HomeScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    if (!firstHomeEntryDone) {
        firstHomeEntryDone = true;
        runSoon(this, [] { showOnTop(DailyRewardDialog::openNode()); });
    } else {
        runSoon(this, [] { DailyRewardManager::getInstance().tryShow(); });
    }
    runSoon(this, [] { AppRateManager::getInstance().tryShow(); });
}

void HomeScene::onExit() {
    SceneBase::onExit();
    if (waitingDialog_ != nullptr) {
        waitingDialog_->release();
        // Set to null so that the destructor does not release it again; the ad handlers test for
        // null and then work without the waiting dialog.
        waitingDialog_ = nullptr;
    }
    // The stored pointers are the only handles for removing the listeners, so the list is cleared
    // after the loop and not before it.
    for (stage::EventListenerCustom* listener : customListeners_) {
        getEventDispatcher()->removeEventListener(listener);
    }
    customListeners_.clear();
}

// Reads again what may have changed while the scene was paused. The observer reports only money
// and language, so the star count and the avatar picture are brought up to date here alone.
void HomeScene::resume() {
    SceneBase::resume();
    updateMoneyLabel(userMoney());
    updateVipIcon();
    updateButtonPlay(LanguageSwitcher::getInstance()->getCurrentLanguage());
    if (txtTotalStar_ != nullptr) {
        txtTotalStar_->setString(std::to_string(kx::get<data::VipStars>()));
    }
    if (avatarSprite_ != nullptr) {
        // The stored avatar number starts at 0 and the picture names at 1, so avatar 0 uses
        // "avatar-1.png".
        avatarSprite_->setSpriteFrame("avatar-" + std::to_string(kx::get<data::Avatar>() + 1) + ".png");
    }
}

void HomeScene::updateMoneyLabel(long long value) {
    if (moneyLabel_ != nullptr) {
        moneyLabel_->setString(formatMoney(value, false));
    }
}

void HomeScene::updateVipIcon() {
    if (iconVIP_ == nullptr) {
        return;
    }
    const int level = GameUtils::getVipInfo(kx::get<data::VipStars>()).level;
    // Levels above the last picture share it: level 4 gives "vip4.png", and level 12 gives
    // "vip9.png".
    iconVIP_->setSpriteFrame("vip" + std::to_string(std::min(level, kLastVipFrame)) + ".png");
}

void HomeScene::updateButtonPlay(Language language) {
    // Two sets of pictures exist, so any language other than Vietnamese gets the English one. The
    // shop button, for example, loads "btn-shop-vi.png" or "btn-shop-en.png".
    const std::string suffix = language == Language::Vietnamese ? "-vi.png" : "-en.png";
    const std::pair<stage::ui::Button*, const char*> buttons[] = {{buttonPlayScore_, "btn-score-mode"},
                                                                  {buttonPlayCasino_, "btn-chip-mode"},
                                                                  {freeChipButton_, "btn-freechip"},
                                                                  {buttonShop_, "btn-shop"}};
    for (const auto& [button, picture] : buttons) {
        if (button != nullptr) {
            button->loadTextureNormal(picture + suffix, stage::ui::Widget::TextureResType::Plist);
        }
    }
}

// Adds the ids that are ready and not yet queued at the back, so the order of the running rotation
// is kept. With 2, 3 in the queue and 1, 2, 3 ready, the result is 2, 3, 1. An empty promotion
// list drops the whole queue and hides the button at once.
void HomeScene::prepareCrossPromotionQueue() {
    AppVersion version = Config::getInstance()->getAppVersion();
    if (version.promotions.empty()) {
        promotionQueue_.clear();
        if (crossPromotionBtn_ != nullptr) {
            crossPromotionBtn_->setVisible(false);
        }
        return;
    }
    for (auto& [id, promotion] : version.promotions) {
        if (promotion.iSReadyForShow() &&
            std::find(promotionQueue_.begin(), promotionQueue_.end(), id) == promotionQueue_.end()) {
            promotionQueue_.push_back(id);
        }
    }
}

// Shows the promotion at the front and moves its id to the back, so timer ticks go round the
// queue: 1, 2, 3 shows 1 and becomes 2, 3, 1. An empty queue hides the button until a later tick
// finds an id.
void HomeScene::prepareCrossPromotionButton() {
    if (crossPromotionBtn_ == nullptr) {
        return;
    }
    if (promotionQueue_.empty()) {
        crossPromotionBtn_->setVisible(false);
        return;
    }
    crossPromotionBtn_->setVisible(true);
    AppVersion version = Config::getInstance()->getAppVersion();
    const int id = promotionQueue_.front();
    // Refers into the local copy of the version data, so that copy has to outlive every use of the
    // promotion below.
    const AppEvent& promotion = version.promotions[id];
    // The tag is how onPromotionButtonPressed() learns which promotion is on the button, so it
    // must change together with the picture.
    crossPromotionBtn_->setTag(id);
    promotionQueue_.pop_front();
    promotionQueue_.push_back(id);
    if (promotion.pictures.empty()) {
        // A promotion without pictures hides the button for this turn only; the id has already
        // moved to the back, and the next tick tries the following one.
        crossPromotionBtn_->setVisible(false);
    } else if (promotion.pictures.size() == 1) {
        const std::string picture = promotion.getImgPath(0);
        crossPromotionBtn_->loadTextures(picture, picture, picture);
    } else {
        // With two or more pictures the second goes into the middle slot and the first fills the
        // other two; further pictures are not used.
        crossPromotionBtn_->loadTextures(promotion.getImgPath(0), promotion.getImgPath(1), promotion.getImgPath(0));
    }
}

void HomeScene::trackPress(const std::string& action) const {
    ServiceLocator::getAnalytics()->trackEvent(ScreenName, action, "", -1.0);
}

void HomeScene::openLinkSoon(const std::string& url) {
    // The address is captured by value because the action runs after this call has returned, when
    // the caller's string may be gone.
    runAction(stage::Sequence::create({stage::DelayTime::create(kLinkDelay), stage::CallFunc::create([url] {
                                           stage::Application::getInstance()->openURL(url);
                                       })}));
}

void HomeScene::onPlayScoreButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Score button");
    kx::set<data::DemoGame>(false);
    // Arms the choice again for this press. Both answers of the resume question go through
    // startScoreGame(), which accepts only the first one.
    playChoiceDone_ = false;
    if (Preferences::getInstance()->hasSavedGame(engine::thirteen::PointMode::Score)) {
        InfoDialog::showMessage("info_dialog_ask_for_resume", {{"info_dialog_yes", [this] { startScoreGame(true); }},
                                                               {"info_dialog_no", [this] { startScoreGame(false); }}});
        return;
    }
    startScoreGame(false);
}

void HomeScene::startScoreGame(bool resume) {
    if (playChoiceDone_) {
        return;
    }
    playChoiceDone_ = true;
    if (resume) {
        GameScene::openScene(false, engine::thirteen::PointMode::Score);
        return;
    }
    // The saved game and the lucky star are cleared before the new choice is shown, so closing the
    // score dialog does not bring the old game back.
    Preferences::getInstance()->clearSavedGame(engine::thirteen::PointMode::Score);
    kx::set<data::LuckyStar>(false);
    // When the player answered no, the resume question can still be the top dialog, so it is
    // hidden before the score dialog takes its place.
    if (kx::dialog::Dialog* top = kx::dialog::DialogManager::getInstance()->getTopDialog()) {
        top->hide();
    }
    showPlayDialog(ChooseScoreDialog::openNode());
}

void HomeScene::showPlayDialog(kx::dialog::Dialog* dialog) {
    if (dialog == nullptr) {
        // With no dialog there is no hide callback to reset the flag, so it is reset here.
        playChoiceDone_ = false;
        return;
    }
    // Closed without opening the table, the choice may be made again.
    dialog->addDialogDidHideCallback([this](kx::dialog::Dialog*) {
        // A next scene means the table is already on its way, so the flag stays set. Only a dialog
        // closed with no scene change pending allows another choice.
        if (stage::Director::getInstance()->getNextScene() == nullptr) {
            playChoiceDone_ = false;
        }
    });
    dialog->show(kx::dialog::Dialog::TopLevel);
}

void HomeScene::onPlayCasinoButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Casino button");
    kx::set<data::DemoGame>(false);
    if (!kx::get<data::CasinoGameInProgress>()) {
        openCasinoChoice();
        return;
    }
    // Leaving a running casino game costs four times the chosen stake. The amount is worked out
    // once, so the sum in the question is the sum taken: a stake of 500 shows and takes 2000.
    const long long loss = 4 * getChosenStake();
    InfoDialog* ask = InfoDialog::openNode();
    if (ask == nullptr) {
        return;
    }
    ask->setContent("info_dialog_abort_game", {formatMoney(loss, false)})
        ->addButton("info_dialog_yes",
                    [this, ask, loss] {
                        // The balance stops at zero: with 1500 chips and a loss of 2000 the user
                        // is left with 0, not minus 500.
                        kx::getAndSet<data::Money>([loss](long long& money) { money = std::max(0LL, money - loss); },
                                                   kUserSeat);
                        // Cleared along with the payment, so the next press of the casino button
                        // goes straight to the stake choice and does not charge again.
                        kx::set<data::CasinoGameInProgress>(false);
                        ask->hide();
                        openCasinoChoice();
                    })
        ->addButton("info_dialog_no",
                    [this] {
                        if (playChoiceDone_) {
                            return;
                        }
                        playChoiceDone_ = true;
                        // Answering no goes back to the table. A saved casino game is continued,
                        // and without one the table opens as a new game.
                        const bool newGame = !Preferences::getInstance()->hasSavedGame(engine::thirteen::PointMode::Casino);
                        GameScene::openScene(newGame, engine::thirteen::PointMode::Casino);
                    })
        ->show(kx::dialog::Dialog::TopLevel);
}

void HomeScene::openCasinoChoice() {
    // A balance equal to the first stake is enough. If that stake is 500, then 499 chips lead to
    // the money dialog and 500 to the betting dialog. The list of stakes must not be empty, since
    // its first entry is read without a check.
    if (userMoney() < getBettingMoneys().front()) {
        showOnTop(MoneyDialog::openNode());
    } else {
        showOnTop(BettingDialog::openNode(false));
    }
}

// Tries a rewarded video first, then an interstitial, and shows a message when neither is ready.
// The waiting dialog goes up before the ad starts and stays until rewardFreeChips() hides it.
void HomeScene::onFreeChipButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Free chip button");
    AdsInterface* ads = ServiceLocator::getAds();
    if (ads->hasRewardedVideo()) {
        if (waitingDialog_ != nullptr) {
            waitingDialog_->show(kx::dialog::Dialog::TopLevel);
        }
        ads->showRewardedVideo([this](bool watched) { rewardFreeChips(watched); });
    } else if (!ads->hasInterstitialAd()) {
        showMessage("info_dialog_no_ads");
    } else {
        if (waitingDialog_ != nullptr) {
            waitingDialog_->show(kx::dialog::Dialog::TopLevel);
        }
        // An interstitial reports only that it is over, not whether it was watched, so its end
        // counts as watched.
        ads->showInterstitialAd([this] { rewardFreeChips(true); });
    }
}

// Hides the waiting dialog before looking at the result; otherwise a video that was broken off
// would leave it covering the screen.
void HomeScene::rewardFreeChips(bool watched) {
    if (waitingDialog_ != nullptr) {
        waitingDialog_->hide();
    }
    if (!watched) {
        return;
    }
    kx::getAndSet<data::Money>([](long long& money) { money += FreeChipReward; }, kUserSeat);
    showMessage("received_money_with_amount", {std::to_string(FreeChipReward)});
}

void HomeScene::onDailyRewardButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Daily Reward");
    showOnTop(DailyRewardDialog::openNode());
}

void HomeScene::onSettingButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Settings button");
    showOnTop(SettingsDialog::openNode());
}

void HomeScene::onButtonShopPressed() {
    DialogHelpers::playClickSound();
    trackPress("Shop button");
    showOnTop(ShopDialog::openNode());
}

// Opens the same shop as the shop button; only the tracked action differs.
void HomeScene::onButtonChipPressed() {
    DialogHelpers::playClickSound();
    trackPress("More chips button");
    showOnTop(ShopDialog::openNode());
}

void HomeScene::onRateButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Rate button");
    openLinkSoon(HomeSettings::rateUrl);
}

void HomeScene::onMoreGamesButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("More games button");
    openLinkSoon(HomeSettings::moreGamesUrl);
}

void HomeScene::onFacebookPageButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Facebook button");
    // While an earlier press still waits out its delay, its action is found by tag and this press
    // is dropped, so the page opens once.
    if (getActionByTag(kSocialPageActionTag) != nullptr) {
        return;
    }
    auto* open = stage::Sequence::create({stage::DelayTime::create(kLinkDelay), stage::CallFunc::create([] {
                                              stage::Application* app = stage::Application::getInstance();
                                              // Tries the app's own link first and falls back to
                                              // the web page when openURL() reports that it could
                                              // not open it.
                                              if (!app->openURL(std::string("fb://page/") + HomeSettings::socialPageId)) {
                                                  app->openURL(HomeSettings::socialPageUrl);
                                              }
                                          })});
    open->setTag(kSocialPageActionTag);
    runAction(open);
}

void HomeScene::onButtonLeaderboardPressed() {
    DialogHelpers::playClickSound();
    trackPress("Leaderboard button");
    GameServices::getInstance().showAllLeaderboards();
}

void HomeScene::onTutorialButtonPressed() {
    DialogHelpers::playClickSound();
    showOnTop(TutorialDialog::openNode());
}

void HomeScene::onButtonMenuPressed() {
    DialogHelpers::playClickSound();
    trackPress("Menu button");
    if (expandedMenu_ == nullptr) {
        return;
    }
    if (expandedMenu_->isShowed()) {
        expandedMenu_->hideMenu();
    } else {
        expandedMenu_->showMenu();
    }
}

void HomeScene::onVipButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("View Vip Info");
    if (VipInfoDialog* dialog = VipInfoDialog::openNode()) {
        dialog->showWithEmptyClose();
    }
}

void HomeScene::onPromotionButtonPressed() {
    DialogHelpers::playClickSound();
    trackPress("Promotion button");
    if (crossPromotionBtn_ == nullptr) {
        return;
    }
    AppVersion version = Config::getInstance()->getAppVersion();
    // Copied, not referenced, because the delayed action below needs the promotion after the local
    // version data is gone. The tag was set by prepareCrossPromotionButton().
    const AppEvent promotion = version.promotions[crossPromotionBtn_->getTag()];
    if (promotion.link.empty() && promotion.bundleId.empty()) {
        return;
    }
    // An installed app is opened directly in preference to the link. A promotion that has only a
    // bundle id, for an app that is not installed, does nothing.
    const bool installed = !promotion.bundleId.empty() && PlatformAgent::getInstance().isAppInstalled(promotion.bundleId);
    runAction(stage::Sequence::create({stage::DelayTime::create(kLinkDelay), stage::CallFunc::create([promotion, installed] {
                                           if (installed) {
                                               PlatformAgent::getInstance().openApplication(promotion.bundleId);
                                           } else if (!promotion.link.empty()) {
                                               stage::Application::getInstance()->openURL(promotion.link);
                                           }
                                       })}));
}

void HomeScene::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    showOnTop(ExitDialog::openNode());
}

// Handles only names meant for this scene; a false result tells the loader that the name was not
// taken here. The strings must match the member names in the node file, and a widget the file
// lacks leaves its pointer null.
bool HomeScene::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("freeChipButton_", freeChipButton_)
        .bind("dailyRewardButton_", dailyRewardButton_)
        .bind("btnVip_", btnVip_)
        .bind("leaderboardButton_", leaderboardButton_)
        .bind("moneyLabel_", moneyLabel_)
        .bind("crossPromotionBtn_", crossPromotionBtn_)
        .bind("playShader_", playShader_)
        .bind("buttonPlayScore_", buttonPlayScore_)
        .bind("buttonPlayCasino_", buttonPlayCasino_)
        .bind("buttonShop_", buttonShop_)
        .bind("buttonMenu_", buttonMenu_)
        .bind("nodeCenter_", nodeCenter_)
        .bind("nodeChip_", nodeChip_)
        .bind("nodeScore_", nodeScore_)
        .bind("txtTotalStar_", txtTotalStar_)
        .bind("iconVIP_", iconVIP_)
        .bind("backgroundSprite_", backgroundSprite_)
        .bind("layerChip_", layerChip_)
        .bind("layerVip_", layerVip_)
        .bind("avatarSprite_", avatarSprite_)
        .isHandled();
}

// Maps the handler names written in the node file to methods. The strings, prefix included, are
// the contract with that file: a method may be renamed freely, but a changed string leaves its
// button without a handler.
designer::MenuHandler HomeScene::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("HomeScene::onPlayScoreButtonPressed", [this](stage::Ref*) { onPlayScoreButtonPressed(); })
        .bind("HomeScene::onPlayCasinoButtonPressed", [this](stage::Ref*) { onPlayCasinoButtonPressed(); })
        .bind("HomeScene::onFreeChipButtonPressed", [this](stage::Ref*) { onFreeChipButtonPressed(); })
        .bind("HomeScene::onDailyRewardButtonPressed", [this](stage::Ref*) { onDailyRewardButtonPressed(); })
        .bind("HomeScene::onSettingButtonPressed", [this](stage::Ref*) { onSettingButtonPressed(); })
        .bind("HomeScene::onButtonShopPressed", [this](stage::Ref*) { onButtonShopPressed(); })
        .bind("HomeScene::onButtonChipPressed", [this](stage::Ref*) { onButtonChipPressed(); })
        .bind("HomeScene::onRateButtonPressed", [this](stage::Ref*) { onRateButtonPressed(); })
        .bind("HomeScene::onMoreGamesButtonPressed", [this](stage::Ref*) { onMoreGamesButtonPressed(); })
        .bind("HomeScene::onFacebookPageButtonPressed", [this](stage::Ref*) { onFacebookPageButtonPressed(); })
        .bind("HomeScene::onButtonLeaderboardPressed", [this](stage::Ref*) { onButtonLeaderboardPressed(); })
        .bind("HomeScene::onTutorialButtonPressed", [this](stage::Ref*) { onTutorialButtonPressed(); })
        .bind("HomeScene::onButtonMenuPressed", [this](stage::Ref*) { onButtonMenuPressed(); })
        .bind("HomeScene::onVipButtonPressed", [this](stage::Ref*) { onVipButtonPressed(); })
        // The promotion tile is an ordinary button of the file.
        .bind("HomeScene::onPromotionButtonPressed", [this](stage::Ref*) { onPromotionButtonPressed(); })
        .getSelector();
}

// No control events are used on this screen; its buttons are all resolved by the method above, so
// every request gets an empty handler.
designer::ControlHandler HomeScene::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
