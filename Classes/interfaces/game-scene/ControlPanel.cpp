/*
 * Runs a match on the table: it starts, continues, loads and saves games, and paces the engine's
 * events so that they can be followed. start and restart pause the controller and stop the frame
 * updates, start0 prepares the seats and deals, and onDealt lets both run again. From then on
 * update releases queued events, and the listeners set in registerEvents save the game and count
 * results. The user's view and the computer view of the bottom seat take turns: bind gives the
 * seat to the user, unbind gives it back.
 */
#include "Classes/interfaces/game-scene/ControlPanel.h"

#include <array>
#include <new>
#include <string>

#include "Classes/adapter/CardDeck.h"
#include "Classes/adapter/CardPlayer.h"
#include "Classes/agents/GameServices.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/components/GameData.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/GameUtils.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoardProtocol.h"
#include "Classes/interfaces/game-scene/nodes/RankingRowProtocol.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/CardList.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/Random.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Random.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;

constexpr const char* kSource = "Classes/interfaces/game-scene/ControlPanel";
// Listens after the seats, the table centre and the ranking board (priority 0).
constexpr int kListenerPriority = -1;
// Share of the waiting time spent thinking, indexed by difficulty minus one: difficulty 3 reads
// entry 2, which is 0.5.
constexpr std::array<float, 5> kThinkingFactors = {0.06125f, 0.125f, 0.5f, 0.75f, 1.0f};

CardCollection fromCodes(std::initializer_list<unsigned> codes) {
    CardCollection cards;
    for (const unsigned code : codes) {
        cards.insert(engine::core::Card(code));
    }
    return cards;
}

// Any mode other than Casino is reported as "score".
const char* matchAction(PointMode mode) { return mode == PointMode::Casino ? "casino" : "score"; }

template <typename Counter>
void addOne() {
    kx::getAndSet<Counter>([](unsigned& count) { ++count; });
}

} // namespace

// Every seat starts with the first built-in profile, so profiles_ can be indexed by seat before
// any profile is drawn or loaded.
ControlPanel::ControlPanel(PointMode mode)
    : pointMode_(mode), profiles_(engine::thirteen::State::PlayerCount, PlayerProfile::AllProfiles.front()) {}

ControlPanel* ControlPanel::create(PointMode mode) {
    return stage::initializedOrNull(new (std::nothrow) ControlPanel(mode));
}

// The hands are fixed and together use each code from 0 to 51 exactly once, 13 per seat; an edit
// has to keep that. They are built on the first call, and the returned reference stays valid
// afterwards.
const engine::thirteen::Hands& ControlPanel::generateDemoCollections() {
    static const engine::thirteen::Hands hands = {
        fromCodes({0, 1, 9, 15, 17, 25, 35, 36, 38, 43, 45, 47, 51}),
        fromCodes({2, 4, 5, 6, 14, 16, 18, 20, 26, 27, 29, 42, 48}),
        fromCodes({8, 10, 12, 19, 24, 28, 31, 34, 40, 41, 44, 46, 49}),
        fromCodes({3, 7, 11, 13, 21, 22, 23, 30, 32, 33, 37, 39, 50}),
    };
    return hands;
}

long long ControlPanel::getChosenStake() {
    // The namespace prefix is needed: without it the name would find this method and recurse
    // without end.
    return dravlon::getChosenStake();
}

// Accepts 1 to 5. Other values, zero included, log an assertion and give 1, the full waiting time.
float ControlPanel::getThinkingFactor(unsigned difficulty) {
    if (difficulty < 1 || difficulty > kThinkingFactors.size()) {
        KX_ASSERTION_LINE(kSource, "updateComputationTime");
        return 1;
    }
    return kThinkingFactors[difficulty - 1];
}

// Paced events are held back by a countdown in update; the others go out on the frame that finds
// them next in the queue.
bool ControlPanel::isPaced(int eventId) {
    return eventId == engine::thirteen::RoundStarted || eventId == engine::thirteen::TurnStarted ||
           eventId == engine::thirteen::PlayerFinished;
}

// Null when there is no controller or when it is of another kind, so callers test the result.
engine::thirteen::ThirteenController* ControlPanel::getController() const {
    return dynamic_cast<engine::thirteen::ThirteenController*>(getControllerManager().getController());
}

// Match control

