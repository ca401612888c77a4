#pragma once

#include <chrono>

namespace engine::core {

// The controller of one match as the controller manager owns it. The game's
// controller adds the operations that take its own state and command types.
class ControllerProtocol {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~ControllerProtocol() = default;

    virtual void newGame() = 0;
    virtual void continueGame() = 0;
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual bool isPaused() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void step() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual bool canStep() const = 0;
    virtual void refresh() = 0;
    virtual void think(int player, Duration firstDuration, Duration secondDuration) = 0;
};

} // namespace engine::core
