/*
 * Draws a picture at any content size, either stretched whole or cut into up to nine quads whose
 * corners keep their size. The cut is stored twice, as the centre rectangle capInsets_ and as four
 * edge insets; changing one form recomputes the other, and drawSliced reads only the edge insets.
 * Both depend on rect_, so the picture has to be set before the insets. Once a picture is present,
 * replacing it keeps the content size, which otherwise follows the picture.
 */
#include "platform/stage/gl/Scale9Sprite.h"

#include <algorithm>

#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage {
namespace {

// Takes over the reference from new: a failed sprite is released and becomes null, a good one is
// handed to the autorelease pool.
Scale9Sprite* made(Scale9Sprite* sprite, bool initialised) {
  if (!initialised) {
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  return made(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  // Loaded here to learn the full size of the picture; initWithFile then asks the cache for the
  // same file again.
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (texture == nullptr) return nullptr;
  return create(file, Rect(Vec2::zero(), texture->getContentSize()), Rect::zero());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return made(sprite, sprite->initWithFile(file, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return made(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  return made(sprite, sprite->initWithSpriteFrameName(name, capInsets));
}

bool Scale9Sprite::init() { return Sprite::init(); }

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (texture == nullptr || !init()) return false;
  setTexture(texture);
  setTextureRect(rect, false, rect.size);
  // Comes after setTextureRect because the right and bottom insets are measured from the far edges
  // of rect_.
  setCapInsets(capInsets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (frame == nullptr || !init()) return false;
  setSpriteFrame(frame);
  setCapInsets(capInsets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

std::string Scale9Sprite::getDescription() const { return "Scale9Sprite"; }

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
  if (sprite == nullptr) return false;
  // Read before setTextureRect, which overwrites the content size with the original size of the
  // new picture.
  const Size preferred = getContentSize();
  const bool hadPicture = texture_ != nullptr;
  setTexture(sprite->getTexture());
  frameOffset_ = offset;
  setTextureRect(rect, rotated, originalSize);
  if (hadPicture) keepPreferredSize(preferred);
  setCapInsets(capInsets);
  return true;
}

// A size with a zero or negative side is not restored, so the size of the new picture stays in
// force.
void Scale9Sprite::keepPreferredSize(const Size& preferred) {
  if (preferred.width > 0 && preferred.height > 0) Node::setContentSize(preferred);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) return;
  const Size preferred = getContentSize();
  const bool hadPicture = texture_ != nullptr;
  Sprite::setSpriteFrame(frame);
  if (hadPicture) keepPreferredSize(preferred);
  // The centre rectangle is kept and the edges follow the new picture: a centre from x 10 to 30
  // leaves a right inset of 10 in a picture 40 wide, but 30 in one 60 wide.
  insetsFromCapInsets();
}

void Scale9Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (frame != nullptr) setSpriteFrame(frame);
}

void Scale9Sprite::setContentSize(const Size& size) { Node::setContentSize(size); }

void Scale9Sprite::setCapInsets(const Rect& insets) {
  capInsets_ = insets;
  insetsFromCapInsets();
}

// For a 30 x 30 picture and the centre (10, 8, 12, 14), left is 10, top is 8, right is 30 - 22 = 8
// and bottom is 30 - 22 = 8. An empty centre gives 10 on every side and leaves capInsets_ empty. A
// centre reaching past the picture gets a right or bottom inset of 0, not a negative one.
void Scale9Sprite::insetsFromCapInsets() {
  const Size picture = rect_.size;
  if (capInsets_.size.width <= 0 || capInsets_.size.height <= 0) {
    insetLeft_ = insetRight_ = picture.width / 3;
    insetTop_ = insetBottom_ = picture.height / 3;
    return;
  }
  insetLeft_ = capInsets_.origin.x;
  insetTop_ = capInsets_.origin.y;
  insetRight_ = std::max(0.0f, picture.width - capInsets_.getMaxX());
  insetBottom_ = std::max(0.0f, picture.height - capInsets_.getMaxY());
}

// The inverse of insetsFromCapInsets: in a picture 30 wide, insets of 10 and 8 leave a centre 12
// wide. Writing it back lets a single changed inset survive the next change of frame.
void Scale9Sprite::capInsetsFromInsets() {
  capInsets_ = Rect(insetLeft_, insetTop_, rect_.size.width - insetLeft_ - insetRight_,
                    rect_.size.height - insetTop_ - insetBottom_);
}

void Scale9Sprite::setInsetLeft(float inset) {
  insetLeft_ = inset;
  capInsetsFromInsets();
}

void Scale9Sprite::setInsetTop(float inset) {
  insetTop_ = inset;
  capInsetsFromInsets();
}

void Scale9Sprite::setInsetRight(float inset) {
  insetRight_ = inset;
  capInsetsFromInsets();
}

void Scale9Sprite::setInsetBottom(float inset) {
  insetBottom_ = inset;
  capInsetsFromInsets();
}

Rect Scale9Sprite::partOfPicture(const Rect& part) const {
  if (!rotated_) return Rect(rect_.origin + part.origin, part.size);
  // The picture lies a quarter turn clockwise in the texture: its point (a, b) is at
  // (x + height - b, y + a).
  const float x = rect_.origin.x + rect_.size.height - part.getMaxY();
  // With rect_ at (100, 50) and 20 high, the part (0, 0, 5, 4) starts at x = 100 + 20 - 4 = 116
  // and y = 50.
  const float y = rect_.origin.y + part.origin.x;
  // Width and height stay in picture terms, because makeQuad itself exchanges them for a rotated
  // rectangle.
  return Rect(x, y, part.size.width, part.size.height);
}

void Scale9Sprite::draw(Renderer& renderer, const Mat4&, std::uint32_t) {
  if (texture_ == nullptr || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  if (renderingType_ == RenderingType::Simple)
    drawSimple(renderer);
  else
    drawSliced(renderer);
}

// Trimmed margins scale along with the picture. If 80 of 100 points remain and the offset is 10, a
// content width of 200 gives a factor of 2 and a quad from 20 to 180.
void Scale9Sprite::drawSimple(Renderer& renderer) const {
  const Size& size = getContentSize();
  const float sx = untrimmedSize_.width > 0 ? size.width / untrimmedSize_.width : 1;
  const float sy = untrimmedSize_.height > 0 ? size.height / untrimmedSize_.height : 1;
  Rect local(offset_.x * sx, offset_.y * sy, rect_.size.width * sx, rect_.size.height * sy);
  renderer.drawQuad(makeQuad(local, rect_, rotated_));
}

void Scale9Sprite::drawSliced(Renderer& renderer) const {
  const Size picture = rect_.size;
  const Size& size = getContentSize();
  float left = insetLeft_, right = insetRight_, top = insetTop_, bottom = insetBottom_;
  // Corners shrink together when the sprite is smaller than they are.
  if (left + right > size.width && left + right > 0) {
    // Insets of 30 and 10 in a width of 20 get the factor 0.5 and become 15 and 5; the middle
    // column is then empty.
    const float factor = size.width / (left + right);
    left *= factor, right *= factor;
  }
  if (top + bottom > size.height && top + bottom > 0) {
    const float factor = size.height / (top + bottom);
    top *= factor, bottom *= factor;
  }
  // Columns and rows of the picture (top-left origin) and of the node (bottom-left origin).
  const float pictureX[4] = {0, insetLeft_, picture.width - insetRight_, picture.width};
  // The picture is cut at the full insets even when the node's corners have shrunk, so a whole
  // corner is squeezed in, not cropped.
  const float pictureY[4] = {0, insetTop_, picture.height - insetBottom_, picture.height};
  const float nodeX[4] = {0, left, size.width - right, size.width};
  // Runs downwards, from the top edge to 0, so that row 0 is the top row in both arrays. The lower
  // edge of a row is therefore nodeY[row + 1].
  const float nodeY[4] = {size.height, size.height - top, bottom, 0};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const float w = nodeX[column + 1] - nodeX[column];
      const float h = nodeY[row] - nodeY[row + 1];
      const float pw = pictureX[column + 1] - pictureX[column];
      const float ph = pictureY[row + 1] - pictureY[row];
      // Drops parts with no area, such as the outer columns when the side insets are 0.
      if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) continue;
      Rect local(nodeX[column], nodeY[row + 1], w, h);
      Rect part = partOfPicture(Rect(pictureX[column], pictureY[row], pw, ph));
      renderer.drawQuad(makeQuad(local, part, rotated_));
    }
}

}  // namespace stage
