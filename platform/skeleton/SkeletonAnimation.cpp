/*
 * Scene node that plays a skeleton's animations and draws its slots as textured quads.
 * initWithData builds the skeleton and its animation state together; until then the playback and
 * drawing calls return early. Each update advances the tracks and poses the skeleton, and draw
 * turns the posed slots into quads in slot order. Neighbouring quads on the same atlas page share
 * a batch in vertices_ and indices_, which flush submits and empties.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/stage/gl/TextureCache.h"

namespace skeleton {
namespace {

std::uint8_t channel(float value) {
  // Clamps before scaling, so 1.4 gives 255 and 0.5 gives 128, as 127.5 rounds away from zero.
  return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData* data) {
  SkeletonAnimation* node = create();
  // The node is already autoreleased at this point, so it is not deleted here on failure.
  if (node && !node->initWithData(data)) return nullptr;
  return node;
}

SkeletonAnimation* SkeletonAnimation::create() {
  auto* node = new SkeletonAnimation();
  if (!node->init()) {
    // Not yet autoreleased, so a failed node has to be deleted directly.
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool SkeletonAnimation::initWithData(const SkeletonData* data) {
  // Data is accepted once; a second call fails and leaves the running skeleton as it was. The
  // skeleton and state keep references to the data, which must outlive them.
  if (!data || skeleton_) return false;
  skeleton_ = std::make_unique<Skeleton>(*data);
  state_ = std::make_unique<AnimationState>(*data);
  // Hands over a time scale that was set before there was a state to take it.
  state_->setTimeScale(timeScale_);
  setContentSize(stage::Size(data->width, data->height));
  return true;
}

bool SkeletonAnimation::setSkin(const std::string& name) { return skeleton_ && skeleton_->setSkin(name); }

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (!state_) return nullptr;
  TrackEntry* entry = state_->setAnimation(track, name, loop);
  // Poses the skeleton at once, so the new animation shows without waiting for the next update.
  if (entry) state_->apply(*skeleton_);
  return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) { return state_ ? state_->getCurrent(track) : nullptr; }

void SkeletonAnimation::clearTracks() {
  // The last pose stays until the next update, which returns the bones to rest but leaves the
  // slots as they are.
  if (state_) state_->clearTracks();
}

void SkeletonAnimation::setTimeScale(float scale) {
  timeScale_ = scale;
  if (state_) state_->setTimeScale(scale);
}

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
  if (!state_) return;
  state_->update(dt);
  state_->apply(*skeleton_);
}

bool SkeletonAnimation::getSlotQuad(int slot, stage::Vertex out[4]) const {
  if (!skeleton_ || slot < 0 || slot >= static_cast<int>(skeleton_->getSlots().size())) return false;
  const Slot& state = skeleton_->getSlots()[slot];
  const RegionAttachment* attachment = state.attachment;
  // An empty slot has no quad; draw skips it and relies on this check before it reads the
  // attachment.
  if (!attachment || !attachment->region) return false;
  const WorldTransform& bone = skeleton_->getBones()[state.data->bone].world;

  const float radians = attachment->rotation * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const float halfWidth = attachment->width * attachment->scaleX / 2;
  const float halfHeight = attachment->height * attachment->scaleY / 2;
  // Left then right at negative y, then left and right at positive y; the texture coordinates and
  // the triangle indices rely on this order.
  const float corners[4][2] = {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, halfHeight},
                               {halfWidth, halfHeight}};
  for (int i = 0; i < 4; ++i) {
    // The corner is turned by the attachment's own rotation and shifted by its position in bone
    // space; the bone's world transform then carries it into the node's space.
    const float localX = attachment->x + corners[i][0] * cosine - corners[i][1] * sine;
    const float localY = attachment->y + corners[i][0] * sine + corners[i][1] * cosine;
    bone.apply(localX, localY, out[i].x, out[i].y);
    out[i].z = 0;
  }
  return true;
}

void SkeletonAnimation::setTextureCoordinates(const RegionAttachment& attachment, stage::Vertex quad[4]) {
  const AtlasRegion& region = *attachment.region;
  // A page whose atlas gives no size has 0 here, and 1 takes its place to avoid dividing by zero.
  const float pageWidth = static_cast<float>(attachment.page->width > 0 ? attachment.page->width : 1);
  const float pageHeight = static_cast<float>(attachment.page->height > 0 ? attachment.page->height : 1);
  // A rotated region is stored turned a quarter clockwise: height x width on the page.
  const float onPageWidth = static_cast<float>(region.rotate ? region.height : region.width);
  const float onPageHeight = static_cast<float>(region.rotate ? region.width : region.height);
  // On a page 256 wide, an upright region at x 64 with width 64 spans u from 0.25 to 0.5.
  const float u0 = region.x / pageWidth, u1 = (region.x + onPageWidth) / pageWidth;
  const float v0 = region.y / pageHeight, v1 = (region.y + onPageHeight) / pageHeight;
  // v grows down the page, so the corners at negative y take the larger v1.
  const float upright[4][2] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
  // After a clockwise quarter turn the picture's bottom left lies at the top left of its
  // rectangle, hence u0, v0 for the first corner.
  const float turned[4][2] = {{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}};
  const auto& corners = region.rotate ? turned : upright;
  for (int i = 0; i < 4; ++i) {
    quad[i].u = corners[i][0];
    quad[i].v = corners[i][1];
  }
}

void SkeletonAnimation::draw(stage::Renderer& renderer, const stage::Mat4&, std::uint32_t) {
  if (!skeleton_) return;
  const stage::Color3B tint = getDisplayedColor();
  const float opacity = getDisplayedOpacity() / 255.0f;
  const AtlasPage* batchPage = nullptr;
  vertices_.clear();
  indices_.clear();
  for (int slot = 0; slot < static_cast<int>(skeleton_->getSlots().size()); ++slot) {
    stage::Vertex quad[4];
    if (!getSlotQuad(slot, quad)) continue;
    const Slot& state = skeleton_->getSlots()[slot];
    // A batch has one texture, so a change of page submits what has been gathered before the new
    // quad is added. Slots on pages A, A, B, A make three batches, which preserves the slot order.
    if (batchPage && state.attachment->page != batchPage) flush(renderer, *batchPage);
    batchPage = state.attachment->page;
    setTextureCoordinates(*state.attachment, quad);
    // Straight alpha, like every other picture the engine draws.
    const stage::Color4B colour{channel(state.color.r * tint.r / 255.0f), channel(state.color.g * tint.g / 255.0f),
                                channel(state.color.b * tint.b / 255.0f), channel(state.color.a * opacity)};
    // Taken before the quad's vertices are added, so it is the index of its first corner.
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    for (auto& vertex : quad) {
      vertex.color = colour;
      vertices_.push_back(vertex);
    }
    // Two triangles share the diagonal between corners 1 and 2; for a quad starting at 4 the
    // indices are 4, 5, 6, 6, 5, 7.
    for (int index : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<std::uint16_t>(first + index));
  }
  // The loop submits only on a page change, so the last batch is still waiting here.
  if (batchPage) flush(renderer, *batchPage);
}

void SkeletonAnimation::flush(stage::Renderer& renderer, const AtlasPage& page) {
  if (indices_.empty()) return;
  stage::TrianglesCommand command;
  command.texture = pageTexture(page);
  command.blend = stage::BlendFunc::alphaNonPremultiplied();
  // The command points into the member vectors, which are emptied below, so these pointers are
  // meant only for the duration of the drawTriangles call.
  command.vertices = vertices_.data();
  command.vertexCount = vertices_.size();
  command.indices = indices_.data();
  command.indexCount = indices_.size();
  renderer.drawTriangles(command);
  vertices_.clear();
  indices_.clear();
}

const stage::Texture2D* SkeletonAnimation::pageTexture(const AtlasPage& page) {
  for (const auto& [known, texture] : pageTextures_) {
    // Pages are recognised by address, so the atlas must keep them in place while this node uses
    // it.
    if (known == &page) return texture.get();
  }
  stage::Texture2D* texture = stage::TextureCache::getInstance()->addImage(page.path);
  // The result is stored even when it is null, so a page whose image did not load is not requested
  // again on later draws.
  pageTextures_.emplace_back(&page, texture);
  return texture;
}

}  // namespace skeleton
