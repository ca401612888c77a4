#pragma once

#include <string>

#include "engine/thirteen/State.h"
#include "libraries/kx-library/KXDataTraits.h"

namespace kx {

// A rules-engine state as one stored text: its key/value map as a compact JSON object of texts.
// No stored datum holds a state by itself; the saved games keep theirs inside their own record.
template <>
struct DataTraits<engine::thirteen::State> {
    static std::string store(const engine::thirteen::State& state);
    // Throws std::logic_error("invalid_json") for a text that is not such an object, or whose map
    // the state refuses.
    static engine::thirteen::State load(const std::string& text);
};

} // namespace kx
