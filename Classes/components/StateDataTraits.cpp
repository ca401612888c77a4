/*
 * Converts a rules-engine state to JSON text and back through the state's own key/value map, with
 * one exception for each kind of refusal.
 */
#include "Classes/components/StateDataTraits.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kx {

namespace {

[[noreturn]] void refuse() { throw std::logic_error("invalid_json"); }

} // namespace

std::string DataTraits<engine::thirteen::State>::store(const engine::thirteen::State& state) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : state.save()) {
        object[key] = value;
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::thirteen::State DataTraits<engine::thirteen::State>::load(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    // Parsing with exceptions off gives a discarded value for bad text. That is not an object
    // either, so this one test covers both cases and keeps the library's own exception type from
    // reaching callers.
    if (!object.is_object()) {
        refuse();
    }
    engine::thirteen::State::StateMap map;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) {
            refuse();
        }
        map.emplace(key, value.get<std::string>());
    }
    engine::thirteen::State state;
    if (!state.load(map)) {
        refuse();
    }
    return state;
}

} // namespace kx
