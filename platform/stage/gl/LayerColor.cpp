/*
 * Draws a node's area as one untextured quad. The create() overloads end in initWithColor(), which
 * splits the colour into the node's colour and opacity; draw() reads the displayed values back on
 * each call, so later changes need no rebuilding.
 */
#include "platform/stage/gl/LayerColor.h"

#include "platform/stage/Director.h"

namespace stage {
namespace {

LayerColor* made(LayerColor* layer, bool initialised) {
  if (!initialised) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

}  // namespace

LayerColor* LayerColor::create() {
  auto* layer = new LayerColor();
  return made(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size window = Director::getInstance()->getWinSize();
  return create(color, window.width, window.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  return made(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
  Size window = Director::getInstance()->getWinSize();
  return initWithColor(Color4B(0, 0, 0, 0), window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // Named with its class because a plain init() would call the override above, which calls this
  // method again without end.
  if (!Node::init()) return false;
  // Puts the node's position at the lower-left corner of the rectangle.
  setAnchorPoint(Vec2::zero());
  setContentSize(Size(width, height));
  setColor(color.rgb());
  setOpacity(color.a);
  return true;
}

std::string LayerColor::getDescription() const { return "LayerColor"; }

void LayerColor::draw(Renderer& renderer, const Mat4&, std::uint32_t) {
  const Size& size = getContentSize();
  // An area without width or height issues no draw command.
  if (size.width <= 0 || size.height <= 0) return;
  const Color4B color(getDisplayedColor(), getDisplayedOpacity());
  QuadCommand quad;
  quad.blend = blend_;
  quad.vertices[0] = Vertex{0, 0, 0, color, 0, 1};
  quad.vertices[1] = Vertex{size.width, 0, 0, color, 1, 1};
  quad.vertices[2] = Vertex{0, size.height, 0, color, 0, 0};
  quad.vertices[3] = Vertex{size.width, size.height, 0, color, 1, 0};
  renderer.drawQuad(quad);
}

}  // namespace stage
