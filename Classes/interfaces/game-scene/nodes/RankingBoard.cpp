/*
 * Keeps four rows stacked in order of score, with stored totals and the running deal's points
 * added up per seat. Loading the layout first fills a member array, which onNodeLoaded copies into
 * the working rows; before that, the rows are null and sorting moves nothing. While the board is
 * in the scene, restored states and points changes go through followState to updatePoints and then
 * sort, which gives a row its place and points and slides it there. The row array itself keeps its
 * layout order, so an index into it is not a rank.
 */
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/ActionFloat.h"
#include "platform/stage/Initialized.h"

namespace dravlon {
namespace {

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/RankingBoard";

} // namespace

RankingBoard* RankingBoard::create() {
    return stage::initializedOrNull(new (std::nothrow) RankingBoard());
}

std::string RankingBoard::goalPointsText(int goalChoice) {
    switch (goalChoice) {
    case 1:
        return "21";
    case 2:
        return "31";
    case 3:
        return "51";
    case 4:
        return "81";
    default:
        return "N/A";
    }
}

// The stored choice is read at the time of the call, so a later change of it shows only after
// another call.
void RankingBoard::updateGoalText() {
    if (goalText_ != nullptr) {
        goalText_->setKey("ranking_board_goal", {goalPointsText(kx::get<data::GoalChoice>())});
    }
}

RankingRowProtocol* RankingBoard::getRow(unsigned index) const {
    if (index >= RowCount) {
        KX_ASSERTION_LINE(kSource, "getRow");
        return nullptr;
    }
    return rows_[index];
}

void RankingBoard::updatePoints(const Points& totals, const Points& statePoints) {
    Points sums{};
    for (unsigned seat = 0; seat < RowCount; ++seat) {
        sums[seat] = std::trunc(totals[seat] + statePoints[seat]);
    }
    sort(sums);
}

// Reads the points that sort last gave to the rows. The strict comparison keeps the earlier row of
// a tie, and the result is null if the layout supplied no row.
RankingRowProtocol* RankingBoard::getFirstRank() const {
    RankingRow* first = nullptr;
    for (RankingRow* row : rows_) {
        if (row != nullptr && (first == nullptr || row->getPoints() > first->getPoints())) {
            first = row;
        }
    }
    return first;
}

// Ranks seats first and then looks up the place of the seat a row stands for, so rows need not be
// stored in seat order. Points of 10, 25, 10 and 40 for seats 0 to 3 give the order 3, 1, 0, 2,
// hence y positions 0, -18, -36 and -54 for those seats.
void RankingBoard::sort(const Points& points) {
    std::array<std::pair<float, unsigned>, RowCount> order{};
    for (unsigned n = 0; n < RowCount; ++n) {
        const unsigned seat = RowCount - 1 - n;
        order[n] = {points[seat], seat};
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    for (RankingRow* row : rows_) {
        // A row without a seat from 0 to 3 keeps its position and points; the check also makes the
        // cast and the index below valid.
        if (row == nullptr || row->getPlayerIndex() < 0 || static_cast<unsigned>(row->getPlayerIndex()) >= RowCount) {
            continue;
        }
        const auto seat = static_cast<unsigned>(row->getPlayerIndex());
        // Every seat from 0 to 3 is in the order exactly once, so the search always succeeds and
        // the place is below 4.
        const auto found = std::find_if(order.begin(), order.end(), [seat](const auto& each) { return each.second == seat; });
        const auto place = static_cast<unsigned>(found - order.begin());
        row->setRankPosition(place);
        row->setPoints(points[seat]);
        slide(row, place);
    }
}

void RankingBoard::slide(RankingRow* row, unsigned place) const {
    // The old slide has to stop before the position is read, so that the new one starts from where
    // the row is now. Only the tagged action ends; others on the row go on.
    row->stopAllActionsByTag(SlideActionTag);
    const float from = row->getPositionY();
    const float to = -RowSpacing * static_cast<float>(place);
    if (from == to) {
        return;
    }
    // Constant speed makes the time depend on the distance: two places are 36 units, which take
    // 0.72 seconds.
    stage::ActionFloat* move =
        stage::ActionFloat::create(std::fabs(to - from) / SlideSpeed, from, to, [row](float y) { row->setPositionY(y); });
    move->setTag(SlideActionTag);
    row->runAction(move);
}

void RankingBoard::registerEvents() {
    // Registering twice would answer every event twice.
    getListeners().clear();
    registered_ = true;
    getListeners().addListener<engine::thirteen::StateRestoredListener>(
        [this](const engine::thirteen::State& state) { followState(state); }, 0);
    getListeners().addListener<engine::thirteen::PointsChangedListener>(
        [this](unsigned, float, float, const engine::thirteen::State& state) { followState(state); }, 0);
}

void RankingBoard::unregisterEvents() {
    registered_ = false;
    getListeners().clear();
}

// Both events end here and rebuild all four sums from the state and controller, so nothing
// accumulates between calls. Seats beyond the state's player count stay at zero, and without the
// expected controller the ranking uses the deal's points alone.
void RankingBoard::followState(const engine::thirteen::State& state) {
    const auto* controller = dynamic_cast<const engine::thirteen::ThirteenController*>(getControllerManager().getController());
    if (controller == nullptr) {
        KX_ASSERTION_LINE(kSource, "followState");
    }
    Points totals{};
    Points statePoints{};
    for (unsigned seat = 0; seat < RowCount && seat < state.getPlayerCount(); ++seat) {
        statePoints[seat] = state.getPoints(seat);
        if (controller != nullptr) {
            totals[seat] = controller->getTotalPoints()[seat];
        }
    }
    updatePoints(totals, statePoints);
}

// Events are answered only between entering and leaving the scene; entering again registers
// afresh.
void RankingBoard::onEnter() {
    Widget::onEnter();
    registerEvents();
}

void RankingBoard::onExit() {
    Widget::onExit();
    unregisterEvents();
}

bool RankingBoard::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("row0", members_[0])
        .bind("row1", members_[1])
        .bind("row2", members_[2])
        .bind("row3", members_[3])
        .bind("goalText_", goalText_)
        .isHandled();
}

// The goal text can be set only now, since its label is bound during loading. A missing part is
// reported but tolerated, because the methods that use rows or the label test for null.
void RankingBoard::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    for (unsigned index = 0; index < RowCount; ++index) {
        rows_[index] = members_[index];
        // A part the file does not hold at all was never offered to the binder.
        if (rows_[index] == nullptr) {
            KX_ASSERTION_LINE(kSource, "onNodeLoaded");
        }
    }
    if (goalText_ == nullptr) {
        KX_ASSERTION_LINE(kSource, "onNodeLoaded");
    }
    updateGoalText();
}

} // namespace dravlon
