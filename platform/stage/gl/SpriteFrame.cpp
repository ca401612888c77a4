/*
 * Builds autoreleased sprite frames that hold their own reference to the texture they show, and
 * converts their rectangles from points to pixels.
 */
#include "platform/stage/gl/SpriteFrame.h"

#include "platform/stage/Director.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage {

// The plain form takes the rectangle's size as the original size, so the picture counts as
// untrimmed.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::zero(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->setTexture(texture);
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return texture == nullptr ? nullptr : createWithTexture(texture, rect);
}

SpriteFrame::~SpriteFrame() {
  if (texture_ != nullptr) texture_->release();
}

// The new texture is retained before the old one is released, so passing the texture already held
// cannot free it in between.
void SpriteFrame::setTexture(Texture2D* texture) {
  if (texture != nullptr) texture->retain();
  if (texture_ != nullptr) texture_->release();
  texture_ = texture;
}

Rect SpriteFrame::getRectInPixels() const {
  // With a texture 1024 pixels wide and 512 points wide the scale is 2, so a 30x40 rectangle at
  // (10,20) becomes 60x80 at (20,40). The width ratio serves both axes.
  float scale = texture_ != nullptr && texture_->getContentSize().width > 0
                    ? float(texture_->getPixelsWide()) / texture_->getContentSize().width
                    : Director::getInstance()->getContentScaleFactor();
  return Rect(rect_.origin * scale, rect_.size * scale);
}

SpriteFrame* SpriteFrame::clone() const { return createWithTexture(texture_, rect_, rotated_, offset_, originalSize_); }

}  // namespace stage
