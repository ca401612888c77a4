#include "Classes/interfaces/game-scene/GameScene.h"

#include <algorithm>

#include "Classes/agents/AppRateManager.h"
#include "Classes/components/GameData.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "tests/engine/CardText.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

using engine::thirteen::PointMode;

engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

engine::thirteen::ThirteenController* controller() {
    return dynamic_cast<engine::thirteen::ThirteenController*>(manager().getController());
}

// The table of a new match, dealt and then held still (the controller paused) so that the
// picture shows the hands as dealt.
class TableGallery : public Gallery {
protected:
    // The rating rules are read at every end of a deal; this run has started once.
    TableGallery() {
        AppRateManager::getInstance().reset();
        AppRateManager::getInstance().initialize();
    }
    ~TableGallery() override {
        Preferences::destroyInstance();
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    // A match saved with the tutorial's fixed hands, restored by the table, so that both
    // languages show the same deal.
    stage::Node* openTable(PointMode mode) {
        kx::set<data::Difficulty>(3U);
        kx::set<data::ShowRemainingCards>(true);
        kx::set<data::GoalChoice>(2);
        kx::set<data::Money>(250000LL, 0U);
        for (unsigned seat = 1; seat < 4; ++seat) {
            kx::set<data::Money>(40000LL + 9000LL * seat, seat);
        }
        {
            engine::thirteen::ThirteenController dealer(mode);
            dealer.demoGame(ControlPanel::generateDemoCollections());
            GameData::Profiles profiles;
            for (unsigned seat = 0; seat < 4; ++seat) {
                profiles[seat] = PlayerProfile::AllProfiles[seat + 1];
            }
            Preferences::getInstance()->saveGame(mode, GameData(profiles, {}, *dealer.getCurrentState(), mode));
            manager().getEventDispatcher().clearEvents();
        }
        GameScene* table = GameScene::openNode(false, mode);
        if (table == nullptr) {
            return nullptr;
        }
        scene()->addChild(table);
        kit().step(2);
        if (auto* match = controller()) {
            match->pause();
        }
        manager().getEventDispatcher().clearEvents();
        return table;
    }
};

TEST_F(TableGallery, GameScene) {
    shoot("game-scene", "dealt", [this] { return openTable(PointMode::Casino); });
    shoot(
        "game-scene", "four-of-a-kind",
        [this] {
            stage::Node* table = openTable(PointMode::Score);
            if (const engine::thirteen::State* state = controller() != nullptr ? controller()->getCurrentState() : nullptr) {
                manager().getEventDispatcher().dispatchEvent(engine::thirteen::CardsPlayedEvent(
                    1U, engine::core::CardCollection(), engine::test::cards("7s 7c 7d 7h"), state->getCollection(1)));
            }
            return table;
        },
        0.8f);
    shoot(
        "game-scene", "casino-game-over",
        [this] {
            auto* table = dynamic_cast<GameScene*>(openTable(PointMode::Casino));
            if (table == nullptr || controller() == nullptr) {
                return static_cast<stage::Node*>(table);
            }
            // The deal played out at once, its events released at the fastest pace.
            kx::set<data::Money>(-30000LL, 0U);
            table->getControlPanel()->setSpeedMultiplier(ControlPanel::DeveloperSpeed, 0.025f);
            for (const engine::thirteen::State* state = controller()->getCurrentState(); !state->isOver();
                 state = controller()->getCurrentState()) {
                // Every seat plays its smallest move when it can, so that nobody is frozen.
                const auto moves = state->getLegalMoves(static_cast<unsigned>(state->getNextPlayerIndex()));
                const auto play = std::find_if(moves.begin(), moves.end(), [](const auto& move) { return !move.isPass(); });
                if (play == moves.end()) {
                    controller()->processCommand(engine::thirteen::command::Pass());
                } else {
                    controller()->processCommand(engine::thirteen::command::Play(play->getCollection()));
                }
            }
            return static_cast<stage::Node*>(table);
        },
        2.5f);
}

} // namespace
} // namespace dravlon
