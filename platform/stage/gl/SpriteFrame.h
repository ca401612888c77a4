#pragma once

#include <string>

#include "platform/stage/Rect.h"
#include "platform/stage/Ref.h"
#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {

class Texture2D;

// One picture inside a texture. The rectangle is where the (trimmed) picture lies in the
// texture, in points, top-left origin as in the sheet; a rotated frame is stored turned a
// quarter clockwise, so it covers rect.size.height x rect.size.width of the texture. The
// offset moves the trimmed picture's centre from the centre of the original size (y up).
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);
  // A frame of a picture file on the search paths; null when the file is missing.
  static SpriteFrame* create(const std::string& file, const Rect& rect);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  Rect getRectInPixels() const;
  bool isRotated() const { return rotated_; }
  void setRotated(bool rotated) { rotated_ = rotated; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset) { offset_ = offset; }
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }
  SpriteFrame* clone() const;

 private:
  SpriteFrame() = default;

  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace stage
