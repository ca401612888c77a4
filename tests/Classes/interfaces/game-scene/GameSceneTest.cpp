#include "Classes/interfaces/game-scene/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/agents/AppRateManager.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualDelegate.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/purchase/PurchaseWithMarket.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualCurrencyPack.h"
#include "platform/stage/Double.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Integer.h"
#include "platform/stage/String.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/game-scene/FakeAds.h"
#include "tests/Classes/interfaces/game-scene/TableDoubles.h"
#include "tests/Classes/interfaces/game-scene/nodes/RankingFixture.h"
#include "tests/engine/CardText.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::test::cards;
using engine::thirteen::InstantWin;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;

engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

// A seat view that is also a node of the table.
class SeatNode : public stage::ui::Widget, public testing::ShownSeat {
public:
    // The constructor is private, so a seat is made only here, and the result is passed through
    // initializedOrNull like that of other nodes.
    static SeatNode* create(int seat, PointMode mode) {
        return stage::initializedOrNull(new (std::nothrow) SeatNode(seat, mode));
    }

private:
    SeatNode(int seat, PointMode mode) : ShownSeat(seat, mode) {}
};

class DeckNode : public stage::ui::Widget, public testing::HeldDeck {
public:
    static DeckNode* create() { return stage::initializedOrNull(new (std::nothrow) DeckNode()); }
};

