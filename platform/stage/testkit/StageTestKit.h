#pragma once

#include <string>
#include <vector>

#include "platform/android/AndroidLog.h"
#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {

class Node;
class Scene;

// Drives the engine headless in tests: a fresh director with a headless view, frames of a fixed
// delta, touches and the back key injected at design points, the log captured, and the node tree
// as text. Destroying the kit ends the director and restores the log and the file settings.
class StageTestKit {
 public:
  static constexpr float FrameDelta = 1.0f / 60.0f;

  // A 960 x 640 frame with the design resolution 480 x 320 at fixed height; the shared random
  // generator seeded with 1.
  StageTestKit();
  explicit StageTestKit(const Size& frameSize, const Size& designSize = {480, 320});
  ~StageTestKit();
  StageTestKit(const StageTestKit&) = delete;
  StageTestKit& operator=(const StageTestKit&) = delete;

  // Runs `scene` and steps one frame so that it has entered.
  void runScene(Scene* scene);
  void step(int frames = 1);
  // Steps whole frames until at least `seconds` have passed.
  void stepSeconds(float seconds);

  // Input delivered in the input step of the next frame.
  void touchBegan(const Vec2& point, int id = 0);
  void touchMoved(const Vec2& point, int id = 0);
  void touchEnded(const Vec2& point, int id = 0);
  void touchCancelled(const Vec2& point, int id = 0);
  // Began and ended at the point within the next frame.
  void tap(const Vec2& point, int id = 0);
  // Press and release of the back key (code 6) within the next frame.
  void pressBack();

  // The lines logged since the kit was made (or cleared).
  std::vector<LogLine> logLines() const { return log_.lines(); }
  // True when a line's tag or text contains `fragment`.
  bool logContains(const std::string& fragment) const;
  void clearLog() { log_.clear(); }

  // One line per node, indented by depth: "<description> name=<name> tag=<tag> z=<z>" in draw
  // order; the running scene when `root` is null.
  std::string describeTree(const Node* root = nullptr) const;

 private:
  LogCapture log_;
};

}  // namespace stage