void ControlPanel::start() {
    generatePlayerProfiles();
    // Points go back to the start here but not in restart, which continues the same match.
    for (RankingRowProtocol* row : rankingRows_) {
        row->resetPoints();
    }
    auto* controller = getController();
    if (controller == nullptr) {
        KX_ASSERTION_LINE(kSource, "start");
        return;
    }
    if (kx::get<data::DemoGame>()) {
        controller->demoGame(generateDemoCollections());
    } else {
        controller->newGame();
    }
    // The controller stays paused and no frame updates run while the cards are dealt, so no event
    // is released during the animation. onDealt undoes both.
    controller->pause();
    unscheduleUpdate();
    start0();
    updateButtonState();
}

void ControlPanel::restart() {
    auto* controller = getController();
    if (controller == nullptr) {
        KX_ASSERTION_LINE(kSource, "restart");
        return;
    }
    // An unregistered bottom player means that the user holds the seat. It is given back before
    // the next game, and onDealt binds it again.
    if (!getBottomPlayer()->isRegistered()) {
        unbind(getBottomPlayer(), false);
    }
    controller->continueGame();
    controller->pause();
    unscheduleUpdate();
    start0();
    updateButtonState();
}

// Common part of start and restart, which have already checked the controller. The order matters:
// profiles are renewed before they are handed out, and ranking rows get their seat from
// pairRankingWithPlayers before assignProfiles looks that seat up.
void ControlPanel::start0() {
    refreshProfile();
    registerPlayers();
    registerRankings();
    for (RankingRowProtocol* row : rankingRows_) {
        row->flushPoints();
    }
    pairRankingWithPlayers();
    assignProfiles();
    // Fills seat 0, which assignProfiles leaves out.
    updateUserProfile();
    updateComputationTime();

    ServiceLocator::getAnalytics()->trackGameStart(matchAction(pointMode_),
                                                   std::to_string(kx::get<data::Difficulty>()));

    const engine::thirteen::State* state = getController()->getCurrentState();
    if (state == nullptr) {
        KX_ASSERTION_LINE(kSource, "start0");
        return;
    }
    std::array<CardDeck::Hand, 4> hands;
    for (unsigned seat = 0; seat < hands.size(); ++seat) {
        hands[seat] = engine::getCards<13>(state->getCollection(seat));
    }
    if (panel_ != nullptr) {
        panel_->setVisible(false);
    }
    // The deal animation runs on the table's own nodes, which leave with this panel.
    deck_->dealCards(hands, state->getNextPlayerIndex(), [this] { onDealt(); });
    updateButtonState();
}

// Called at the end of the deal animation. The user takes the bottom seat only now, after
// registerPlayers has registered the computer view that bind has to switch off.
void ControlPanel::onDealt() {
    auto* controller = getController();
    if (bindUser_) {
        bind(getBottomPlayer(), false);
        const engine::thirteen::State* state = controller != nullptr ? controller->getCurrentState() : nullptr;
        // A deal can already be over before a card is played; the seat then goes straight back to
        // the computer view.
        if (state != nullptr && state->isOver()) {
            unbind(getBottomPlayer(), false);
        }
    }
    scheduleUpdate();
    if (controller != nullptr) {
        controller->resume();
    }
    updateButtonState();
}

bool ControlPanel::load() {
    const GameData* record = Preferences::getInstance()->getLastSavedGame(pointMode_);
    return record != nullptr && load(*record);
}

// Checks the record before it changes anything, so a false result leaves the table untouched. No
// deal is animated, so the controller resumes directly.
bool ControlPanel::load(const GameData& record) {
    auto* controller = getController();
    const PointMode mode = record.getGameMode();
    if (controller == nullptr || record.getThirteenState() == nullptr ||
        (mode != PointMode::Score && mode != PointMode::Casino)) {
        return false;
    }
    const engine::thirteen::State state = *record.getThirteenState();
    // Counts down with an unsigned index: the test comes before the decrement, so seats 3, 2, 1
    // and 0 are visited and the loop ends without wrapping. A seat without a stored profile keeps
    // its present one.
    for (unsigned seat = engine::thirteen::State::PlayerCount; seat-- > 0;) {
        if (const PlayerProfile* profile = record.getPlayerProfile(seat)) {
            profiles_[seat] = *profile;
        }
    }
    for (RankingRowProtocol* row : rankingRows_) {
        row->resetPoints();
    }
    registerPlayers();
    registerRankings();
    for (RankingRowProtocol* row : rankingRows_) {
        row->flushPoints();
    }
    pairRankingWithPlayers();
    assignProfiles();
    updateUserProfile();
    if (bindUser_) {
        bind(getBottomPlayer(), false);
        // The user does not keep a seat that has already finished in the saved game.
        if (state.isFinished(0)) {
            unbind(getBottomPlayer(), false);
        }
    }
    // Only score games carry totals over from the record.
    if (mode == PointMode::Score) {
        controller->loadGame(state, record.getTotalPoints());
    } else {
        controller->loadGame(state);
    }
    controller->resume();
    updateButtonState();
    return true;
}

