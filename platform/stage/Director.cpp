/*
 * Owns the running scene, the pending scene and the managers, and drives them one frame at a time.
 * Scene requests are only stored with a retain; stepFrame performs the switch after the updates,
 * so a scene is not torn down inside its own callback. An end request likewise waits until the
 * frame has been drawn, and then purge shuts everything down.
 */
#include "platform/stage/Director.h"

#include "platform/stage/ActionManager.h"
#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/Log.h"
#include "platform/stage/Mat4.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/TransitionScene.h"
#include "platform/stage/View.h"

namespace stage {
namespace {
Director* sharedDirector = nullptr;
}  // namespace

Director* Director::getInstance() {
  if (sharedDirector == nullptr) sharedDirector = new Director();
  return sharedDirector;
}

void Director::destroyInstance() {
  if (sharedDirector == nullptr) return;
  // The shared pointer stays set during the purge, so exit callbacks that call getInstance reach
  // this director and do not create another.
  sharedDirector->purge();
  delete sharedDirector;
  sharedDirector = nullptr;
  AutoreleasePool::getInstance().clear();
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {}

Director::~Director() {
  scheduler_->release();
  actionManager_->release();
  eventDispatcher_->release();
}

void Director::runWithScene(Scene* scene) {
  if (scene == nullptr || runningScene_ != nullptr || nextScene_ != nullptr) {
    Log::assertion("platform/stage/Director", "runWithScene", __LINE__);
    return;
  }
  scene->retain();
  nextScene_ = scene;
}

void Director::replaceScene(Scene* scene) {
  if (scene == nullptr) {
    Log::assertion("platform/stage/Director", "replaceScene", __LINE__);
    return;
  }
  // Retained before the pending scene is released, because both may be the same object. The latest
  // request wins.
  scene->retain();
  if (nextScene_) nextScene_->release();
  nextScene_ = scene;
}

void Director::end() { endRequested_ = true; }

void Director::setView(View* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size{}; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size{}; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2{}; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void Director::queueInput(std::function<void()> input) { pendingInput_.push_back(std::move(input)); }

bool Director::stepFrame(float dt) {
  if (ended_ || !animating_) return false;
  ++frameCount_;
  deltaTime_ = dt;
  // Set before queued functions and input run, so the action manager already has this frame's
  // number if they start actions.
  actionManager_->setCurrentFrame(frameCount_);
  scheduler_->runQueuedFunctions();
  runInput();
  actionManager_->update(dt, frameCount_);
  scheduler_->update(dt);
  if (nextScene_) setNextScene();
  drawScene();
  eventDispatcher_->dispatchCustomEvent(EventAfterDraw);
  if (endRequested_) purge();
  // Drained last, so objects autoreleased during the frame live through its updates and drawing.
  AutoreleasePool::getInstance().clear();
  return true;
}

void Director::runInput() {
  std::vector<std::function<void()>> input;
  // Input queued by a handler lands in the emptied member and waits for the next frame.
  input.swap(pendingInput_);
  for (auto& deliver : input) deliver();
}

void Director::setNextScene() {
  Scene* next = nextScene_;
  // Cleared before any scene callback, so a replaceScene made from onEnter or onExit survives as
  // the request for the next frame.
  nextScene_ = nullptr;
  const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
  const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
  // A transition takes the old scene's exit upon itself; it ends by replacing itself with the
  // new scene, which has already entered.
  if (runningScene_ && !nextIsTransition) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    runningScene_->cleanup();
  }
  Scene* previous = runningScene_;
  runningScene_ = next;
  // The transition receives the old scene, possibly null, while the director still holds its
  // reference.
  if (nextIsTransition) static_cast<TransitionScene*>(next)->takeOutgoingScene(previous);
  // A scene that a transition brought in has entered already.
  const bool alreadyEntered =
      runningIsTransition && static_cast<TransitionScene*>(previous)->getInScene() == next;
  if (!alreadyEntered) {
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
  }
  // Released last, as the old scene or transition is still used above. The new scene keeps the
  // reference taken when it was requested.
  if (previous) previous->release();
}

void Director::drawScene() {
  if (!renderer_ || !runningScene_) return;
  const Size window = getWinSize();
  renderer_->beginFrame(window, Mat4::orthographic(0, window.width, 0, window.height, -1024, 1024));
  runningScene_->visit(*renderer_, Mat4::identity(), 0);
  renderer_->endFrame();
  if (view_) view_->swapBuffers();
}

// Also runs a second time when destroyInstance follows an ended frame; the null checks let it pass
// through.
void Director::purge() {
  endRequested_ = false;
  ended_ = true;
  pendingInput_.clear();
  // A pending scene has not entered, so it is released without exit callbacks.
  if (nextScene_) {
    nextScene_->release();
    nextScene_ = nullptr;
  }
  if (runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    runningScene_->cleanup();
    runningScene_->release();
    runningScene_ = nullptr;
  }
  // Drained while the managers still hold their entries, then again below for whatever their
  // clearing autoreleases.
  AutoreleasePool::getInstance().clear();
  eventDispatcher_->removeAllEventListeners();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  AutoreleasePool::getInstance().clear();
  if (view_) {
    view_->end();
    setView(nullptr);
  }
  renderer_.reset();
}

}  // namespace stage
