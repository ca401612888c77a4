#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/stage/Color4B.h"
#include "platform/stage/Mat4.h"
#include "platform/stage/Size.h"

namespace stage {

class GLProgramState;
class Texture2D;

// GL blend factors as their GL enum values, so the GL side hands them over unchanged.
struct BlendFunc {
  std::uint32_t src;
  std::uint32_t dst;

  constexpr bool operator==(const BlendFunc& other) const = default;
  static constexpr BlendFunc disable() { return {1, 0}; }                  // ONE, ZERO
  static constexpr BlendFunc alphaPremultiplied() { return {1, 0x0303}; }  // ONE, ONE_MINUS_SRC_ALPHA
  static constexpr BlendFunc alphaNonPremultiplied() { return {0x0302, 0x0303}; }
  static constexpr BlendFunc additive() { return {0x0302, 1}; }            // SRC_ALPHA, ONE
};

// One vertex in the node's own space: position, colour, texture coordinate.
struct Vertex {
  float x, y, z;
  Color4B color;
  float u, v;
};

// Triangles to draw with the current model-view transform. Texture and program state belong to
// the GL side; null texture means untextured, null program the default one.
struct TrianglesCommand {
  const Texture2D* texture = nullptr;
  const GLProgramState* programState = nullptr;
  BlendFunc blend = BlendFunc::alphaPremultiplied();
  const Vertex* vertices = nullptr;
  std::size_t vertexCount = 0;
  const std::uint16_t* indices = nullptr;
  std::size_t indexCount = 0;
};

// A textured quad: vertices in the order bottom left, bottom right, top left, top right.
struct QuadCommand {
  const Texture2D* texture = nullptr;
  const GLProgramState* programState = nullptr;
  BlendFunc blend = BlendFunc::alphaPremultiplied();
  Vertex vertices[4];
};

// Drawing of the scene graph. Node::visit drives it; the headless engine has none, the GL
// renderer implements it. A stencil clip is: beginStencilMask, draw the mask, beginStencilContent,
// draw the clipped content, endStencil.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // One frame over a window of `windowSize` points with the given projection.
  virtual void beginFrame(const Size& windowSize, const Mat4& projection) = 0;
  virtual void endFrame() = 0;
  virtual void pushTransform(const Mat4& modelView) = 0;
  virtual void popTransform() = 0;
  virtual void drawQuad(const QuadCommand& quad) = 0;
  virtual void drawTriangles(const TrianglesCommand& triangles) = 0;
  // `inverted` clips to outside the mask; mask pixels with alpha at or below `alphaThreshold`
  // do not count (1 counts every drawn pixel).
  virtual void beginStencilMask(bool inverted, float alphaThreshold) = 0;
  virtual void beginStencilContent() = 0;
  virtual void endStencil() = 0;
};

}  // namespace stage
