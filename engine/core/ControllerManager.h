/*
 * Gives table objects one place to reach the current controller, the event dispatcher, the
 * scheduler and the four seats. The dispatcher and scheduler are created with the manager, while
 * the controller comes and goes through setController and resetController. Seats register
 * themselves by index and are not owned.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/core/ControllerProtocol.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace engine::core {

namespace detail {
class CardPlayerProtocolBase;
}

// The process-wide owner of the rules engine's run-time objects: the current
// controller, the state-event dispatcher and the logical scheduler.
class ControllerManager {
public:
    static constexpr int SeatCount = 4;

    static ControllerManager& getInstance();

    ControllerManager();
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;
    ~ControllerManager();

    void setController(std::unique_ptr<ControllerProtocol> controller);
    void resetController();
    // Null until a controller is set, and again while an old one is being destroyed.
    ControllerProtocol* getController() const { return controller_.get(); }
    EventDispatcher& getEventDispatcher() const { return *dispatcher_; }
    Scheduler& getScheduler() const { return *scheduler_; }

    detail::CardPlayerProtocolBase* getPlayer(int index) const;
    void setPlayer(int index, detail::CardPlayerProtocolBase* seat);
    void resetPlayer(int index, detail::CardPlayerProtocolBase* seat);

private:
    static bool isSeat(int index) { return index >= 0 && index < SeatCount; }

    // Default destruction runs in reverse order and would take the controller last, hence the
    // explicit resets in the destructor.
    std::unique_ptr<ControllerProtocol> controller_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<Scheduler> scheduler_;
    std::array<detail::CardPlayerProtocolBase*, SeatCount> players_{};
};

} // namespace engine::core
