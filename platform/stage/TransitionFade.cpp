/*
 * Runs a two-part fade by counting elapsed time and drawing one scene at a time under a coloured
 * rectangle. The frame update adds to the elapsed time, and both the choice of scene and the
 * opacity of the rectangle are worked out from it at draw time. Once the duration is reached,
 * updates stop and the base class is asked to finish.
 */
#include "platform/stage/TransitionFade.h"

#include <algorithm>

#include "platform/stage/Renderer.h"

namespace stage {

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
  return create(duration, incoming, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
  auto* transition = new TransitionFade();
  if (transition->initWithDuration(duration, incoming, color)) {
    transition->autorelease();
    return transition;
  }
  delete transition;
  return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color) {
  color_ = color;
  return TransitionScene::initWithDuration(duration, incoming);
}

std::string TransitionFade::getDescription() const { return "TransitionFade"; }

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  scheduleUpdate();
}

void TransitionFade::update(float dt) {
  elapsed_ += dt;
  // The small tolerance keeps rounding in the summed steps from costing an extra frame.
  if (elapsed_ + 1e-5f >= getDuration()) {
    unscheduleUpdate();
    finish();
  }
}

bool TransitionFade::isShowingIncoming() const { return elapsed_ * 2.0f >= getDuration(); }

std::uint8_t TransitionFade::getFadeOpacity() const {
  const float half = getDuration() / 2.0f;
  if (half <= 0.0f) return 0;
  // With a duration of 2, elapsed times 0.5 and 1.5 both give 0.5, so an opacity of 128; at 1 the
  // progress is 1 and the colour hides the switch of scenes. Past the end the progress goes
  // negative and is clamped to 0.
  const float progress = isShowingIncoming() ? 1.0f - (elapsed_ - half) / half : elapsed_ / half;
  return static_cast<std::uint8_t>(std::clamp(progress, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  Scene* shown = isShowingIncoming() ? getInScene() : getOutScene();
  if (shown) shown->visit(renderer, parentTransform, parentFlags);
  const Size size = getContentSize();
  const Color4B overlay{color_, getFadeOpacity()};
  const Vertex vertices[4] = {{0, 0, 0, overlay, 0, 0},
                              {size.width, 0, 0, overlay, 1, 0},
                              {0, size.height, 0, overlay, 0, 1},
                              {size.width, size.height, 0, overlay, 1, 1}};
  static constexpr std::uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
  renderer.pushTransform(parentTransform);
  renderer.drawTriangles({nullptr, nullptr, BlendFunc::alphaNonPremultiplied(), vertices, 4, indices, 6});
  renderer.popTransform();
}

}  // namespace stage
