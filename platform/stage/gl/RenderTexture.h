#pragma once

#include <string>

#include "platform/stage/Color4F.h"
#include "platform/stage/Node.h"

namespace stage {

class GLRenderer;
class Image;
class Sprite;
class Texture2D;

// An offscreen picture to draw into: RGBA8888 with a 24-bit depth and 8-bit stencil buffer.
// Between `begin` and `end` every drawing of the renderer lands in it; its sprite shows it.
// Without a GL context it draws nothing and reads back nothing.
class RenderTexture : public Node {
 public:
  // Width and height in points; the texture has those times the content scale in pixels.
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;

  std::string getDescription() const override;
  Sprite* getSprite() const { return sprite_; }
  Texture2D* getTexture() const { return texture_; }

  // With the matrix kept, the projection in force stays (the window's, when capturing the
  // screen); otherwise the texture's own area is projected onto it.
  void setKeepMatrix(bool keep) { keepMatrix_ = keep; }
  bool isKeepMatrix() const { return keepMatrix_; }
  void setClearColor(const Color4F& color) { clearColor_ = color; }

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void clear(float r, float g, float b, float a);
  void end();
  // begin, the node's visit with the renderer, end.
  void renderNode(Node* node);

  // The pixels as an image, top row first (autoreleased); null without GL.
  Image* newImage() const;
  bool saveToFile(const std::string& path) const;

  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

 protected:
  RenderTexture() = default;
  bool initWithSize(int width, int height);

 private:
  bool ensureFrameBuffer();
  void deleteFrameBuffer();

  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  unsigned frameBuffer_ = 0;
  unsigned depthStencil_ = 0;
  unsigned colorName_ = 0;
  unsigned context_ = 0;
  Texture2D* texture_ = nullptr;
  Sprite* sprite_ = nullptr;
  GLRenderer* activeRenderer_ = nullptr;
  bool keepMatrix_ = false;
  Color4F clearColor_{0, 0, 0, 0};
};

}  // namespace stage
