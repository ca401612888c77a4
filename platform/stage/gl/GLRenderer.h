#pragma once

#include <cstdint>
#include <vector>

#include "platform/stage/Color4F.h"
#include "platform/stage/Mat4.h"
#include "platform/stage/Rect.h"
#include "platform/stage/Renderer.h"

namespace stage {

class GLProgramState;
class Texture2D;

// The OpenGL ES 2 renderer. Vertices are moved into world space as they arrive, so quads of
// the same texture, program state and blending that follow each other are drawn in one call.
// Everything that changes GL state itself (stencil, frame buffers, projections) first draws
// what is pending.
class GLRenderer : public Renderer {
 public:
  GLRenderer();
  ~GLRenderer() override;

  // The renderer made last and still alive (the GL view's), or null.
  static GLRenderer* current();

  void setClearColor(const Color4F& color) { clearColor_ = color; }

  void beginFrame(const Size& windowSize, const Mat4& projection) override;
  void endFrame() override;
  void pushTransform(const Mat4& modelView) override;
  void popTransform() override;
  void drawQuad(const QuadCommand& quad) override;
  void drawTriangles(const TrianglesCommand& triangles) override;
  void beginStencilMask(bool inverted, float alphaThreshold) override;
  void beginStencilContent() override;
  void endStencil() override;

  // Draws what is pending.
  void flush();
  const Mat4& getProjection() const { return projections_.back(); }
  void pushProjection(const Mat4& projection);
  void popProjection();
  // Draws into another frame buffer (a render texture) until the matching pop.
  void pushFrameBuffer(unsigned frameBuffer, int pixelsWide, int pixelsHigh);
  void popFrameBuffer();
  // Clears the current frame buffer: colour, depth and stencil.
  void clear(const Color4F& color);

  // A 1 x 1 white texture, for what is drawn in plain colour.
  Texture2D* getWhiteTexture();
  std::size_t getDrawCallCount() const { return drawCalls_; }

 private:
  struct Target {
    unsigned frameBuffer;
    Rect viewport;
  };
  struct Clip {
    bool inverted;
    float alphaThreshold;
  };

  void setUpBuffers();
  void bindTarget(const Target& target) const;
  void append(const Texture2D* texture, const GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
              std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount);
  const GLProgramState* maskState(const GLProgramState* state) const;
  void applyStencilForContent() const;

  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  const Texture2D* pendingTexture_ = nullptr;
  const GLProgramState* pendingState_ = nullptr;
  BlendFunc pendingBlend_ = BlendFunc::alphaNonPremultiplied();
  std::vector<Mat4> transforms_{Mat4::identity()};
  std::vector<Mat4> projections_{Mat4::identity()};
  std::vector<Target> targets_;
  std::vector<Clip> clips_;
  bool drawingMask_ = false;
  GLProgramState* alphaTest_ = nullptr;
  Color4F clearColor_{0, 0, 0, 1};
  Texture2D* white_ = nullptr;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned buffersContext_ = 0;
  std::size_t drawCalls_ = 0;
};

}  // namespace stage
