#pragma once

#include "platform/stage/Color3B.h"
#include "platform/stage/TransitionScene.h"

namespace stage {

// Fades the outgoing scene to a colour (black by default) over the first half of the duration,
// then the incoming scene in from it over the second half.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* incoming);
  static TransitionFade* create(float duration, Scene* incoming, const Color3B& color);
  bool initWithDuration(float duration, Scene* incoming, const Color3B& color);
  std::string getDescription() const override;

  void onEnter() override;
  void update(float dt) override;
  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
  // 0 (clear) .. 255 (the colour alone).
  std::uint8_t getFadeOpacity() const;
  bool isShowingIncoming() const;

 private:
  TransitionFade() = default;

  Color3B color_;
  float elapsed_ = 0.0f;
};

}  // namespace stage
