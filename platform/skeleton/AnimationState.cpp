/*
 * Advances the clock of each track and turns keyframes into bone and slot values. update only
 * moves time; apply resets the bones, runs the timelines of the occupied tracks in index order and
 * then rebuilds the world transforms. Timelines overwrite instead of blending, so where two tracks
 * drive the same property the higher one wins.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

namespace skeleton {
namespace {

// Values of the frame pair around `time`, interpolated.
void sample(const Keyframes& keyframes, float time, float out[4], const std::string** attachment) {
  const auto& frames = keyframes.frames;
  size_t next = 0;
  while (next < frames.size() && frames[next].time <= time) ++next;
  // Nothing is interpolated before the first frame, from the last frame onwards, or after a
  // stepped frame; one frame's values are held as they are.
  if (next == 0 || next == frames.size() || frames[next - 1].stepped) {
    const auto& frame = frames[next == 0 ? 0 : next - 1];
    for (int i = 0; i < 4; ++i) out[i] = frame.values[i];
    *attachment = &frame.attachment;
    return;
  }
  const auto& from = frames[next - 1];
  const auto& to = frames[next];
  const float span = to.time - from.time;
  // Frames at 1.0 and 3.0 sampled at 1.5 give t = 0.25, so a value going from 10 to 30 reads 15.
  const float t = span > 0 ? (time - from.time) / span : 1.0f;
  for (int i = 0; i < 4; ++i) out[i] = from.values[i] + (to.values[i] - from.values[i]) * t;
  *attachment = &from.attachment;
}

void applyTimeline(const Keyframes& keyframes, Skeleton& skeleton, float time) {
  float values[4];
  const std::string* attachment = nullptr;
  sample(keyframes, time, values, &attachment);
  using Target = Keyframes::Target;
  switch (keyframes.target) {
    case Target::BoneTranslate: {
      Bone& bone = skeleton.getBones()[keyframes.index];
      // Translation and rotation keys are offsets added to the rest pose, while scale keys
      // multiply it.
      bone.x = bone.data->x + values[0];
      bone.y = bone.data->y + values[1];
      break;
    }
    case Target::BoneRotate: {
      Bone& bone = skeleton.getBones()[keyframes.index];
      bone.rotation = bone.data->rotation + values[0];
      break;
    }
    case Target::BoneScale: {
      Bone& bone = skeleton.getBones()[keyframes.index];
      bone.scaleX = bone.data->scaleX * values[0];
      bone.scaleY = bone.data->scaleY * values[1];
      break;
    }
    case Target::SlotColor:
      skeleton.getSlots()[keyframes.index].color = {values[0], values[1], values[2], values[3]};
      break;
    case Target::SlotAttachment:
      // Names cannot be interpolated, so the attachment is that of the earlier frame until the
      // next one is reached.
      skeleton.setAttachment(keyframes.index, *attachment);
      break;
  }
}

}  // namespace

void applyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop) {
  // With a duration of 2, time 5 wraps to 1. A zero duration is left out because fmod by zero
  // yields NaN.
  if (loop && animation.duration > 0) time = std::fmod(time, animation.duration);
  for (const Keyframes& keyframes : animation.timelines) applyTimeline(keyframes, skeleton, time);
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  const Animation* animation = data_.findAnimation(name);
  if (!animation || track < 0) return nullptr;
  // Growing may reallocate, which invalidates TrackEntry pointers returned earlier. Skipped track
  // numbers become empty entries with a null animation.
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
  tracks_[track] = {animation, loop, 0};
  return &tracks_[track];
}

TrackEntry* AnimationState::getCurrent(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track].animation) return nullptr;
  return &tracks_[track];
}

void AnimationState::clearTrack(int track) {
  if (TrackEntry* entry = getCurrent(track)) *entry = {};
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::update(float delta) {
  for (TrackEntry& entry : tracks_) {
    if (!entry.animation) continue;
    entry.time += delta * timeScale_;
    // A finished one-shot stays on its track at the end time, so its last pose holds until the
    // track is cleared or replaced.
    if (!entry.loop && entry.time > entry.animation->duration) entry.time = entry.animation->duration;
  }
}

void AnimationState::apply(Skeleton& skeleton) const {
  // Only bones are reset here; slot colours and attachments set by a timeline last until something
  // else changes them.
  skeleton.setBonesToSetupPose();
  for (const TrackEntry& entry : tracks_) {
    if (entry.animation) applyAnimation(*entry.animation, skeleton, entry.time, entry.loop);
  }
  skeleton.updateWorldTransform();
}

}  // namespace skeleton
