#pragma once

#include <array>
#include <string>

#include "Classes/interfaces/game-scene/nodes/RankingBoardProtocol.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/ui/Widget.h"

namespace engine::thirteen {
class State;
}

namespace dravlon {

class MultilingualLabel;
class RankingRow;

// The score table of a match: four rows, one per seat, ordered by points with a short slide
// whenever the points change, and the score goal of the match. It follows the points changes
// and restored states itself while it is in the scene.
//
// Its parts are the members "row0" to "row3" and "goalText" of its layout
// "game-scene/RankingBoard", which a bigger layout (the table) reads as a sub-file.
class RankingBoard : public stage::ui::Widget,
                     public RankingBoardProtocol,
                     public designer::MemberAssigner,
                     public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::UiWidgetLoader;

    // Row heights: the row at place p sits at y = -RowSpacing * p and slides at SlideSpeed.
    static constexpr float RowSpacing = 18;
    static constexpr float SlideSpeed = 50;
    // The tag of a row's slide, so that a new order replaces a slide still under way.
    static constexpr int SlideActionTag = 0x5a1d;

    static RankingBoard* create();

    // "ranking_board_goal" with the points of the stored goal choice (1 to 4), else "N/A".
    void updateGoalText();
    static std::string goalPointsText(int goalChoice);

    RankingRowProtocol* getRow(unsigned index) const override;
    void updatePoints(const Points& totals, const Points& statePoints) override;
    RankingRowProtocol* getFirstRank() const override;
    // Places the rows by the points of their seats, highest first, equal points by lower seat.
    void sort(const Points& points);

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    void onEnter() override;
    void onExit() override;

    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    MultilingualLabel* getGoalText() const { return goalText_; }

protected:
    RankingBoard() = default;

private:
    void followState(const engine::thirteen::State& state);
    void slide(RankingRow* row, unsigned place) const;

    std::array<RankingRow*, RowCount> members_{};
    std::array<RankingRow*, RowCount> rows_{};
    MultilingualLabel* goalText_ = nullptr;
    bool registered_ = false;
};

} // namespace dravlon
