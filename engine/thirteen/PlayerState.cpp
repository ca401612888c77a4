/*
 * Keeps one seat's flags through a round and converts the seat to and from string entries keyed by
 * its number. Finishing a seat sets both pass flags, so turn code that tests the flags also skips
 * finished seats without looking at the ranking.
 */
#include "engine/thirteen/PlayerState.h"

#include "engine/core/KeyMap.h"
#include "engine/thirteen/Generator.h"

namespace engine::thirteen {

void PlayerState::pass(core::CardCollection winning) {
    bool couldBeat = false;
    // A debt already recorded makes the move search pointless. The false handed on cannot clear
    // it, because the other overload combines old and new with "or".
    if (!shouldCompensate_) {
        // The listed moves can include the empty one, which is the pass itself, so a non-empty
        // move is needed to prove that the seat could beat the set.
        Generator(hand_, winning)
            .findLegalMoves([&](const core::CardCollection& cards) { couldBeat = couldBeat || !cards.isEmpty(); },
                            find_optimized_tag());
    }
    pass(couldBeat);
}

void PlayerState::pass(bool couldBeat) {
    if (!passed_) {
        passed_ = true;
    } else {
        passedBomb_ = true;
    }
    shouldCompensate_ = shouldCompensate_ || couldBeat;
}

void PlayerState::checkInstantWin(bool firstMatch) {
    if (hand_.isEmpty()) {
        instantWin_ = InstantWin::None;
        return;
    }
    core::CardCollection found;
    instantWin_ = Generator(hand_).findInstantWinCombination(found, firstMatch);
}

void PlayerState::finish(PlayerRanking ranking) {
    ranking_ = ranking;
    passed_ = true;
    passedBomb_ = true;
}

namespace {

// Seat 2 with "points" gives "player_2_points". The seat is written as one digit, so it must be
// below 10.
std::string seatKey(unsigned seat, const char* field) {
    std::string key("player_");
    key += static_cast<char>('0' + seat);
    key += '_';
    key += field;
    return key;
}

// Last is the highest value accepted. The range is tested before the cast, and out stays untouched
// on failure.
template <typename Enum, int Last>
bool loadEnum(const KeyMap& map, const std::string& key, Enum& out) {
    int value = 0;
    if (!load(map, key, value) || value < 0 || value > Last) {
        return false;
    }
    out = static_cast<Enum>(value);
    return true;
}

} // namespace

void PlayerState::save(unsigned seat, StateMap& map) const {
    engine::save(map, seatKey(seat, "passed"), passed_);
    engine::save(map, seatKey(seat, "passed_bomb"), passedBomb_);
    engine::save(map, seatKey(seat, "should_compensate"), shouldCompensate_);
    engine::save(map, seatKey(seat, "ranking"), static_cast<int>(ranking_));
    engine::save(map, seatKey(seat, "instant_win"), static_cast<int>(instantWin_));
    engine::save(map, seatKey(seat, "points"), points_);
    engine::save(map, seatKey(seat, "collection"), hand_);
}

bool PlayerState::load(unsigned seat, const StateMap& map) {
    // Filling a separate object means a missing or bad entry leaves this seat as it was.
    PlayerState loaded;
    const bool complete = engine::load(map, seatKey(seat, "passed"), loaded.passed_) &&
                          engine::load(map, seatKey(seat, "passed_bomb"), loaded.passedBomb_) &&
                          engine::load(map, seatKey(seat, "should_compensate"), loaded.shouldCompensate_) &&
                          loadEnum<PlayerRanking, 9>(map, seatKey(seat, "ranking"), loaded.ranking_) &&
                          loadEnum<InstantWin, 10>(map, seatKey(seat, "instant_win"), loaded.instantWin_) &&
                          engine::load(map, seatKey(seat, "points"), loaded.points_) &&
                          engine::load(map, seatKey(seat, "collection"), loaded.hand_);
    if (!complete || loaded.hand_.size() > 13 || (loaded.hand_.getMask() & ~core::CardCollection::AllCards) != 0) {
        return false;
    }
    *this = loaded;
    return true;
}

} // namespace engine::thirteen
