#include "Classes/interfaces/home-scene/HomeScene.h"

#include <new>

#include "Classes/components/web/WebService.h"
#include "Classes/interfaces/home-scene/VerifyReaction.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerCustom.h"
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

void HomeScene::onEnter() {
    SceneBase::onEnter();
    customListeners_.push_back(getEventDispatcher()->addCustomEventListener(
        WebService::ConfigDoneEvent, [](stage::EventCustom*) { VerifyReaction::reactOnce(); }));
    // A reply that arrived while no scene listened is handled now, never twice.
    VerifyReaction::reactOnce();
}

void HomeScene::onExit() {
    SceneBase::onExit();
    for (stage::EventListenerCustom* listener : customListeners_) {
        getEventDispatcher()->removeEventListener(listener);
    }
    customListeners_.clear();
}

} // namespace dravlon
