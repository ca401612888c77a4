/*
 * Shows a rectangle of a texture as one quad, with support for frames that were trimmed or stored
 * rotated in a sheet. The setters keep the rectangle, the rotation, the untrimmed size and the
 * frame offset; updateOffset derives from them where the trimmed picture sits inside the content
 * size. On draw, makeQuad turns this state into four coloured vertices with texture coordinates
 * and hands them to the renderer. The sprite holds a reference to its texture and to its program
 * state until they are replaced or it is destroyed.
 */
#include "platform/stage/gl/Sprite.h"

#include "platform/stage/Log.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage {
namespace {

// Runs the given init on a new node and settles its reference: released with a null result on
// failure, autoreleased on success.
template <typename Init>
Sprite* made(Sprite* node, Init init) {
  if (!init(node)) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}

Vertex vertexAt(float x, float y, const Color4B& color, float u, float v) { return Vertex{x, y, 0, color, u, v}; }

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() {
  if (texture_ != nullptr) texture_->release();
  if (programState_ != nullptr) programState_->release();
}

Sprite* Sprite::create() {
  return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return texture == nullptr ? nullptr : createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return texture == nullptr ? nullptr : createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (texture == nullptr) return nullptr;
  return createWithTexture(texture, Rect(Vec2::zero(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) return nullptr;
  return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// Leaves a sprite without a texture and with an empty rectangle; draw skips it until both are set.
bool Sprite::init() { return initWithTexture(nullptr, Rect::zero(), false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  // A program state set before the init is kept.
  if (programState_ == nullptr)
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::ShaderPositionTextureColor));
  setTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
  // initWithTexture has used the trimmed size as the content size; this call replaces it with the
  // original size and adds the frame's offset.
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return texture != nullptr && initWithTexture(texture, Rect(Vec2::zero(), texture->getContentSize()), false);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

std::string Sprite::getDescription() const { return "Sprite"; }

void Sprite::setTexture(Texture2D* texture) {
  if (texture == texture_) return;
  // The new texture is retained before the old one is released, in case the old one holds the last
  // reference to something the new one needs.
  if (texture != nullptr) texture->retain();
  if (texture_ != nullptr) texture_->release();
  texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  untrimmedSize_ = untrimmedSize;
  // The content size is the untrimmed one, so frames of an animation trimmed differently keep the
  // same size and anchor.
  setContentSize(untrimmedSize);
  updateOffset();
}

// Finds the lower left corner of the trimmed picture; the frame's offset is measured between the
// centres of the trimmed and untrimmed pictures. For 60 x 80 left of 100 x 100 and an offset of
// (5, -3) this is (20 + 5, 10 - 3) = (25, 7).
void Sprite::updateOffset() {
  offset_ = Vec2((untrimmedSize_.width - rect_.size.width) / 2 + frameOffset_.x,
                 (untrimmedSize_.height - rect_.size.height) / 2 + frameOffset_.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) return;
  frame->retain();  // the frame may be the sprite's only holder of the texture
  setTexture(frame->getTexture());
  // Has to precede setTextureRect, whose updateOffset reads it.
  frameOffset_ = frame->getOffset();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  frame->release();
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (frame == nullptr) return;  // the cache has logged the name
  setSpriteFrame(frame);
}

// Builds a frame from the current state on every call, so it is not the object that was passed to
// setSpriteFrame.
SpriteFrame* Sprite::getSpriteFrame() const {
  return SpriteFrame::createWithTexture(texture_, rect_, rotated_, frameOffset_, untrimmedSize_);
}

// Compares by value, so a different frame object with the same texture, rectangle, rotation and
// offset counts as displayed. The original size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame != nullptr && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_ && frame->getOffset() == frameOffset_;
}

void Sprite::setFlippedX(bool flipped) { flippedX_ = flipped; }
void Sprite::setFlippedY(bool flipped) { flippedY_ = flipped; }

void Sprite::setGLProgramState(GLProgramState* state) {
  // Null is ignored, so a sprite that has a program state never loses it through this call.
  if (state == programState_ || state == nullptr) return;
  state->retain();
  if (programState_ != nullptr) programState_->release();
  programState_ = state;
}

void Sprite::setGLProgram(GLProgram* program) { setGLProgramState(GLProgramState::create(program)); }

GLProgram* Sprite::getGLProgram() const { return programState_ == nullptr ? nullptr : programState_->getGLProgram(); }

Color4B Sprite::vertexColor() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

// Maps a texture rectangle in points to coordinates from 0 to 1 and pairs them with the corners of
// local. In a texture 512 pixels and 256 points wide the scale is 2, so x = 64 and a width of 32
// give u from 128 / 512 = 0.25 to 192 / 512 = 0.375.
QuadCommand Sprite::makeQuad(const Rect& local, const Rect& textureRect, bool rotated) const {
  float left = 0, right = 1, top = 0, bottom = 1;
  float pixelsWide = 1, pixelsHigh = 1, scale = 1;
  if (texture_ != nullptr && texture_->getContentSize().width > 0) {
    pixelsWide = float(texture_->getPixelsWide());
    pixelsHigh = float(texture_->getPixelsHigh());
    // Taken from the width alone and used for both axes, so it relies on points and pixels having
    // the same ratio vertically.
    scale = pixelsWide / texture_->getContentSize().width;
  }
  const float x = textureRect.origin.x * scale, y = textureRect.origin.y * scale;
  const float w = textureRect.size.width * scale, h = textureRect.size.height * scale;
  // (u, v) of the picture's four corners; v = 0 is the texture's top row.
  float tl[2], tr[2], bl[2], br[2];
  // A rotated picture of w x h covers h across and w down in the texture. At a scale of 1, a 30 x
  // 40 picture at (10, 20) covers x 10 to 50 and y 20 to 50: its top left is at (50, 20), its top
  // right at (50, 50) and its bottom left at (10, 20).
  if (rotated) {
    tl[0] = (x + h) / pixelsWide, tl[1] = y / pixelsHigh;
    tr[0] = (x + h) / pixelsWide, tr[1] = (y + w) / pixelsHigh;
    bl[0] = x / pixelsWide, bl[1] = y / pixelsHigh;
    br[0] = x / pixelsWide, br[1] = (y + w) / pixelsHigh;
  } else {
    left = x / pixelsWide, right = (x + w) / pixelsWide;
    top = y / pixelsHigh, bottom = (y + h) / pixelsHigh;
    tl[0] = left, tl[1] = top;
    tr[0] = right, tr[1] = top;
    bl[0] = left, bl[1] = bottom;
    br[0] = right, br[1] = bottom;
  }
  // Flips exchange texture coordinates between corners and leave the positions alone. Since the
  // corners are already named in picture terms, the same swaps serve rotated pictures.
  if (flippedX_) {
    std::swap(tl[0], tr[0]), std::swap(tl[1], tr[1]);
    std::swap(bl[0], br[0]), std::swap(bl[1], br[1]);
  }
  if (flippedY_) {
    std::swap(tl[0], bl[0]), std::swap(tl[1], bl[1]);
    std::swap(tr[0], br[0]), std::swap(tr[1], br[1]);
  }
  const Color4B color = vertexColor();
  const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
  QuadCommand quad;
  quad.texture = texture_;
  quad.programState = programState_;
  quad.blend = blend_;
  // The order is bottom left, bottom right, top left, top right. Local y grows upwards while v
  // grows downwards, so y0 goes with the bottom coordinates.
  quad.vertices[0] = vertexAt(x0, y0, color, bl[0], bl[1]);
  quad.vertices[1] = vertexAt(x1, y0, color, br[0], br[1]);
  quad.vertices[2] = vertexAt(x0, y1, color, tl[0], tl[1]);
  quad.vertices[3] = vertexAt(x1, y1, color, tr[0], tr[1]);
  return quad;
}

void Sprite::draw(Renderer& renderer, const Mat4&, std::uint32_t) {
  if (texture_ == nullptr || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  // The quad covers only the trimmed picture, placed at offset_; the transparent margins are not
  // drawn. Its vertices are in the node's own space, and the transform passed in is not used here.
  renderer.drawQuad(makeQuad(Rect(offset_, rect_.size), rect_, rotated_));
}

}  // namespace stage
