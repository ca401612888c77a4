#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/Skeleton.h"

namespace skeleton {

struct TrackEntry {
  const Animation* animation = nullptr;
  bool loop = false;
  float time = 0;
};

// Plays animations on numbered tracks; higher tracks are applied over lower ones.
class AnimationState {
 public:
  explicit AnimationState(const SkeletonData& data) : data_(data) {}

  // Null, and the track left as it was, when the data has no such animation.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* getCurrent(int track);
  void clearTrack(int track);
  void clearTracks();

  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  void update(float delta);
  // Poses the skeleton: the rest pose, then every track at its time.
  void apply(Skeleton& skeleton) const;

 private:
  const SkeletonData& data_;
  std::vector<TrackEntry> tracks_;
  float timeScale_ = 1;
};

// Poses the skeleton with the animation at `time` (wrapped when looping).
void applyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop);

}  // namespace skeleton