// The table's logic over stand-in seats and deck, the real driver and ranking board, and this
// build's dialogs and pictures.
class GameSceneTest : public BuiltResourcesFixture {
protected:
    // The ads fake keeps a reference to the fixture's record, so a test can assign a fresh record
    // in mid-test and the registered service answers from it at once. The clock is fixed at 864000
    // seconds, ten days, so the rating agent's answers do not depend on the day of the run. The
    // opener counts prompts instead of showing a dialog.
    GameSceneTest() {
        ServiceLocator::registerAds(std::make_unique<testing::FakeAds>(ads));
        AppRateManager::getInstance().setClock([] { return 10LL * 86400; });
        AppRateManager::getInstance().setDialogOpener([this] { ++ratingPrompts; });
        manager().getEventDispatcher().clearEvents();
    }
    // The table goes first because leaving the scene still calls the ads service to hide the
    // banner. The opener holds this fixture's address, so it has to be replaced before the fixture
    // is gone.
    ~GameSceneTest() override {
        if (table) {
            table->removeFromParent();
        }
        table = nullptr;
        AppRateManager::getInstance().setDialogOpener(nullptr);
        AppRateManager::getInstance().setClock(systemSeconds);
        ServiceLocator::deregisterAds();
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    // Does for one part what the layout reader would do: names it, makes it a child, then offers
    // it to the table under its member name. The table must accept the name, so a renamed member
    // fails here with that name in the message. The name also lets a test find the node again by
    // getChildByName.
    template <typename T>
    T* part(const std::string& member, T* node) {
        node->setName(member);
        table->addChild(node);
        EXPECT_TRUE(table->onAssignMember(table.get(), member, node)) << member;
        return node;
    }

    // A table whose parts are given one by one as its layout would, entered into the scene: it
    // installs its controller and starts the match, whose deal animation the test ends.
    GameScene& build(PointMode mode, bool newGame = true) {
        // The order matters: all parts are assigned before onNodeLoaded, and the table enters the
        // scene last, because entering installs the controller and starts the match on those
        // parts.
        table = GameScene::create(newGame, mode);
        // Seat 0 gets two views, this one and player0 from the loop below. Tests that look at the
        // user's own view read this one.
        user = part("userController", SeatNode::create(0, mode));
        for (int seat = 0; seat < 4; ++seat) {
            seats[seat] = part("player" + std::to_string(seat), SeatNode::create(seat, mode));
        }
        deck = part("deck", DeckNode::create());
        part("rankingBoard", testing::readRankingBoard());
        part("controlPanel", ControlPanel::create(mode));
        for (const char* button : {"fastPlayButton", "luckyStarButton", "continueButton", "availableSpace",
                                   "bettingButton", "gameOverButton", "sortButton", "buttonMenu"}) {
            part(button, stage::ui::Widget::create());
        }
        part("bettingLabel", stage::ui::Text::create());
        part("logoGame", stage::Sprite::create());
        part("gameOverSprite", stage::Sprite::create());
        part("specialSprite", stage::Sprite::create());
        table->onNodeLoaded(table.get(), nullptr);
        scene->addChild(table.get());
        return *table;
    }

    // Ends the deal animation and lets the first events go; then the match holds still.
    void settle() {
        // Needs a table from build, which sets the deck. Finishing the deal runs the callback the
        // deck kept, and the step delivers what that queued. Pausing and then clearing the queue
        // leaves nothing that could change the table between a test's own events.
        deck->finish();
        kit.step();
        controller().pause();
        manager().getEventDispatcher().clearEvents();
    }

    engine::thirteen::ThirteenController& controller() {
        // Valid only while a thirteen controller is installed, so call it after build and before
        // the table leaves the scene.
        return *dynamic_cast<engine::thirteen::ThirteenController*>(manager().getController());
    }

    // Reaches the listeners without passing through the queue, which is why tests check the table
    // right after it without stepping a frame, even with the match paused.
    static void dispatch(const engine::core::detail::StateEventBase& event) {
        manager().getEventDispatcher().dispatchEvent(event);
    }

    static InfoDialog* topMessage() {
        // Null when no dialog is open and also when the top one is of another kind, so a null
        // result is how the tests see that a message has closed.
        return dynamic_cast<InfoDialog*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    }
    static std::string topMessageKey() {
        // Compares by text key and not by the shown words, so the checks hold in every language.
        // The guards let a missing message fail a comparison instead of stopping the run.
        InfoDialog* box = topMessage();
        return box != nullptr && box->getDescriptionText() != nullptr ? box->getDescriptionText()->getKey() : "";
    }

    // Shared with the registered ads fake: tests set the readiness flags here and read the
    // counters back.
    testing::FakeAds::Record ads;
    int ratingPrompts = 0;
    stage::RefPtr<GameScene> table;
    SeatNode* user = nullptr;
    std::array<SeatNode*, 4> seats{};
    DeckNode* deck = nullptr;
};

// Sends the end of a deal with a set amount of chips and follows the table through the delays
// after it. Only a casino match ends for lack of chips; a score match goes on even with a negative
// amount.
TEST_F(GameSceneTest, TheEndOfADealOffersTheNextOrEndsTheCasinoMatchOfAUserWhoCannotPay) {
    struct Case {
        const char* what;
        PointMode mode;
        long long money;
        bool interstitialReady;
        long long moneyAfter;
        bool gameOver;
        int interstitials;
    };
    // The stake here is 1000. With 999 chips the casino match is over and the 999 stay, with
    // exactly 1000 it goes on, and a debt of 3000 is raised to 0. In score mode the same debt
    // stays at -3000. No ad is shown when the match is over or when none is ready.
    const Case cases[] = {
        {"score match", PointMode::Score, -3000, true, -3000, false, 1},
        {"score match without a ready ad", PointMode::Score, 5000, false, 5000, false, 0},
        {"casino match below the stake", PointMode::Casino, -3000, true, 0, true, 0},
        {"casino match just below the stake", PointMode::Casino, 999, true, 999, true, 0},
        {"casino match at exactly the stake", PointMode::Casino, 1000, true, 1000, false, 1},
    };
    for (const Case& c : cases) {
        build(c.mode);
        settle();
        // Building and settling may have touched the counters, so they start from zero just before
        // the event under test.
        ads = {};
        ads.interstitialReady = c.interstitialReady;
        ratingPrompts = 0;
        // The chips are set after the deal has settled and before the event, since the table
        // judges them when the deal ends.
        kx::set<data::Money>(c.money, 0U);
        dispatch(engine::thirteen::GameOverEvent());
        EXPECT_TRUE(controller().isPaused()) << c.what;
        EXPECT_EQ(kx::get<data::Money>(0U), c.moneyAfter) << c.what;
        EXPECT_EQ(table->getGameOverSprite()->isVisible(), c.gameOver) << c.what;
        EXPECT_EQ(ratingPrompts, 1) << c.what;
        // Probes both sides of each delay. At 1.4 seconds neither the continue button nor an ad
        // may show, at 1.6 both are due, and the game over button is still hidden then but has to
        // be there by 2.1.
        kit.stepSeconds(1.4f);
        EXPECT_FALSE(table->getContinueButton()->isVisible()) << c.what;
        EXPECT_EQ(ads.interstitialsShown, 0) << c.what;
        kit.stepSeconds(0.2f);
        EXPECT_EQ(table->getContinueButton()->isVisible(), !c.gameOver) << c.what;
        EXPECT_EQ(ads.interstitialsShown, c.interstitials) << c.what;
        EXPECT_FALSE(table->getGameOverButton()->isVisible()) << c.what;
        kit.stepSeconds(0.5f);
        EXPECT_EQ(table->getGameOverButton()->isVisible(), c.gameOver) << c.what;
        // The two buttons exclude each other: once the match is over, the later step must not
        // bring the continue button back.
        EXPECT_FALSE(table->getContinueButton()->isVisible() && c.gameOver) << c.what;

        // A dialog closing above the table (the rating prompt) leaves the picture where it is.
        table->resume();
        EXPECT_EQ(table->getGameOverSprite()->isVisible(), c.gameOver) << c.what;
        table->removeFromParent();
    }
}

// Walks the whole offer for each answer a video can give: the user finishes, presses the star,
// says yes, reads the result and closes it, then opens the offer again and says no.
TEST_F(GameSceneTest, TheLuckyStarIsOfferedOnceTheUserIsOutAndWatchingAVideoArmsIt) {
    struct Case {
        const char* what;
        bool videoReady;
        bool rewards;
        std::string message;
        bool armed;
    };
    const Case cases[] = {
        {"a watched video", true, true, "lucky_star_success", true},
        {"a video closed early", true, false, "info_dialog_ads_cancelled", false},
        {"no video to show", false, false, "info_dialog_no_ads", false},
    };
    for (const Case& c : cases) {
        build(PointMode::Casino);
        settle();
        // Set beforehand so that the check after the event proves the table cleared it, and did
        // not merely find it unset.
        kx::set<data::LuckyStar>(true);
        // Seat 0 is the user. Finishing second puts the user out while others still play, which
        // swaps the sort and fast play buttons for the star and adds a fast forward factor of 0.3.
        dispatch(engine::thirteen::PlayerFinishedEvent(0U, PlayerRanking::Second, InstantWin::None, CardCollection()));
        EXPECT_FALSE(kx::get<data::LuckyStar>()) << c.what << ": cleared when the user finishes";
        EXPECT_TRUE(table->getLuckyStarButton()->isVisible()) << c.what;
        EXPECT_FALSE(table->getSortButton()->isVisible()) << c.what;
        EXPECT_FALSE(table->getFastPlayButton()->isVisible()) << c.what;
        EXPECT_EQ(table->getControlPanel()->getSpeedMultipliers().at(ControlPanel::FastForward), 0.3f) << c.what;

        ads = {};
        ads.videoReady = c.videoReady;
        ads.videoRewards = c.rewards;
        // Calls the handler directly, so it runs whether or not the button is visible. The half
        // seconds after each press give the dialogs time to open or close before the top one is
        // read.
        table->onLuckyStarButtonPressed();
        kit.stepSeconds(0.5f);
        ASSERT_EQ(topMessageKey(), "lucky_star_hint") << c.what;
        topMessage()->onButtonPressed(0);  // yes
        kit.stepSeconds(0.5f);
        // Without a ready video the table must not ask for one at all, so the counter stays at 0
        // and only the message tells the user.
        EXPECT_EQ(ads.videosShown, c.videoReady ? 1 : 0) << c.what;
        EXPECT_EQ(topMessageKey(), c.message) << c.what;
        EXPECT_EQ(kx::get<data::LuckyStar>(), c.armed) << c.what;
        // The star stays on offer after a failed try and goes away only once it is armed.
        EXPECT_EQ(table->getLuckyStarButton()->isVisible(), !c.armed) << c.what;
        topMessage()->onButtonPressed(0);
        kit.stepSeconds(0.5f);
        EXPECT_EQ(topMessage(), nullptr) << c.what;

        // No closes the offer and asks nothing of the ads.
        table->onLuckyStarButtonPressed();
        kit.stepSeconds(0.5f);
        // Button 1 is no. The count of videos has to stay what the first round left, 1 or 0, which
        // shows that refusing starts nothing.
        topMessage()->onButtonPressed(1);
        kit.stepSeconds(0.5f);
        EXPECT_EQ(topMessage(), nullptr) << c.what;
        EXPECT_EQ(ads.videosShown, c.videoReady ? 1 : 0) << c.what;
        table->removeFromParent();
        // The dialog manager outlives the table, so it is dropped here to keep one case's dialogs
        // from being the top one in the next.
        kx::dialog::DialogManager::destroyInstance();
    }
}

TEST_F(GameSceneTest, BombsShowTheirBannerAndEveryBannerRisesFromItsRestingPlace) {
    struct Case {
        const char* played;
        const char* frame;
    };
    // Four of a kind, three pairs in a row and four pairs in a row each have a picture. A straight
    // or a pair of twos has none.
    const Case cases[] = {
        {"7s 7c 7d 7h", "Tuquy.png"},
        {"3s 3c 4d 4s 5h 5c", "Badoithong.png"},
        {"3s 3c 4d 4s 5h 5c 6s 6d", "Bondoithong.png"},
        {"3s 4c 5d", ""},
        {"2s 2h", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameScene::getBannerFrame(cards(c.played)), c.frame) << c.played;
    }
    build(PointMode::Score);
    settle();
    stage::Sprite* banner = table->getSpecialSprite();
    const stage::Vec2 rest = banner->getPosition();
    // The first pass leaves the banner at the top. The second pass proves that it is put back at
    // its resting place before it rises; otherwise it would start where it ended and not move.
    for (int time = 0; time < 2; ++time) {
        dispatch(engine::thirteen::CardsPlayedEvent(1U, CardCollection(), cards("7s 7c 7d 7h"), CardCollection()));
        EXPECT_TRUE(banner->isVisible()) << time;
        EXPECT_EQ(banner->getPosition(), rest) << time;
        // After 0.5 seconds it must be on its way, strictly between rest and top. After 1.6 it
        // must stand exactly at the top, fully opaque.
        kit.stepSeconds(0.5f);
        EXPECT_GT(banner->getPositionY(), rest.y) << time << ": it moves every time";
        EXPECT_LT(banner->getPositionY(), GameScene::BannerTopY) << time;
        kit.stepSeconds(1.1f);
        EXPECT_EQ(banner->getPositionY(), GameScene::BannerTopY) << time;
        EXPECT_EQ(banner->getOpacity(), 255) << time;
    }
    // A new round takes the banner away, and the 1.1 seconds leave room for it to disappear.
    dispatch(engine::thirteen::RoundStartedEvent(1U, CardCollection()));
    kit.stepSeconds(1.1f);
    EXPECT_FALSE(banner->isVisible());
    dispatch(engine::thirteen::CardsPlayedEvent(1U, CardCollection(), cards("3s 4c 5d"), CardCollection()));
    EXPECT_FALSE(banner->isVisible()) << "a straight has no banner";
}

// Restores two states of one deal, the first with the user still holding cards and the second with
// the user out, and expects the finished user's view only for the second.
TEST_F(GameSceneTest, ARestoredDealInWhichTheUserIsOutPlaysFastAndOffersTheLuckyStar) {
    build(PointMode::Casino);
    settle();
    // The demonstration hands are fixed, so the loop below plays the same deal on every run.
    controller().demoGame(ControlPanel::generateDemoCollections());
    engine::thirteen::State state = *controller().getCurrentState();
    dispatch(engine::thirteen::StateRestoredEvent(state));
    EXPECT_FALSE(table->getLuckyStarButton()->isVisible());
    EXPECT_TRUE(table->getSortButton()->isVisible());
    EXPECT_EQ(table->getControlPanel()->getSpeedMultipliers().count(ControlPanel::FastForward), 0U);

    // The user's seat plays out first, its longest move each time; the others pass when they may
    // once they have played a card, so that none of them is frozen.
    auto& match = controller();
    // Plays on the real controller, without the table's own pace, until seat 0 has no cards left.
    // Each turn reads the current state again, because every command moves the match on.
    while (!match.getCurrentState()->isFinished(0)) {
        const engine::thirteen::State& now = *match.getCurrentState();
        const unsigned seat = static_cast<unsigned>(now.getNextPlayerIndex());
        auto moves = now.getLegalMoves(seat);
        // Puts the wanted move first. Seat 0 prefers the most cards. Another seat with all 13
        // cards prefers a play, and from 12 down it prefers to pass. The sort is stable, so equal
        // moves keep the order the engine gave them.
        std::stable_sort(moves.begin(), moves.end(), [seat, &now](const auto& a, const auto& b) {
            if (seat == 0) {
                return a.getCollection().size() > b.getCollection().size();
            }
            const bool played = now.getCollection(seat).size() < 13;
            return played ? a.isPass() && !b.isPass() : !a.isPass() && b.isPass();
        });
        // If passing is not among the legal moves, the front one is a play even for a seat that
        // would rather pass, so the loop always has a command to give.
        if (moves.front().isPass()) {
            match.processCommand(engine::thirteen::command::Pass());
        } else {
            match.processCommand(engine::thirteen::command::Play(moves.front().getCollection()));
        }
    }
    state = *match.getCurrentState();
    // The restored state has to be one where the user is out and the others still play; a finished
    // deal would test something else.
    ASSERT_FALSE(state.isOver());
    dispatch(engine::thirteen::StateRestoredEvent(state));
    EXPECT_TRUE(table->getLuckyStarButton()->isVisible());
    EXPECT_FALSE(table->getSortButton()->isVisible());
    EXPECT_EQ(table->getControlPanel()->getSpeedMultipliers().at(ControlPanel::FastForward), 0.3f);

    // The next deal plays at the normal pace again.
    dispatch(engine::thirteen::HandsDealtEvent(0U, state.getCollections()));
    EXPECT_EQ(table->getControlPanel()->getSpeedMultipliers().count(ControlPanel::FastForward), 0U);
    EXPECT_FALSE(table->getContinueButton()->isVisible());
}

TEST_F(GameSceneTest, APurchaseShowsTheChipsOnALaterFrameAndTheBackKeyLeavesForTheMenu) {
    build(PointMode::Casino);
    settle();
    // The view may already have been shown chips while the match started, so the list is emptied
    // to count only what the purchase causes.
    user->shownMoney.clear();
    kx::set<data::Money>(123456, 0U);
    using Events = stage::purchase::StoreEvents;
    Events::postMarketPurchase(
        stage::purchase::VirtualCurrencyPack::create(
            stage::String::create(""), stage::String::create(""), stage::String::create("chip_pack_1_id"),
            stage::Integer::create(100000), stage::String::create("chip_id"),
            stage::purchase::PurchaseWithMarket::create(stage::String::create("p"), stage::Double::create(0.0))),
        "", {{"orderId", "o-1"}, {"verified", "true"}});
    // Nothing may reach the view inside the call that posts the purchase. Two frames later exactly
    // one update is due, with the stored amount of 123456 and not the pack's 100000, since the
    // test sets the money itself.
    EXPECT_TRUE(user->shownMoney.empty());
    kit.step(2);
    EXPECT_EQ(user->shownMoney, (std::vector<long long>{123456}));

    EXPECT_EQ(table->getBettingLabel()->isVisible(), true);
    // The label shortens the stake of 1000 to 1K.
    EXPECT_EQ(table->getBettingLabel()->getString(), "1K");
    stage::Scene* before = stage::Director::getInstance()->getRunningScene();
    kit.pressBack();
    kit.step(2);
    EXPECT_NE(stage::Director::getInstance()->getRunningScene(), before) << "the menu fades in";
}

// A table that leaves after another one has installed its controller must not take that controller
// away, or the new table would be left without a match.
TEST_F(GameSceneTest, LeavingRemovesOnlyTheControllerTheTableInstalled) {
    build(PointMode::Score);
    const engine::core::ControllerProtocol* own = manager().getController();
    ASSERT_NE(own, nullptr);
    // Another table takes over (as during a transition from this one), then this one leaves.
    manager().setController(std::make_unique<engine::thirteen::ThirteenController>(PointMode::Score));
    const engine::core::ControllerProtocol* other = manager().getController();
    // The fixture's reference keeps the table alive after its removal, so its registration can
    // still be asked about below.
    table->removeFromParent();
    EXPECT_EQ(manager().getController(), other);
    EXPECT_FALSE(table->isRegistered());
    EXPECT_GT(ads.bannerHides, 0);
}

GameScene* runningTable() {
    // Gives null unless the running scene has exactly one child and that child is a table. Callers
    // therefore wait until the fade is over before they ask.
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getChildrenCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<GameScene*>(running->getChildren()[0]);
}

// The stake button and the tutorial open a table from a table: through every frame of the fade
// a controller is installed, and once the new table runs, the controller is its own.
TEST_F(GameSceneTest, ATableOpenedFromATableKeepsItsControllerThroughTheTransition) {
    GameScene::openScene(true, PointMode::Casino);
    // The extra 0.2 seconds carry the run past the end of the fade, so the table's own scene is
    // the running one.
    kit.stepSeconds(GameScene::FadeDuration + 0.2f);
    // Holding a reference keeps the first table alive after its scene is replaced. Its address
    // then cannot be reused by the second table, and its installed controller can still be read.
    stage::RefPtr<GameScene> first(runningTable());
    ASSERT_TRUE(first);
    ASSERT_NE(manager().getController(), nullptr);
    EXPECT_EQ(manager().getController(), first->getInstalledController());

    GameScene::openScene(true, PointMode::Score);
    // Looks at every frame and not only the last, because a gap of a single frame without a
    // controller is what this guards against.
    for (int frame = 0; frame < 60; ++frame) {
        kit.step();
        EXPECT_NE(manager().getController(), nullptr) << "frame " << frame;
    }
    GameScene* second = runningTable();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    // The first table must forget its controller when it leaves, while the manager holds the one
    // the second table installed.
    EXPECT_EQ(first->getInstalledController(), nullptr) << "the first table has left";
    EXPECT_EQ(manager().getController(), second->getInstalledController());
    EXPECT_NE(manager().getController(), nullptr);
}

TEST_F(GameSceneTest, TheSettingsStakesAndStatisticsButtonsOpenTheirDialogsAtTheTopWithAClick) {
    build(PointMode::Casino);
    settle();
    // Each case pairs the handler to press with a type check for the dialog that should come up on
    // top.
    struct Case {
        const char* what;
        void (GameScene::*press)();
        bool (*isIt)(kx::dialog::Dialog*);
    };
    const Case cases[] = {
        {"settings", &GameScene::onSettingButtonPressed,
         [](kx::dialog::Dialog* d) { return dynamic_cast<SettingsDialog*>(d) != nullptr; }},
        {"stakes", &GameScene::onBettingButtonPressed,
         [](kx::dialog::Dialog* d) { return dynamic_cast<BettingDialog*>(d) != nullptr; }},
        {"statistics", &GameScene::onStatisticsButtonPressed,
         [](kx::dialog::Dialog* d) { return dynamic_cast<StatisticsDialog*>(d) != nullptr; }},
    };
    for (const Case& c : cases) {
        // Cleared for each press, so the comparison below demands exactly one sound and that it is
        // the click.
        played.clear();
        (table.get()->*c.press)();
        kit.stepSeconds(0.5f);
        kx::dialog::Dialog* top = kx::dialog::DialogManager::getInstance()->getTopDialog();
        ASSERT_NE(top, nullptr) << c.what;
        EXPECT_TRUE(c.isIt(top)) << c.what;
        EXPECT_EQ(played, std::vector<SoundEffect>{SoundEffect::ButtonClick}) << c.what;
        // Closed before the next press, so each case looks at its own dialog and not at one left
        // from before.
        top->hide();
        kit.stepSeconds(0.5f);
    }
}

TEST_F(GameSceneTest, TheMenuButtonUnfoldsAndFoldsTheDropDownMenuUnderIt) {
    build(PointMode::Casino);
    settle();
    ExpandedMenu* menu = table->getMenu();
    ASSERT_NE(menu, nullptr);
    stage::Node* button = table->getChildByName("buttonMenu");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(menu->getParent(), button->getParent());
    // One step below the button in drawing order, with the same parent and position, so the menu
    // unfolds from behind the button.
    EXPECT_EQ(menu->getLocalZOrder(), button->getLocalZOrder() - 1);
    EXPECT_EQ(menu->getPosition(), button->getPosition());
    // Two presses of the same handler: the first has to open the menu, the second to close it,
    // each with one click.
    for (const bool shown : {true, false}) {
        played.clear();
        table->onButtonMenuPressed();
        kit.stepSeconds(0.2f);
        EXPECT_EQ(menu->isShowed(), shown);
        EXPECT_EQ(played, std::vector<SoundEffect>{SoundEffect::ButtonClick});
    }
}

} // namespace
} // namespace dravlon
