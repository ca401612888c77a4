/*
 * Keeps the totals, seat profiles, game mode and engine state of a match, and converts them to and
 * from one JSON text. toString writes the record; parse reads it through the helper functions,
 * which throw on a missing or mistyped member. parse catches those exceptions and returns false,
 * so damaged text does not reach the caller as an exception. The state is owned through a
 * unique_ptr, and a null state_ means there is no match.
 */
#include "Classes/components/GameData.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace dravlon {

namespace {

using Json = nlohmann::json;

// A well-formed text whose content does not make a record.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into the parsed record, valid only as long as the record lives. A missing
// name makes at() throw; a value of another JSON type throws DamagedRecord.
const Json& member(const Json& object, const char* name, Json::value_t type) {
    const Json& value = object.at(name);
    if (value.type() != type) {
        throw DamagedRecord(name);
    }
    return value;
}

// Accepts whole numbers from 0 to count - 1. With count 2, as for the game mode, 0 and 1 pass,
// while -1, 2 and 1.0 throw. The test is made in long long, before the conversion to unsigned
// could turn -1 into a large index.
unsigned indexIn(const Json& value, unsigned count) {
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() >= count) {
        throw DamagedRecord("index");
    }
    return value.get<unsigned>();
}

// A record without "state" yields an empty map, which is left to State::load to judge; a "state"
// that is not an object of strings throws.
engine::thirteen::State::StateMap readStateMap(const Json& record) {
    engine::thirteen::State::StateMap map;
    if (!record.contains("state")) {
        return map;
    }
    for (const auto& [key, value] : member(record, "state", Json::value_t::object).items()) {
        if (!value.is_string()) {
            throw DamagedRecord("state");
        }
        map.emplace(key, value.get<std::string>());
    }
    return map;
}

GameData::TotalPoints readTotalPoints(const Json& record) {
    GameData::TotalPoints totals{};
    const Json& values = member(record, "total_points", Json::value_t::array);
    // The shorter length wins: totals missing from the array stay 0, and surplus entries are
    // ignored.
    for (std::size_t i = 0; i < values.size() && i < totals.size(); ++i) {
        // A number beyond the range of float cannot be a total and would not convert.
        if (!values[i].is_number() || !(std::fabs(values[i].get<double>()) <= std::numeric_limits<float>::max())) {
            throw DamagedRecord("total_points");
        }
        totals[i] = values[i].get<float>();
    }
    return totals;
}

GameData::Profiles readProfiles(const Json& record) {
    GameData::Profiles profiles;
    // Each seat starts with the profile of its own number, so a record that lists only some seats,
    // or none, still fills them all.
    for (unsigned seat = 0; seat < GameData::SeatCount; ++seat) {
        profiles[seat] = PlayerProfile::AllProfiles[seat];
    }
    if (!record.contains("profiles")) {
        return profiles;
    }
    for (const Json& entry : member(record, "profiles", Json::value_t::array)) {
        if (!entry.is_object()) {
            throw DamagedRecord("profiles");
        }
        // The entry names its seat, so order does not matter; if a seat is listed twice, the last
        // entry wins.
        const unsigned seat = indexIn(entry.at("player_index"), GameData::SeatCount);
        profiles[seat] = PlayerProfile::AllProfiles[indexIn(entry.at("profile_index"), PlayerProfile::Count)];
    }
    return profiles;
}

// Records without this member count as Score games.
engine::thirteen::PointMode readGameMode(const Json& record) {
    if (!record.contains("game_mode")) {
        return engine::thirteen::PointMode::Score;
    }
    // Only the two modes that a match can have; anything else is a damaged record.
    return static_cast<engine::thirteen::PointMode>(indexIn(record.at("game_mode"), 2));
}

} // namespace

GameData::GameData(const Profiles& profiles, const TotalPoints& totalPoints, const engine::thirteen::State& state,
                   engine::thirteen::PointMode gameMode)
    : profiles_(profiles), totalPoints_(totalPoints), state_(std::make_unique<engine::thirteen::State>(state)),
      gameMode_(gameMode) {}

GameData& GameData::operator=(const GameData& other) {
    if (this != &other) {
        copy(other);
    }
    return *this;
}

void GameData::copy(const GameData& other) {
    totalPoints_ = other.totalPoints_;
    // A seat that is empty in the other object keeps the profile it has here, so this is not an
    // exact copy in that case.
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        if (other.profiles_[seat]) {
            profiles_[seat] = other.profiles_[seat];
        }
    }
    // Copies the state itself, not the pointer, so the two objects can change independently
    // afterwards.
    state_ = other.state_ ? std::make_unique<engine::thirteen::State>(*other.state_) : nullptr;
    gameMode_ = other.gameMode_;
}

std::string GameData::toString() const {
    Json record = Json::object();
    record["total_points"] = totalPoints_;
    Json profiles = Json::array();
    // Counts down from the last seat to 0; testing before the decrement keeps the unsigned counter
    // from wrapping inside the loop.
    for (unsigned seat = SeatCount; seat-- > 0;) {
        Json entry = Json::object();
        entry["player_index"] = seat;
        // A seat without a profile is written as profile 0, and therefore reads back as profile 0,
        // not as empty.
        entry["profile_index"] = profiles_[seat] ? profiles_[seat]->getIndex() : 0;
        profiles.push_back(std::move(entry));
    }
    record["profiles"] = std::move(profiles);
    Json state = Json::object();
    if (state_) {
        for (const auto& [key, value] : state_->save()) {
            state[key] = value;
        }
    }
    record["state"] = std::move(state);
    record["game_mode"] = static_cast<int>(gameMode_);
    // Writes compact text. With `replace`, invalid UTF-8 in a state value becomes a replacement
    // character, where the default handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool GameData::parseThirteen(const std::string& text) { return parse(text); }

bool GameData::parse(const std::string& text) {
    // Empty text leaves the object untouched, whereas malformed text below drops the state.
    if (text.empty()) {
        return false;
    }
    // The last argument turns parse exceptions off; a syntax error gives a discarded value
    // instead.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        state_.reset();
        return false;
    }
    try {
        state_ = std::make_unique<engine::thirteen::State>();
        // A refusal by load does not stop the reading: the other members are still filled in and
        // state_ stays set, but the result is false.
        const bool accepted = state_->load(readStateMap(record));
        totalPoints_ = readTotalPoints(record);
        profiles_ = readProfiles(record);
        gameMode_ = readGameMode(record);
        return accepted;
    } catch (const std::exception&) {
        // Missing or mistyped members: the record has no match.
        state_.reset();
        return false;
    }
}

const PlayerProfile* GameData::getPlayerProfile(unsigned seat) const {
    // The range test comes first, as it guards the array access. Null stands for a seat out of
    // range or without a profile.
    return seat < SeatCount && profiles_[seat] ? &*profiles_[seat] : nullptr;
}

} // namespace dravlon
