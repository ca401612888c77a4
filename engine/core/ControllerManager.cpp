#include "engine/core/ControllerManager.h"

#include <utility>

namespace engine::core {

ControllerManager& ControllerManager::getInstance() {
    static ControllerManager instance;
    return instance;
}

ControllerManager::ControllerManager()
    : dispatcher_(std::make_unique<EventDispatcher>()), scheduler_(std::make_unique<Scheduler>()) {}

// The controller still unschedules its timers and unregisters its listeners
// when it goes, so it goes first.
ControllerManager::~ControllerManager() {
    controller_.reset();
    scheduler_.reset();
    dispatcher_.reset();
}

void ControllerManager::setController(std::unique_ptr<ControllerProtocol> controller) {
    // While the old controller goes, the manager holds none.
    controller_.reset();
    controller_ = std::move(controller);
}

void ControllerManager::resetController() {
    controller_.reset();
}

detail::CardPlayerProtocolBase* ControllerManager::getPlayer(int index) const {
    return isSeat(index) ? players_[index] : nullptr;
}

void ControllerManager::setPlayer(int index, detail::CardPlayerProtocolBase* seat) {
    if (isSeat(index)) {
        players_[index] = seat;
    }
}

// Clears the slot only when it still holds this seat.
void ControllerManager::resetPlayer(int index, detail::CardPlayerProtocolBase* seat) {
    if (isSeat(index) && players_[index] == seat) {
        players_[index] = nullptr;
    }
}

} // namespace engine::core
