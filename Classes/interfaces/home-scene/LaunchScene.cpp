/*
 * Fills the window with a picture, then hands over to the home scene through actions started on
 * entry. init places the picture; onEnter starts the two timed actions and subscribes to the web
 * service's config event, and onExit drops that subscription. A verify reply can reach
 * VerifyReaction::reactOnce through the event or through the direct call on entry, and the guard
 * in that function lets at most one of them act.
 */
#include "Classes/interfaces/home-scene/LaunchScene.h"

#include <algorithm>
#include <new>

#include "Classes/components/StoredData.h"
#include "Classes/components/web/WebService.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/VerifyReaction.h"
#include "Classes/services/AdsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerCustom.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

void LaunchScene::openScene() {
    auto* scene = stage::Scene::create();
    if (auto* launch = create()) {
        scene->addChild(launch);
    }
    stage::Director::getInstance()->runWithScene(scene);
}

LaunchScene* LaunchScene::create() {
    return stage::initializedOrNull(new (std::nothrow) LaunchScene());
}

bool LaunchScene::init() {
    if (!stage::Node::init()) {
        return false;
    }
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    setContentSize(window);
    if (auto* picture = stage::Sprite::create(Picture)) {
        const stage::Size size = picture->getContentSize();
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPositionNormalized({0.5f, 0.5f});
        // A picture without a size would make the divisions below divide by zero, so it keeps its
        // own scale.
        if (size.width > 0 && size.height > 0) {
            // The larger ratio makes the picture cover the window, cutting off what sticks out. A
            // 500x500 picture in a 1000x500 window has the ratios 2 and 1, so it is drawn at
            // 1000x1000 and loses 250 at the top and at the bottom.
            picture->setScale(std::max(window.width / size.width, window.height / size.height));
        }
        addChild(picture);
    }
    return true;
}

void LaunchScene::onEnter() {
    stage::Node::onEnter();
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(ShowSeconds), stage::CallFunc::create([] { HomeScene::openScene(); })}));
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(ShowSeconds), stage::CallFunc::create([] { showLaunchInterstitial(); })}));
    listeners_.push_back(getEventDispatcher()->addCustomEventListener(
        WebService::ConfigDoneEvent, [](stage::EventCustom*) { VerifyReaction::reactOnce(); }));
    // A reply that came before this scene entered is not missed.
    VerifyReaction::reactOnce();
}

void LaunchScene::onExit() {
    stage::Node::onExit();
    for (stage::EventListenerCustom* listener : listeners_) {
        getEventDispatcher()->removeEventListener(listener);
    }
    listeners_.clear();
}

void LaunchScene::showLaunchInterstitial() {
    // The counter goes back to 0 in the callback and not at the request, so it keeps its value
    // until the ad service calls back.
    ServiceLocator::getAds()->showInterstitialAd([] { kx::set<data::LaunchesSinceLaunchAd>(0u); });
}

} // namespace dravlon
