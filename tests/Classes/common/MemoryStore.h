#pragma once

#include <map>
#include <string>
#include <utility>

#include "libraries/kx-library/KXDataHandler.h"

// Stands in for the save file: keeps stored data in memory, answering with the given defaults
// for data never written. Registered for as long as it lives.
class MemoryStore {
public:
    using Entries = std::map<std::pair<unsigned, std::string>, std::string>;

    explicit MemoryStore(Entries defaults = {}) : values(std::move(defaults)), handler_(0) {
        handler_.setCallback(kx::DataHandler::SetCallback(
            [this](unsigned id, const std::string& key, const std::string& value) { values[{id, key}] = value; }));
        handler_.setCallback(
            kx::DataHandler::GetCallback([this](unsigned id, const std::string& key, std::string& out) {
                const auto found = values.find({id, key});
                if (found == values.end()) {
                    return false;
                }
                out = found->second;
                return true;
            }));
    }

    void put(unsigned id, std::string value) { values[{id, std::string()}] = std::move(value); }

    std::string stored(unsigned id) const {
        const auto found = values.find({id, ""});
        return found == values.end() ? "" : found->second;
    }

    Entries values;

private:
    kx::DataHandler handler_;
};
