#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Classes/components/PlayerProfile.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/State.h"

namespace dravlon {

// One saved match: the profile of each seat, the running totals, the rules-engine state of the
// current deal and the point mode, with its JSON text.
class GameData {
public:
    static constexpr unsigned SeatCount = 4;
    using Profiles = std::array<std::optional<PlayerProfile>, SeatCount>;
    using TotalPoints = std::array<float, SeatCount>;

    // An empty record: no profiles, totals 0, no state, a score match.
    GameData() = default;
    GameData(const Profiles& profiles, const TotalPoints& totalPoints, const engine::thirteen::State& state,
             engine::thirteen::PointMode gameMode);
    GameData(const GameData& other) { copy(other); }
    GameData& operator=(const GameData& other);

    // Takes the totals, the mode, a copy of the other's state and each profile the other has;
    // a seat without a profile there keeps its own.
    void copy(const GameData& other);

    // The compact saved-game text. Needs all four profiles and the state.
    std::string toString() const;
    // Reads a saved-game text of the thirteen rules; true when it holds a match that the state
    // accepted. A text that is not a whole, well-typed record leaves the record without state.
    bool parseThirteen(const std::string& text);

    // The seat's profile, or null.
    const PlayerProfile* getPlayerProfile(unsigned seat) const;
    const TotalPoints& getTotalPoints() const { return totalPoints_; }
    // The state, or null.
    const engine::thirteen::State* getThirteenState() const { return state_.get(); }
    engine::thirteen::PointMode getGameMode() const { return gameMode_; }

private:
    bool parse(const std::string& text);

    Profiles profiles_;
    TotalPoints totalPoints_{};
    std::unique_ptr<engine::thirteen::State> state_;
    engine::thirteen::PointMode gameMode_ = engine::thirteen::PointMode::Score;
};

} // namespace dravlon
