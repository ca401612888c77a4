#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/gl/Texture2D.h"

namespace skeleton {

// A node that plays a skeleton. Made on shared data that it does not own, or
// made empty and given its data later (as a designer file does).
class SkeletonAnimation : public stage::Node {
 public:
  static SkeletonAnimation* createWithData(const SkeletonData* data);
  static SkeletonAnimation* create();

  // Gives an empty node its data; false when the node has data already or none is given.
  bool initWithData(const SkeletonData* data);
  bool hasData() const { return skeleton_ != nullptr; }

  bool setSkin(const std::string& name);
  // Null when the node has no data or the data has no such animation.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* getCurrent(int track);
  void clearTracks();
  void setTimeScale(float scale);
  float getTimeScale() const { return timeScale_; }

  Skeleton* getSkeleton() { return skeleton_.get(); }
  AnimationState* getState() { return state_.get(); }

  void onEnter() override;
  void update(float dt) override;
  void draw(stage::Renderer& renderer, const stage::Mat4& transform, std::uint32_t flags) override;

  // The corners of a slot's picture in node space, in quad order
  // (bottom left, bottom right, top left, top right); false when it shows nothing.
  bool getSlotQuad(int slot, stage::Vertex out[4]) const;

 private:
  SkeletonAnimation() = default;
  static void setTextureCoordinates(const RegionAttachment& attachment, stage::Vertex quad[4]);
  void flush(stage::Renderer& renderer, const AtlasPage& page);
  const stage::Texture2D* pageTexture(const AtlasPage& page);

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  float timeScale_ = 1;
  // The pictures of the atlas pages, loaded on first draw; null where a page's file is missing.
  std::vector<std::pair<const AtlasPage*, stage::RefPtr<stage::Texture2D>>> pageTextures_;
  std::vector<stage::Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace skeleton
