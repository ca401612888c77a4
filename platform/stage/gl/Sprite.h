#pragma once

#include <string>

#include "platform/stage/Node.h"
#include "platform/stage/Renderer.h"

namespace stage {

class GLProgram;
class GLProgramState;
class SpriteFrame;
class Texture2D;

// A node that draws one picture: a whole texture, a rectangle of it or a sprite frame. Its
// content size is the picture's original (untrimmed) size; colour and opacity tint it.
class Sprite : public Node {
 public:
  static Sprite* create();
  // Null (and a log line) when the file is missing.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  bool init() override;
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  // False (and a log line) when the file or frame is missing.
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithSpriteFrameName(const std::string& name);
  std::string getDescription() const override;

  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  // The texture rectangle in points; the content size becomes its size.
  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }
  const Vec2& getOffsetPosition() const { return offset_; }

  virtual void setSpriteFrame(SpriteFrame* frame);
  // Looks the frame up in the sprite-frame cache; a missing name is logged and leaves the
  // sprite as it was.
  virtual void setSpriteFrame(const std::string& name);
  // A new frame of what the sprite shows now.
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlippedX(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool flipped);
  bool isFlippedY() const { return flippedY_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  virtual void setGLProgramState(GLProgramState* state);
  GLProgramState* getGLProgramState() const { return programState_; }
  // A program state of its own over the program.
  virtual void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const;

  void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

 protected:
  Sprite();
  // The quad of a picture part: the local rectangle it covers and the texture rectangle it
  // shows, both in points (texture rect top-left origin).
  QuadCommand makeQuad(const Rect& local, const Rect& textureRect, bool rotated) const;
  Color4B vertexColor() const;

  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;  // lower-left corner of the drawn picture inside the content size
  Vec2 frameOffset_;
  Size untrimmedSize_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
  GLProgramState* programState_ = nullptr;

 private:
  void updateOffset();
};

}  // namespace stage
