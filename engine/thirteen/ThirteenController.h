#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ControllerProtocol.h"
#include "engine/core/GenericAi.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/StateCommandProtocol.h"
#include "engine/core/StateListenerList.h"
#include "engine/core/StateTree.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen {

// Runs one match for the table: deals, applies plays and passes as commands
// to an undoable history, queues their state events on the manager's
// dispatcher, announces whose turn it is unless paused, plays the computer
// seats' moves and keeps the running totals of a score match.
class ThirteenController : public core::ControllerProtocol {
public:
    using Command = core::StateCommandProtocol<State>;
    using Totals = std::array<float, State::PlayerCount>;
    // Makes the computer player of one decision for a search budget; the
    // game's is the tree search (createAi), tests may give their own.
    using ComputerPlayerFactory = std::function<std::unique_ptr<core::GenericAi<State>>(Duration budget)>;

    static constexpr const char* WaitingTimer = "waiting";

    explicit ThirteenController(PointMode pointMode, ComputerPlayerFactory factory = {});
    ThirteenController(const ThirteenController&) = delete;
    ThirteenController& operator=(const ThirteenController&) = delete;
    ~ThirteenController() override;

    void newGame() override;
    void demoGame(const Hands& hands);
    void continueGame() override;
    void loadGame(const State& state);
    void loadGame(const State& state, const Totals& totals);

    void resume() override;
    void pause() override { paused_ = true; }
    bool isPaused() const override { return paused_; }
    void undo() override;
    void redo() override;
    void step() override;
    bool canUndo() const override;
    bool canRedo() const override;
    bool canStep() const override;
    void refresh() override;
    void assignCollections(const Hands& hands);

    // Null before the first deal.
    const State* getCurrentState() const { return history_->getState(); }
    // Applies the command and queues its events; a command that cannot be
    // processed on the current state changes nothing.
    void processCommand(const Command& command);
    bool canProcessCommand(const Command& command) const { return command.canProcess(getCurrentState()); }
    void think(int player, Duration firstDuration, Duration secondDuration) override;

    // Whether the selected set may be played now: a pass when there is a set
    // to beat, or a combination that beats it and holds the required cards.
    bool verify(core::CardCollection cards) const;
    const Totals& getTotalPoints() const { return totals_; }

private:
    void apply(const Command& command);
    void play(core::CardCollection cards);
    void pass();
    void applyAction(const Action& action);
    void nextTurn();
    // Cancels the searches and drops a waiting move: they were for another state.
    void dropComputerMoves();
    void addToTotals();

    bool paused_ = true;
    bool stepping_ = false;
    bool waiting_ = false;
    Totals totals_{};
    std::unique_ptr<core::StateTree<State>> history_;
    std::unique_ptr<core::GenericAiPack<State>> computerPlayers_;
    std::unique_ptr<core::StateListenerList> listeners_;
    PointMode pointMode_;
    ComputerPlayerFactory createComputerPlayer_;
    // Counts the changes of the current state; a computer move carries the
    // count it was computed at and is dropped when that no longer holds.
    std::uint64_t generation_ = 0;
};

} // namespace engine::thirteen
