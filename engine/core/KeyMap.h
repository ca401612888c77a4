#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/CardCollection.h"

namespace engine {

// The saved form of a state: texts by key. Numbers are decimal texts, bools
// "0" and "1", card sets their 64-bit mask, a card the one-bit mask.
using KeyMap = std::map<std::string, std::string>;

inline void save(KeyMap& map, const std::string& key, unsigned value) { map[key] = std::to_string(value); }
inline void save(KeyMap& map, const std::string& key, int value) { map[key] = std::to_string(value); }
inline void save(KeyMap& map, const std::string& key, float value) { map[key] = std::to_string(value); }
inline void save(KeyMap& map, const std::string& key, bool value) { map[key] = std::string(1, value ? '1' : '0'); }
inline void save(KeyMap& map, const std::string& key, core::CardCollection value) {
    map[key] = std::to_string(value.getMask());
}
inline void save(KeyMap& map, const std::string& key, core::Card value) {
    save(map, key, core::CardCollection(value));
}

// Converts the whole text; false when it is not a value of that type.
template <typename T>
bool convert(const std::string& text, T& out) {
    std::istringstream stream(text);
    T value{};
    if (!(stream >> value) || !stream.eof()) {
        return false;
    }
    out = value;
    return true;
}

inline bool convert(const std::string& text, bool& out) {
    if (text != "0" && text != "1") {
        return false;
    }
    out = text == "1";
    return true;
}

inline bool convert(const std::string& text, core::CardCollection& out) {
    std::uint64_t mask = 0;
    if (text.empty() || text[0] == '-' || !convert(text, mask)) {
        return false;
    }
    out = core::CardCollection(mask);
    return true;
}

inline bool convert(const std::string& text, core::Card& out) {
    core::CardCollection cards;
    if (!convert(text, cards) || cards.isEmpty()) {
        return false;
    }
    out = cards.lowest();
    return true;
}

// False when the key is missing or its text is not a value of that type.
template <typename T>
bool load(const KeyMap& map, const std::string& key, T& out) {
    const auto found = map.find(key);
    return found != map.end() && convert(found->second, out);
}

} // namespace engine
