#pragma once

#include "platform/stage/Color4B.h"
#include "platform/stage/Node.h"
#include "platform/stage/Renderer.h"

namespace stage {

// A rectangle of plain colour, by default as large as the window. Its colour and opacity are
// the node's, so fades and tints act on it directly.
class LayerColor : public Node {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);
  std::string getDescription() const override;

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

  void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

 protected:
  LayerColor() = default;

 private:
  BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
};

}  // namespace stage
