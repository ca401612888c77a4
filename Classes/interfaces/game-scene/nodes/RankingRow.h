#pragma once

#include <string>

#include "Classes/interfaces/game-scene/nodes/RankingRowProtocol.h"
#include "libraries/kx-library/KXNodeV3Loader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/Node.h"

namespace stage {
class Scale9Sprite;
}

namespace stage::ui {
class Text;
}

namespace engine::thirteen {
class State;
}

namespace dravlon {

class MultilingualLabel;

// One row of the ranking board: the seat's name, its running total and the points of the
// current deal. It follows the points changes of its own seat and a restored state. The
// background marks the user's row (seat 0).
//
// Its parts are the members "nameLabel", "totalPointsLabel", "changedPointsLabel" and
// "backgroundSprite" of its layout "game-scene/RankingRow", which the board reads as a sub-file
// once per row.
class RankingRow : public stage::Node,
                   public RankingRowProtocol,
                   public designer::MemberAssigner,
                   public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::NodeV3Loader;

    // The highlight of a change: up to 1.5 times in 0.3 s, back in 0.2 s, both eased in at 1.5.
    static constexpr float HighlightScale = 1.5f;
    static constexpr float HighlightUpDuration = 0.3f;
    static constexpr float HighlightDownDuration = 0.2f;
    static constexpr float HighlightEaseRate = 1.5f;

    static RankingRow* create();
    bool init() override;

    void setPlayerIndex(int seat) override;
    void setProfile(const PlayerProfile& profile) override;

    // Shows the total and the points of the deal; the user's row doubles the deal points while
    // the lucky star is armed, and counts the doubled points in the total.
    void updatePoints(float total, float dealPoints, bool highlight);
    void resetPoints() override;
    void flushPoints() override;
    float getPoints() const override { return points_; }
    void setPoints(float points) override { points_ = points; }

    // The place on the board, 0 at the top; written by the board's sort.
    unsigned getRankPosition() const { return position_; }
    void setRankPosition(unsigned place) { position_ = place; }

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    void onEnter() override;
    void onExit() override;

    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    MultilingualLabel* getNameLabel() const { return nameLabel_; }
    stage::ui::Text* getTotalPointsLabel() const { return totalPointsLabel_; }
    stage::ui::Text* getChangedPointsLabel() const { return changedPointsLabel_; }
    stage::Scale9Sprite* getBackgroundSprite() const { return backgroundSprite_; }

    // The text of a deal's points: "+3", "-2.5", and "±" for anything from 0 up to below 1.
    static std::string formatChangedPoints(float points);

protected:
    RankingRow() = default;

private:
    bool isOwnSeat(unsigned seat) const;
    float getSeatTotal() const;
    void onPointsChanged(unsigned seat, float points);
    void onStateRestored(const engine::thirteen::State& state);
    void highlight(stage::Node* label) const;
    void updateBackground();

    MultilingualLabel* nameLabel_ = nullptr;
    stage::ui::Text* totalPointsLabel_ = nullptr;
    stage::ui::Text* changedPointsLabel_ = nullptr;
    stage::Scale9Sprite* backgroundSprite_ = nullptr;
    float points_ = 0;
    unsigned position_ = 0;
    bool registered_ = false;
};

} // namespace dravlon
