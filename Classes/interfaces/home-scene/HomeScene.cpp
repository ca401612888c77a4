#include "Classes/interfaces/home-scene/HomeScene.h"

#include <new>

#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TransitionFade.h"

namespace dravlon {

HomeScene* HomeScene::create() {
    return stage::initializedOrNull(new (std::nothrow) HomeScene());
}

void HomeScene::openScene() {
    auto* scene = stage::Scene::create();
    if (auto* home = create()) {
        scene->addChild(home);
    }
    stage::Director::getInstance()->replaceScene(stage::TransitionFade::create(FadeDuration, scene));
}

} // namespace dravlon
