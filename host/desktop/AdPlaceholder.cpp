/*
 * Registers an ad plug-in for the desktop whose settings report the window's size and whose onShow
 * puts a timed panel over the running scene. The panel is a child of that scene and removes itself
 * from its own timer, so no caller has to close it.
 */
#include "host/desktop/AdPlaceholder.h"

#include <chrono>
#include <limits>
#include <memory>

#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/PluginManager.h"
#include "platform/stage/Application.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Scene.h"
#include "platform/stage/View.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"

namespace host {
namespace {

void showPlaceholder(bool interstitial, std::chrono::milliseconds duration) {
  stage::Director* director = stage::Director::getInstance();
  stage::Scene* scene = director->getRunningScene();
  if (scene == nullptr) return;
  const stage::Size window = director->getWinSize();
  auto* panel = stage::LayerColor::create({20, 20, 28, 235}, window.width, window.height);
  auto* title = stage::Label::createWithSystemFont(interstitial ? "Advertisement" : "Rewarded video", "Arial", 20);
  if (title != nullptr) {
    title->setPosition(window.width / 2, window.height / 2);
    panel->addChild(title);
  }
  auto* swallow = stage::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  // Claiming the touch goes together with swallowing it: both are needed to keep it from the
  // listeners below the panel.
  swallow->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
  panel->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, panel);
  scene->addChild(panel, std::numeric_limits<int>::max() - 1);
  // The plug-in's ad lasts its duration on the wall clock, whatever pace the frames keep.
  const auto end = std::chrono::steady_clock::now() + duration;
  // The timer is scheduled on the panel itself, which is what lets the callback hold a bare
  // pointer to it.
  panel->schedule(
      [panel, end](float) {
        if (std::chrono::steady_clock::now() >= end) panel->removeFromParent();
      },
      "ad_placeholder");
}

}  // namespace

void installAdPlaceholder() {
  stage::plugin::PluginManager::getInstance()->registerPlugin(stage::plugin::AdsAdmob::kName, [] {
    stage::plugin::AdsAdmobSettings settings;
    // Asks for the view on each call, since the plug-in can be created before there is one; until
    // then a default ScreenSize is returned.
    settings.screenSizeInPixels = [] {
      const stage::View* view = stage::Director::getInstance()->getView();
      return view == nullptr ? stage::plugin::AdsAdmobSettings::ScreenSize{}
                             : stage::plugin::AdsAdmobSettings::ScreenSize{int(view->getFrameSize().width),
                                                                           int(view->getFrameSize().height)};
    };
    settings.onShow = [](bool interstitial, std::chrono::milliseconds duration) {
      // Building the panel changes the scene graph, so the work is handed to the engine thread;
      // both values are captured by copy because onShow may have returned by then.
      stage::Application::runOnEngineThread([interstitial, duration] { showPlaceholder(interstitial, duration); });
    };
    return std::make_shared<stage::plugin::AdsAdmob>(settings);
  });
}

}  // namespace host
