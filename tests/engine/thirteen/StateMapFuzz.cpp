// Any text as a saved deal, one "key=value" a line: loading never crashes, and a deal that loads
// goes on to its end under random legal moves, the seat to move always having one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/thirteen/State.h"

namespace {

constexpr unsigned MaxMoves = 2000;

engine::thirteen::State::StateMap readMap(const std::string& text) {
    engine::thirteen::State::StateMap map;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            map[line.substr(0, equals)] = line.substr(equals + 1);
        }
        start = end + 1;
    }
    return map;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::thirteen::State state;
    if (!state.load(readMap(std::string(reinterpret_cast<const char*>(data), size)))) {
        return 0;
    }
    for (unsigned move = 0; !state.isOver(); ++move) {
        if (move == MaxMoves || !state.playRandomMove()) {
            std::abort();
        }
    }
    return 0;
}
