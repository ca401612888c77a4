#pragma once

#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen::command {

// Restores a saved state as the match's first history entry.
class LoadGame : public core::StateCommandProtocol<State> {
public:
    explicit LoadGame(const State& state) : state_(state) {}

    State process(const State* current, core::StateEventVector& events) const override;
    bool canProcess(const State* current) const override { return current == nullptr; }

private:
    State state_;
};

} // namespace engine::thirteen::command
