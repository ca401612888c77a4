#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

// Runs the scenes and the frame loop. One frame (`stepFrame`) is, in this order: the functions
// queued for the engine thread, input, actions, timers and per-frame updates, a scene change
// asked for since the last frame, drawing (when there is a renderer), the after-draw event, and
// the autorelease pool. Engine thread only, except where a function says otherwise.
class Director {
 public:
  static constexpr const char* EventAfterDraw = "director_after_draw";
  static constexpr const char* EventRendererRecreated = "event_renderer_recreated";

  static Director* getInstance();
  // Ends everything: scenes, listeners, timers, actions, the view. The next getInstance starts afresh.
  static void destroyInstance();

  // The first scene, without transition; it enters at the end of the next frame.
  void runWithScene(Scene* scene);
  // Replaces the running scene at the end of the current frame (never synchronously). The old
  // scene exits and is cleaned up. Pass a transition scene to fade.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_; }
  // The scene asked for by runWithScene or replaceScene that the next frame brings in, if any.
  Scene* getNextScene() const { return nextScene_; }
  // The end happens at the end of the current frame; the host then stops its loop.
  void end();
  bool isEnded() const { return ended_; }

  void setView(View* view);
  View* getView() const { return view_; }
  // Design resolution after its policy, in points; zero without a view.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
  float getContentScaleFactor() const { return contentScaleFactor_; }

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  // The frame loop runs while animating; enterBackground stops it.
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }

  // One frame of `dt` seconds. Returns false, doing nothing, while stopped or after the end.
  bool stepFrame(float dt);
  std::uint64_t getFrameCount() const { return frameCount_; }
  float getDeltaTime() const { return deltaTime_; }
  // Queues platform input for the input step of the next frame (engine thread).
  void queueInput(std::function<void()> input);

  // Drawing; without a renderer the engine runs headless.
  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* getRenderer() const { return renderer_.get(); }

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

 private:
  Director();
  ~Director();
  void runInput();
  void setNextScene();
  void drawScene();
  void purge();

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;
  std::unique_ptr<Renderer> renderer_;
  View* view_ = nullptr;
  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  std::vector<std::function<void()>> pendingInput_;
  float contentScaleFactor_ = 1.0f;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool endRequested_ = false;
  bool ended_ = false;
  std::uint64_t frameCount_ = 0;
  float deltaTime_ = 0.0f;
};

}  // namespace stage
