#include "Classes/interfaces/game-scene/GameScene.h"

#include "Classes/agents/AppRateManager.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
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
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    stage::Node* openTable(PointMode mode) {
        kx::set<data::Difficulty>(3U);
        kx::set<data::ShowRemainingCards>(true);
        kx::set<data::GoalChoice>(2);
        kx::set<data::Money>(250000LL, 0U);
        GameScene* table = GameScene::openNode(true, mode);
        if (table == nullptr) {
            return nullptr;
        }
        scene()->addChild(table);
        kit().stepSeconds(8);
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
            stage::Node* table = openTable(PointMode::Casino);
            kx::set<data::Money>(-3000LL, 0U);
            manager().getEventDispatcher().dispatchEvent(engine::thirteen::GameOverEvent());
            return table;
        },
        2.5f);
}

} // namespace
} // namespace dravlon