// Runs after the deal, after each play and after each pass, so the record follows the match. Demo
// games are left out and do not overwrite a real one.
void ControlPanel::save() {
    if (kx::get<data::DemoGame>()) {
        return;
    }
    const auto* controller = getController();
    const engine::thirteen::State* state = controller != nullptr ? controller->getCurrentState() : nullptr;
    if (state == nullptr) {
        return;
    }
    GameData::Profiles profiles;
    for (const CardPlayer* player : players_) {
        const int seat = player->getPlayerIndex();
        // A player without a valid seat is skipped; a negative index would turn into a huge one in
        // the cast.
        if (seat >= 0 && static_cast<unsigned>(seat) < profiles.size()) {
            profiles[static_cast<unsigned>(seat)] = profiles_[static_cast<unsigned>(seat)];
        }
    }
    Preferences::getInstance()->saveGame(pointMode_,
                                         GameData(profiles, controller->getTotalPoints(), *state, pointMode_));
    if (pointMode_ == PointMode::Casino) {
        // Cleared by the save that finds the state terminal; score games do not touch this flag.
        kx::set<data::CasinoGameInProgress>(!state->isTerminal());
    }
}

// Durations

void ControlPanel::setSpeedMultiplier(const std::string& name, float factor) {
    // A factor of 1 changes nothing in a product, so its entry is dropped. Any other factor
    // replaces the one stored under the same name.
    if (factor == 1.0f) {
        multipliers_.erase(name);
    } else {
        multipliers_[name] = factor;
    }
    updateComputationTime();
}

// Multiplies the named factors into one and derives both durations from it. With a single factor
// of 0.5 and difficulty 3, waiting is 500 ms and thinking 0.5 * 0.5 * 1000 = 250 ms. Has to run
// again whenever a factor, the difficulty or the set of players changes.
void ControlPanel::updateComputationTime() {
    float multiplier = 1;
    for (const auto& [name, factor] : multipliers_) {
        multiplier *= factor;
    }
    const float factor = getThinkingFactor(kx::get<data::Difficulty>());
    const Duration waiting(static_cast<std::int64_t>(multiplier * 1000.0f));
    const Duration thinking(static_cast<std::int64_t>(multiplier * factor * 1000.0f));
    for (CardPlayer* player : players_) {
        // The minimum keeps thinking within the waiting time even if a factor above 1 were added
        // to the table.
        player->setThinkingDuration(std::min(waiting, thinking));
        player->setWaitingDuration(waiting);
    }
    waitingDuration_ = waiting;
}

// Profiles

void ControlPanel::generatePlayerProfiles() {
    std::vector<unsigned> pool;
    for (unsigned index = 0; index < PlayerProfile::Count; ++index) {
        pool.push_back(index);
    }
    for (unsigned seat = engine::thirteen::State::PlayerCount - 1; seat >= 1; --seat) {
        const unsigned drawn =
            engine::core::uniformInt(stage::Random::engine(), 0, static_cast<std::uint32_t>(pool.size() - 1));
        profiles_[seat] = PlayerProfile::AllProfiles[pool[drawn]];
        kx::set<data::Money>(generateInitialMoney(getChosenStake()), seat);
        // Removes the drawn entry by moving the last one into its place: from 0, 1, 2, 3 a draw of
        // position 1 leaves 0, 3, 2. No profile can be drawn twice.
        pool[drawn] = pool.back();
        pool.pop_back();
    }
}

// A single opponent with no money left renews the profiles and the money of all opponents, not
// just its own.
void ControlPanel::refreshProfile() {
    for (auto player = players_.rbegin(); player != players_.rend(); ++player) {
        const int seat = (*player)->getPlayerIndex();
        if (seat <= 0) {
            continue;
        }
        if (kx::get<data::Money>(static_cast<unsigned>(seat)) <= 0) {
            generatePlayerProfiles();
            kx::set<data::Money>(generateInitialMoney(getChosenStake()), static_cast<unsigned>(seat));
        }
    }
}

