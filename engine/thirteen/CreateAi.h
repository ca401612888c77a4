#pragma once

#include <memory>

#include "engine/core/GenericAi.h"
#include "engine/thirteen/Parameter.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen {

// A computer player whose move function runs the tree search with the
// parameter's settings. A search that fails is reported to the parameter's
// logger (or the standard error) and answers the first legal move.
std::unique_ptr<core::GenericAi<State>> createAi(const Parameter& parameter);

// The move used when a search cannot answer: the first optimized legal move
// of the seat to move, or a pass when there is none.
Action getFallbackMove(const State& state);

} // namespace engine::thirteen
