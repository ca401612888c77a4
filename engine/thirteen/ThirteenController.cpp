/*
 * Drives a match by sending every move, human or computer, through commands on an undoable
 * history. Applying a command first invalidates pending computer moves, then queues the command's
 * events, then, unless paused, a turn event. A computer move takes a longer way: think starts a
 * search, its result waits on a timer, and the timer plays it like any other move. The generation
 * count ties these stages together, so a result computed for an earlier state is ignored.
 */
#include "engine/thirteen/ThirteenController.h"

#include <algorithm>
#include <climits>

#include "engine/core/ControllerManager.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/CreateAi.h"
#include "engine/thirteen/Parameter.h"
#include "engine/thirteen/StateBuilder.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/command/AssignCollection.h"
#include "engine/thirteen/command/ContinueGame.h"
#include "engine/thirteen/command/LoadGame.h"
#include "engine/thirteen/command/NewGame.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"

namespace engine::thirteen {

namespace {

core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }

// The game's computer player: the tree search with the settings of the budget.
std::unique_ptr<core::GenericAi<State>> createSearchingPlayer(core::ControllerProtocol::Duration budget) {
    // The budget is handed over as a bare tick count, in the unit of the controller's Duration.
    return createAi(Parameter::forBudget(budget.count()));
}

} // namespace

ThirteenController::ThirteenController(PointMode pointMode, ComputerPlayerFactory factory)
    : history_(core::StateTree<State>::create()),
      computerPlayers_(std::make_unique<core::GenericAiPack<State>>()),
      listeners_(std::make_unique<core::StateListenerList>()),
      pointMode_(pointMode),
      createComputerPlayer_(factory ? std::move(factory) : createSearchingPlayer) {
    // Totals grow when the GameOver event is dispatched, not when the last play is applied, so
    // they lag behind the state while that event is still queued.
    listeners_->addListener<GameOverListener>([this] { addToTotals(); }, INT_MAX);
}

// The search callback, the timer callback and the GameOver listener all capture this, so searches
// are cancelled, the timer removed and the listeners released before the history goes.
ThirteenController::~ThirteenController() {
    computerPlayers_->cancel();
    if (waiting_) {
        manager().getScheduler().unschedule(WaitingTimer);
    }
    listeners_.reset();
    computerPlayers_.reset();
    history_.reset();
}

void ThirteenController::addToTotals() {
    const State* state = getCurrentState();
    if (pointMode_ != PointMode::Score || state == nullptr) {
        return;
    }
    // The test decrements the unsigned seat, so the body sees 3, 2, 1, 0 and the loop ends without
    // wrapping into an index.
    for (unsigned seat = State::PlayerCount; seat-- > 0;) {
        totals_[seat] += state->getPoints(seat);
    }
}

void ThirteenController::newGame() {
    totals_ = {};
    const StateBuilder builder(pointMode_);
    apply(command::NewGame(builder));
}

void ThirteenController::demoGame(const Hands& hands) {
    StateBuilder builder(pointMode_);
    builder.setCardCollections(hands);
    if (!builder.canBuild()) {
        return;
    }
    totals_ = {};
    apply(command::NewGame(builder));
}

void ThirteenController::continueGame() {
    const State* current = getCurrentState();
    if (current == nullptr) {
        return;
    }
    const command::ContinueGame next(*current);
    if (next.canProcess(current)) {
        apply(next);
    }
}

void ThirteenController::loadGame(const State& state) { loadGame(state, Totals{}); }

void ThirteenController::loadGame(const State& state, const Totals& totals) {
    totals_ = totals;
    // Events still queued belong to the replaced game. A leftover GameOver, for instance, would
    // run addToTotals on the loaded state and spoil the totals just set.
    manager().getEventDispatcher().clearEvents();
    apply(command::LoadGame(state));
}

void ThirteenController::processCommand(const Command& command) {
    if (canProcessCommand(command)) {
        apply(command);
    }
}

// Does not ask canProcess; processCommand and continueGame do so before coming here. The turn
// event is queued last, so listeners hear of the move before the next turn.
void ThirteenController::apply(const Command& command) {
    dropComputerMoves();
    manager().getEventDispatcher().pushEvents(history_->processCommand(command));
    if (!paused_) {
        nextTurn();
    }
}

void ThirteenController::nextTurn() {
    const State* state = getCurrentState();
    if (state != nullptr && !state->isOver()) {
        manager().getEventDispatcher().pushEvent(state->nextTurnEvent());
    }
}

// Queues the turn event that apply holds back while paused; without it the seat to move would not
// be announced.
void ThirteenController::resume() {
    paused_ = false;
    nextTurn();
}

void ThirteenController::step() {
    // Announces one turn while leaving paused_ as it is. The flag keeps canStep false until a
    // computed move arrives or undo or redo clears it.
    stepping_ = true;
    nextTurn();
}

