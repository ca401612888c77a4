#pragma once

#include <map>
#include <string>

#include "libraries/kx-library/KXDataHandler.h"

// Stored data in memory for tests, with the defaults of the save file ("now" for the two times
// that default to the current time).
class FakeStore {
public:
    FakeStore() : handler_(0) {
        handler_.setCallback(kx::DataHandler::SetCallback(
            [this](unsigned id, const std::string& key, const std::string& value) { values[name(id, key)] = value; }));
        handler_.setCallback(kx::DataHandler::GetCallback([this](unsigned id, const std::string& key, std::string& out) {
            const auto found = values.find(name(id, key));
            out = found != values.end() ? found->second : defaultOf(id);
            return true;
        }));
    }

    // Stores a datum without key, as a write through the data layer would.
    void put(unsigned id, std::string value) { values[std::to_string(id)] = std::move(value); }

    std::map<std::string, std::string> values;
    long long now = 0;

private:
    static std::string name(unsigned id, const std::string& key) {
        std::string text = std::to_string(id);
        text.append(key);
        return text;
    }

    std::string defaultOf(unsigned id) const {
        switch (id) {
        case 17:
            return "";
        case 23:
        case 40:
            return std::to_string(now);
        case 38:
            return "1";
        default:
            return "0";
        }
    }

    kx::DataHandler handler_;
};