void ControlPanel::assignProfiles() {
    // Different counts are logged but do not stop the work, since players and rows are handled in
    // separate loops.
    if (players_.size() != rankingRows_.size()) {
        KX_ASSERTION_LINE(kSource, "assignProfiles");
    }
    for (CardPlayer* player : players_) {
        const int seat = player->getPlayerIndex();
        // Seat 0 is left to updateUserProfile, and a negative index means no usable seat.
        if (seat > 0 && static_cast<unsigned>(seat) < profiles_.size()) {
            player->setProfile(profiles_[static_cast<unsigned>(seat)]);
        }
    }
    for (RankingRowProtocol* row : rankingRows_) {
        const int seat = row->getPlayerIndex();
        if (seat > 0 && static_cast<unsigned>(seat) < profiles_.size()) {
            row->setProfile(profiles_[static_cast<unsigned>(seat)]);
        }
    }
}

void ControlPanel::updateUserProfile() {
    const unsigned avatar = kx::get<data::Avatar>();
    // A stored avatar beyond the built-in profiles falls back to the first one instead of reading
    // past the end.
    const PlayerProfile& builtIn =
        PlayerProfile::AllProfiles[avatar < PlayerProfile::Count ? avatar : 0];
    profiles_[0] = PlayerProfile(builtIn, "");
    for (CardPlayer* player : players_) {
        if (player->getPlayerIndex() == 0) {
            player->setProfile(profiles_[0]);
        }
    }
    for (RankingRowProtocol* row : rankingRows_) {
        if (row->getPlayerIndex() == 0) {
            row->setProfile(profiles_[0]);
        }
    }
    // The user's view is touched only while it is registered for seat 0.
    if (user_ != nullptr && user_->isRegistered() && user_->getPlayerIndex() == 0) {
        user_->setProfile(profiles_[0]);
    }
}

// Seats and rankings

void ControlPanel::registerPlayers() {
    deck_->clearAllPlayers();
    for (CardPlayer* player : players_) {
        if (!player->isRegistered()) {
            player->registerEvents();
        }
        deck_->addPlayer(player);
    }
    deck_->verify();
}

void ControlPanel::registerRankings() {
    if (rankingBoard_ != nullptr && !rankingBoard_->isRegistered()) {
        rankingBoard_->registerEvents();
    }
    for (RankingRowProtocol* row : rankingRows_) {
        if (!row->isRegistered()) {
            row->registerEvents();
        }
    }
}

// Pairs by position in the two lists, as far as the shorter one reaches.
void ControlPanel::pairRankingWithPlayers() {
    for (std::size_t index = std::min(rankingRows_.size(), players_.size()); index-- > 0;) {
        rankingRows_[index]->setPlayerIndex(players_[index]->getPlayerIndex());
    }
}

// Puts the user's view in the player's seat. The player's own events are unregistered, so the two
// views do not both act for one seat, and its registration then serves as the sign of who holds
// the seat.
void ControlPanel::bind(CardPlayer* player, bool refresh) {
    const int seat = player->getPlayerIndex();
    player->hide();
    player->unregisterEvents();
    // The hidden computer view still shows its seat's result when the seat finishes.
    if (auto* computer = dynamic_cast<AiPlayer*>(player)) {
        computer->registerFinishedEvent();
    }
    // Seat and profile are set before the view is shown and registered, so it does not appear or
    // listen with the values of an earlier seat.
    user_->setPlayerIndex(seat);
    if (const PlayerProfile* profile = player->getProfile()) {
        user_->setProfile(*profile);
    }
    user_->show();
    if (!user_->isRegistered()) {
        user_->registerEvents();
    }
    if (refresh) {
        refreshAfterBinding("bind");
    }
}

// The reverse of bind. The registration check lets it run on a player that already has its seat
// back.
void ControlPanel::unbind(CardPlayer* player, bool refresh) {
    player->show();
    if (!player->isRegistered()) {
        player->registerEvents();
    }
    user_->hide();
    user_->unregisterEvents();
    if (refresh) {
        refreshAfterBinding("unbind");
    }
}

// A refresh while the controller is paused is logged as an assertion but still carried out.
void ControlPanel::refreshAfterBinding(const char* function) {
    auto* controller = getController();
    if (controller == nullptr) {
        return;
    }
    if (controller->isPaused()) {
        ::stage::Log::assertion(kSource, function, __LINE__);
    }
    controller->refresh();
}

