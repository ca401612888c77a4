#pragma once

#include "platform/stage/Scene.h"

namespace stage {
class Label;
class Node;
class RenderTexture;
class Sprite;
}  // namespace stage

namespace host {

// A small table that uses every drawing, sound and input piece of the engine: a felt layer,
// cards from a generated sprite sheet (one frame rotated), Vietnamese labels with outline and
// shadow, a nine-slice panel, a clipped strip, a render-texture snapshot, a particle burst, a
// program whose uniform pulses, a sound on every tap, and the back key to quit.
class DemoScene : public stage::Scene {
 public:
  static DemoScene* create();
  bool init() override;

 private:
  DemoScene() = default;
  void writeAssets() const;
  void addTable();
  void addCards();
  void addTexts();
  void addPanelAndClip();
  void addSnapshot();
  void addPulse();
  void listenToInput();
  void burstAt(const stage::Vec2& point);
  void animate(float dt);

  stage::Sprite* leader_ = nullptr;
  stage::Node* clipped_ = nullptr;
  stage::Label* counter_ = nullptr;
  stage::RenderTexture* snapshot_ = nullptr;
  float time_ = 0;
  int taps_ = 0;
};

}  // namespace host
