#pragma once

#include <memory>
#include <string>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/components/DataId.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon::testing {

// The board of this build's layout, with its four rows.
inline RankingBoard* readRankingBoard() {
    return DialogLoaderLibrary()
        .add("RankingBoard", DesignerLoader<RankingBoard>::loader())
        .add("RankingRow", DesignerLoader<RankingRow>::loader())
        .addMultilingualLabel()
        .read<RankingBoard>("game-scene/RankingBoard");
}

// The board of this build's layout in a running scene, with a score match's controller whose
// running totals the tests choose.
class RankingFixture : public BuiltResourcesFixture {
protected:
    using Points = RankingBoardProtocol::Points;

    // The save file's defaults: no goal chosen, no lucky star.
    RankingFixture() {
        store.put(DataId::GoalChoice, "0");
        store.put(DataId::LuckyStar, "0");
        manager().getEventDispatcher().clearEvents();
    }
    ~RankingFixture() override {
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    static engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

    static RankingBoard* readBoard() { return readRankingBoard(); }

    // A state of a deal under way with these points of the seats, each holding a card.
    static engine::thirteen::State stateWithPoints(const Points& points) {
        engine::thirteen::State state;
        auto map = state.save();
        map["next_player_index"] = "0";
        for (unsigned seat = 0; seat < 4; ++seat) {
            map["player_" + std::to_string(seat) + "_points"] = std::to_string(points[seat]);
            map["player_" + std::to_string(seat) + "_collection"] = std::to_string(1ull << (seat * 5));
        }
        EXPECT_TRUE(state.load(map));
        return state;
    }

    void installTotals(const Points& totals) {
        auto controller = std::make_unique<engine::thirteen::ThirteenController>(engine::thirteen::PointMode::Score);
        controller->loadGame(stateWithPoints({}), totals);
        manager().setController(std::move(controller));
        manager().getEventDispatcher().clearEvents();
    }

    static void pointsChanged(unsigned seat, const engine::thirteen::State& state, float change = 1) {
        manager().getEventDispatcher().dispatchEvent(
            engine::thirteen::PointsChangedEvent(seat, state.getPoints(seat), change, state));
    }
    static void stateRestored(const engine::thirteen::State& state) {
        manager().getEventDispatcher().dispatchEvent(engine::thirteen::StateRestoredEvent(state));
    }
};

} // namespace dravlon::testing
