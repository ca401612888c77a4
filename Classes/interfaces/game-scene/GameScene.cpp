#include "Classes/interfaces/game-scene/GameScene.h"

#include <new>

#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionFade.h"

namespace dravlon {

GameScene* GameScene::create(bool newGame, engine::thirteen::PointMode mode) {
    return stage::initializedOrNull(new (std::nothrow) GameScene(newGame, mode));
}

void GameScene::openScene(bool newGame, engine::thirteen::PointMode mode) {
    auto* scene = stage::Scene::create();
    if (auto* table = create(newGame, mode)) {
        scene->addChild(table);
    }
    stage::Director::getInstance()->replaceScene(stage::TransitionFade::create(FadeDuration, scene));
}

} // namespace dravlon
