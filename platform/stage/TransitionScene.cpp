/*
 * Holds references to the incoming and outgoing scenes and passes lifecycle calls on to them while
 * it is the running scene. The finished flag decides how it leaves: after a normal finish the
 * incoming scene lives on, otherwise it exits and is cleaned up along with the outgoing one. Input
 * is switched off on entering and on again on exiting.
 */
#include "platform/stage/TransitionScene.h"

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/Log.h"

namespace stage {

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (incoming == nullptr || !Scene::init()) {
    Log::assertion("platform/stage/TransitionScene", "initWithDuration", __LINE__);
    return false;
  }
  duration_ = duration;
  inScene_ = incoming;
  inScene_->retain();
  return true;
}

void TransitionScene::takeOutgoingScene(Scene* outgoing) {
  if (outgoing == nullptr || outgoing == outScene_) return;
  outgoing->retain();
  if (outScene_) outScene_->release();
  outScene_ = outgoing;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  getEventDispatcher()->setInputEnabled(false);
  if (outScene_) outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  getEventDispatcher()->setInputEnabled(true);
  if (outScene_) outScene_->onExit();
  if (finished_) {
    inScene_->onEnterTransitionDidFinish();
  } else {
    // Replaced before it finished: the incoming scene never runs, so it leaves again.
    inScene_->onExitTransitionDidStart();
    inScene_->onExit();
  }
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (outScene_) outScene_->cleanup();
  // A finished transition leaves the incoming scene running, so its cleanup is not due yet.
  if (!finished_) inScene_->cleanup();
}

void TransitionScene::forEachInDrawOrder(const std::function<void(Node*)>& visitor) {
  // Input is off during a transition; only the transition's own nodes count.
  Scene::forEachInDrawOrder(visitor);
}

void TransitionScene::finish() {
  if (finished_) return;
  // Set before the director is asked, since exit and cleanup read it; repeated calls then do
  // nothing.
  finished_ = true;
  Director::getInstance()->replaceScene(inScene_);
}

}  // namespace stage
