#pragma once

#include "platform/stage/Scene.h"

namespace stage {

// A scene that runs while one scene gives way to another. When the director makes it the
// running scene, the outgoing scene is told its exit transition started and the incoming scene
// enters; when it finishes, the director replaces it with the incoming scene, the outgoing scene
// exits and is cleaned up, and the incoming scene is told its enter transition finished.
// Touches and keys are ignored meanwhile.
class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;
  bool initWithDuration(float duration, Scene* incoming);
  float getDuration() const { return duration_; }
  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  // Called by the director when this transition becomes the running scene.
  void takeOutgoingScene(Scene* outgoing);

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void forEachInDrawOrder(const std::function<void(Node*)>& visitor) override;

 protected:
  TransitionScene() = default;
  // Asks the director to put the incoming scene in place of this transition.
  void finish();

 private:
  float duration_ = 0.0f;
  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  bool finished_ = false;
};

}  // namespace stage
