/*
 * Sets up the view, resource folders and frame rate for the demonstration scene and starts it.
 * configureSurface has to run before launch, because launch creates the view that uses the
 * attributes.
 */
#include "host/desktop/DemoApplication.h"

#include "host/desktop/DemoScene.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/SurfaceAttributes.h"
#include "platform/stage/View.h"
#include "platform/stage/audio/SimpleAudioEngine.h"

namespace host {

void DemoApplication::configureSurface() {
  stage::SurfaceAttributes attributes;
  attributes.depthBits = 24;
  attributes.stencilBits = 8;
  stage::View::setSurfaceAttributes(attributes);
}

bool DemoApplication::launch() {
  stage::Director* director = stage::Director::getInstance();
  // A view that is already set is kept, so only a director without one gets a new view.
  if (director->getView() == nullptr) director->setView(stage::View::create("dravlon"));
  director->getView()->setDesignResolutionSize(480, 320, stage::ResolutionPolicy::FixedHeight);
  // Two texture pixels make one design unit: a 40 x 56 pixel card covers 20 x 28 units.
  director->setContentScaleFactor(2.0f);
  // The app's own resource folders, when the assets are built: the table then shows its cards.
  stage::FileUtils* files = stage::FileUtils::getInstance();
  for (const char* folder : {"Resources-gen", "Resources-gen/fonts", "Resources-gen/auto", "Resources-main",
                             "Resources-main/sound", "Resources-main/iphonehd"})
    files->addSearchPath(folder);
  setAnimationInterval(1.0f / 60.0f);
  director->runWithScene(DemoScene::create());
  return true;
}

void DemoApplication::enterBackground() {
  stage::Director::getInstance()->stopAnimation();
  stage::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
  // Effects are stopped for good, while the music is only paused so that enterForeground can
  // resume it.
  stage::SimpleAudioEngine::getInstance()->stopAllEffects();
}

void DemoApplication::enterForeground() {
  stage::Director::getInstance()->startAnimation();
  stage::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}

}  // namespace host
