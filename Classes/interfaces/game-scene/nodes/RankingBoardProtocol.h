#pragma once

#include <array>

#include "engine/thirteen/ControllerListener.h"

namespace dravlon {

class RankingRowProtocol;

// The ranking board as the game driver sees it: four rows that it orders by points.
class RankingBoardProtocol : public engine::thirteen::ControllerListener {
public:
    static constexpr unsigned RowCount = 4;
    using Points = std::array<float, RowCount>;

    // Null for an index of 4 or more, or for a row the layout lacks.
    virtual RankingRowProtocol* getRow(unsigned index) const = 0;
    // Orders the rows by the running totals plus the points of the current deal.
    virtual void updatePoints(const Points& totals, const Points& statePoints) = 0;
    // The row with the most points, the first of them on a tie.
    virtual RankingRowProtocol* getFirstRank() const = 0;
};

} // namespace dravlon