bool ThirteenController::canStep() const {
    const State* state = getCurrentState();
    return !stepping_ && state != nullptr && !state->isOver();
}

bool ThirteenController::canUndo() const { return history_->peekUndo() != nullptr; }
bool ThirteenController::canRedo() const { return history_->peekRedo() != nullptr; }

void ThirteenController::undo() {
    // Pending moves and events are dropped only once the history has really moved, so a refused
    // undo disturbs nothing. No event is queued for the change; refresh is what hands listeners
    // the whole state.
    if (canUndo() && history_->undo()) {
        dropComputerMoves();
        manager().getEventDispatcher().clearEvents();
        stepping_ = false;
    }
}

void ThirteenController::redo() {
    if (canRedo() && history_->redo()) {
        dropComputerMoves();
        manager().getEventDispatcher().clearEvents();
        stepping_ = false;
    }
}

void ThirteenController::dropComputerMoves() {
    // A result that still arrives after the cancel carries the old count. A search started at 7
    // finds 8 here and its move is discarded.
    ++generation_;
    computerPlayers_->cancel();
    if (waiting_) {
        manager().getScheduler().unschedule(WaitingTimer);
        waiting_ = false;
    }
}

void ThirteenController::refresh() {
    core::EventDispatcher& dispatcher = manager().getEventDispatcher();
    dispatcher.clearEvents();
    if (const State* state = getCurrentState()) {
        // Dispatched at once instead of queued, after the clearing, so no older event is replayed
        // on top of the rebuilt view.
        dispatcher.dispatchEvent(StateRestoredEvent(*state));
    }
}

void ThirteenController::assignCollections(const Hands& hands) {
    command::AssignCollection assign;
    for (unsigned seat = State::PlayerCount; seat-- > 0;) {
        assign.setCollection(seat, hands[seat]);
    }
    assign.setFirstMatch(false).setFirstPlayerIndex(0);
    if (assign.canProcess(getCurrentState())) {
        // Goes to the history directly instead of through apply, so the pending moves have to be
        // dropped here, and no turn event follows.
        dropComputerMoves();
        // The editor's instant-win events are not announced.
        history_->processCommand(assign);
    }
}

void ThirteenController::play(core::CardCollection cards) { processCommand(command::Play(cards)); }

void ThirteenController::pass() { processCommand(command::Pass()); }

void ThirteenController::applyAction(const Action& action) {
    // The timer has already fired. Clearing the flag first keeps dropComputerMoves, reached
    // through the play or pass below, from unscheduling it.
    waiting_ = false;
    if (action.isPass()) {
        pass();
    } else {
        play(action.getCollection());
    }
}

void ThirteenController::think(int player, Duration firstDuration, Duration secondDuration) {
    const State* current = getCurrentState();
    if (current == nullptr || current->isOver() || player != current->getNextPlayerIndex()) {
        return;
    }
    // The search gets the shorter duration and the delay makes up the rest of the second. With 300
    // and 1000 it searches for 300 and waits 700 more; with 1000 and 300 it searches for 300 and
    // waits 0.
    const Duration budget = std::min(firstDuration, secondDuration);
    const Duration delay = secondDuration - budget;
    const State copy = *current;
    computerPlayers_->cancel();
    std::unique_ptr<core::GenericAi<State>> computer = createComputerPlayer_(budget);
    if (computer == nullptr) {
        return;
    }
    computer->computeMove(copy);
    const std::uint64_t generation = generation_;
    computerPlayers_->compute(
        std::move(computer),
        [this, generation, delay](const Action& move) {
            // Checked when the search reports and again when the timer fires, because a play, undo
            // or load can change the state during the search or during the delay.
            if (generation != generation_) {
                return;
            }
            manager().getScheduler().scheduleOnce(
                WaitingTimer,
                [this, generation, move](core::Scheduler::Duration) {
                    if (generation == generation_ && waiting_) {
                        applyAction(move);
                    }
                },
                delay);
            stepping_ = false;
            waiting_ = true;
        },
        0);
}

bool ThirteenController::verify(core::CardCollection cards) const {
    const State* state = getCurrentState();
    if (state == nullptr) {
        return false;
    }
    const core::CardCollection winning = state->getWinningCollection();
    if (cards.isEmpty()) {
        // An empty selection stands for a pass, which a seat leading a round cannot make.
        return !winning.isEmpty();
    }
    // The comparison is reached only when there is a set to beat; on a free lead any valid
    // combination with the required cards will do.
    return Checker::isCombination(cards) && (winning.isEmpty() || Checker::isGreaterThan(cards, winning)) &&
           cards.contains(state->getRequiredCollection());
}

} // namespace engine::thirteen