// Gives the bottom seat back once it has finished. It runs later than the event that asked for it,
// so it reads the current state again; if the seat has been given back meanwhile, the player is
// registered and nothing happens.
void ControlPanel::checkBottomPlayerFinishingState() {
    const auto* controller = getController();
    const engine::thirteen::State* state = controller != nullptr ? controller->getCurrentState() : nullptr;
    CardPlayer* bottom = getBottomPlayer();
    if (state == nullptr || bottom == nullptr) {
        return;
    }
    const int seat = bottom->getPlayerIndex();
    if (seat >= 0 && state->isFinished(static_cast<unsigned>(seat)) && !bottom->isRegistered()) {
        unbind(bottom, false);
    }
}

// Puts the work into an action instead of calling it from the listener, because unbind registers
// and unregisters listeners, which should not change in the middle of a dispatch.
void ControlPanel::runAfterDispatch(void (ControlPanel::*work)()) {
    runAction(stage::CallFunc::create([this, work] { (this->*work)(); }));
}

// Developer controls

void ControlPanel::undo() {
    if (auto* controller = getController()) {
        // The refresh follows so that the views take up the restored state.
        controller->undo();
        controller->refresh();
    }
}

void ControlPanel::redo() {
    if (auto* controller = getController()) {
        controller->redo();
        controller->refresh();
    }
}

void ControlPanel::step() {
    if (auto* controller = getController()) {
        controller->step();
    }
}

void ControlPanel::updateButtonState() {}

void ControlPanel::resetConfig() {
    bindUser_ = true;
    updateButtonState();
}

// Events

void ControlPanel::registerEvents() {
    using namespace engine::thirteen;
    // Clearing first keeps a second registration from running each listener twice.
    getListeners().clear();
    registered_ = true;
    auto& listeners = getListeners();
    listeners.addListener<HandsDealtListener>(
        [this](unsigned, const std::array<CardCollection, 4>&) {
            updateButtonState();
            save();
        },
        kListenerPriority);
    listeners.addListener<RoundStartedListener>([this](unsigned, const CardCollection&) { updateButtonState(); },
                                                kListenerPriority);
    listeners.addListener<TurnStartedListener>(
        [this](unsigned, bool, const CardCollection&, const CardCollection&) { updateButtonState(); },
        kListenerPriority);
    listeners.addListener<CardsPlayedListener>(
        [this](unsigned seat, const CardCollection& beaten, const CardCollection& played, const CardCollection&) {
            onCardsPlayed(seat, beaten, played);
        },
        kListenerPriority);
    listeners.addListener<PlayerPassedListener>(
        [this](unsigned, const CardCollection&) {
            updateButtonState();
            save();
        },
        kListenerPriority);
    listeners.addListener<PlayerFinishedListener>(
        [this](unsigned seat, PlayerRanking ranking, InstantWin, const CardCollection&) {
            onPlayerFinished(seat, ranking);
        },
        kListenerPriority);
    listeners.addListener<GameOverListener>([this] { onGameOver(); }, kListenerPriority);
    listeners.addListener<StateRestoredListener>(
        [this](const State&) {
            updateButtonState();
            // The restored state may be one in which the bottom seat has already finished.
            runAfterDispatch(&ControlPanel::checkBottomPlayerFinishingState);
        },
        kListenerPriority);
}

void ControlPanel::unregisterEvents() {
    getListeners().clear();
    registered_ = false;
}

void ControlPanel::onCardsPlayed(unsigned seat, CardCollection beaten, CardCollection played) {
    updateButtonState();
    save();
    // Also guards the next line: when a round is led, nothing is beaten, the size is 0 and lowest
    // is not called on an empty collection.
    const bool oneOrTwoCards = beaten.size() == 1 || beaten.size() == 2;
    // Counts a bomb played by the user on a single two or a pair of twos. Two is the highest rank
    // in this game, so a lowest card that is a two covers the pair as well. A pair adds one, not
    // two.
    if (seat == 0 && oneOrTwoCards && beaten.lowest().isTwo() && engine::thirteen::Checker::isBomb(played)) {
        addOne<data::ChoppedTwos>();
    }
}

// The seat check is deferred for any seat, while statistics are kept only for seat 0.
void ControlPanel::onPlayerFinished(unsigned seat, PlayerRanking ranking) {
    runAfterDispatch(&ControlPanel::checkBottomPlayerFinishingState);
    updateButtonState();
    if (seat != 0) {
        return;
    }
    switch (ranking) {
    case PlayerRanking::First:
    case PlayerRanking::FirstWithFrozen:
        addOne<data::Wins>();
        break;
    // An instant win has its own counter and does not add to the ordinary wins.
    case PlayerRanking::InstantWinner:
        addOne<data::InstantWins>();
        break;
    // Any ranking not named above counts as a loss, second place included.
    default:
        addOne<data::Losses>();
        break;
    }
    ServiceLocator::getAnalytics()->trackGameEnd(matchAction(pointMode_), std::to_string(kx::get<data::Difficulty>()),
                                                 static_cast<int>(ranking));
}

