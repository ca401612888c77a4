#pragma once

#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen::command {

// The seat to move passes.
class Pass : public core::StateCommandProtocol<State> {
public:
    State process(const State* current, core::StateEventVector& events) const override;
    // Needs a set to beat: a pass on a free lead would hand the turn round for ever.
    bool canProcess(const State* current) const override;
};

} // namespace engine::thirteen::command
