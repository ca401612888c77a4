#pragma once

#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen::command {

// Deals the next deal of a match after the finished one it holds.
class ContinueGame : public core::StateCommandProtocol<State> {
public:
    explicit ContinueGame(const State& finished) : finished_(finished) {}

    State process(const State* current, core::StateEventVector& events) const override;
    // Only after a finished deal: an unfinished one names no next leader.
    bool canProcess(const State* current) const override;

private:
    State finished_;
};

} // namespace engine::thirteen::command