void ControlPanel::onGameOver() {
    if (auto* controller = getController()) {
        controller->pause();
    }
    updateButtonState();
    // The submitted score is the user's VIP level, not the points of the match.
    GameServices::getInstance().submitScore(static_cast<float>(GameUtils::getVipInfo(kx::get<data::VipStars>()).level));
    GameServices::getInstance().submitMoney(kx::get<data::Money>(0U));
}

// Frames

void ControlPanel::update(float dt) {
    Widget::update(dt);
    // Fractions of a millisecond are dropped: a frame of 0.0167 s counts as 16 ms.
    const auto milliseconds = static_cast<std::int64_t>(dt * 1000.0f);
    engine::core::EventDispatcher& dispatcher = getControllerManager().getEventDispatcher();
    disarmCountdownsAfterClear();
    if (const auto& next = dispatcher.getNextEvent()) {
        setVisible(true);
        const int id = next->getId();
        if (!isPaced(id)) {
            dispatcher.dispatchEvents([](const auto& event) { return !isPaced(event.getId()); });
        } else {
            // Countdowns are kept per event kind, and the entry is created when a kind is first
            // met.
            Countdown& countdown = countdowns_[id];
            if (!countdown.armed) {
                countdown.armed = true;
                countdown.remaining =
                    id == engine::thirteen::RoundStarted ? waitingDuration_.count() / 2 : waitingDuration_.count();
            } else {
                countdown.remaining -= milliseconds;
                if (countdown.remaining < 0) {
                    // Disarmed on release, so the next event of this kind waits its full time
                    // again.
                    countdown.armed = false;
                    // The filter accepts any paced kind, not only the one whose countdown ran out.
                    dispatcher.dispatchEvents([](const auto& event) { return isPaced(event.getId()); });
                }
            }
        }
    }
    // Clears made by the listeners just now are already accounted for.
    disarmCountdownsAfterClear();
    // Runs on every frame, with or without a pending event, and uses the same rounded time as the
    // countdown.
    getControllerManager().getScheduler().process(Duration(milliseconds));
}

// A countdown armed for an event that a clear of the queue threw away would release the next
// event of its kind early.
void ControlPanel::disarmCountdownsAfterClear() {
    // Comparing counts also notices a clear made between two frames, and several clears at once
    // are handled as one.
    const std::uint64_t clears = getControllerManager().getEventDispatcher().getClearCount();
    if (clears != seenClears_) {
        seenClears_ = clears;
        countdowns_.clear();
    }
}

void ControlPanel::resume() {
    Widget::resume();
    // Avatar and difficulty are read again, since the stored values may have changed during the
    // pause.
    updateUserProfile();
    updateComputationTime();
    // The panel stays hidden until update finds a pending event and shows it.
    setVisible(false);
}

void ControlPanel::onEnter() {
    Widget::onEnter();
    bindUser_ = true;
    updateButtonState();
    updateButtonState();
    registerEvents();
    scheduleUpdate();
}

void ControlPanel::onExitTransitionDidStart() {
    Widget::onExitTransitionDidStart();
    // Stops the frames as soon as the exit transition starts, so no more events are released from
    // here while the scene leaves; the listeners stay until onExit.
    unscheduleUpdate();
}

void ControlPanel::onExit() {
    Widget::onExit();
    unregisterEvents();
    unscheduleUpdate();
}

// Designer

designer::MenuHandler ControlPanel::onResolveMenuItemSelector(stage::Ref*, const std::string&) { return {}; }

bool ControlPanel::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("panel_", panel_)
        .bind("subpanel_", subpanel_)
        .isHandled();
}

// Inside the table's layout the members go to the table: the groups are then found by name.
void ControlPanel::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // Only a member that was not bound is looked up. The panel comes first because the subpanel is
    // searched among its children.
    if (panel_ == nullptr) {
        panel_ = getChildByName("panel");
    }
    if (subpanel_ == nullptr && panel_ != nullptr) {
        subpanel_ = panel_->getChildByName("subpanel");
    }
    for (stage::Node* group : {panel_, subpanel_}) {
        if (group != nullptr) {
            group->setVisible(false);
        }
    }
}

} // namespace dravlon
