#pragma once

#include "Classes/adapter/PlayerProtocol.h"
#include "engine/core/PlayerIndexProtocol.h"
#include "engine/thirteen/ControllerListener.h"

namespace dravlon {

// One row of the ranking board as the game driver sees it: a seat, a profile, the row's points.
class RankingRowProtocol : public engine::thirteen::ControllerListener,
                           public PlayerProtocol,
                           public engine::core::PlayerIndexProtocol {
public:
    // Shows no points at all (a new match).
    virtual void resetPoints() = 0;
    // Shows no change of this deal, keeping the total (a new deal).
    virtual void flushPoints() = 0;
    // The points the board last sorted the row by.
    virtual float getPoints() const = 0;
    virtual void setPoints(float points) = 0;
};

} // namespace dravlon
