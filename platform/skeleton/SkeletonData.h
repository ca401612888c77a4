#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Atlas.h"

namespace skeleton {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

// The rest pose of a bone, relative to its parent.
struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  std::string attachment;  // the attachment shown in the rest pose; empty for none
};

// A picture from the atlas placed in its bone's space.
struct RegionAttachment {
  std::string name;
  const AtlasRegion* region = nullptr;
  const AtlasPage* page = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

// Attachments by slot index and attachment name.
struct Skin {
  std::string name;
  std::map<int, std::map<std::string, RegionAttachment>> attachments;
  const RegionAttachment* find(int slot, const std::string& attachment) const;
};

// Keyframes of one animated value; each frame is a time followed by its values.
// Values between two frames are interpolated linearly, or held with `stepped`.
struct Keyframes {
  enum class Target { BoneTranslate, BoneRotate, BoneScale, SlotColor, SlotAttachment };
  Target target = Target::BoneTranslate;
  int index = 0;  // the bone or slot
  struct Frame {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    std::string attachment;  // SlotAttachment frames
    bool stepped = false;
  };
  std::vector<Frame> frames;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<Keyframes> timelines;
};

// Everything read from one skeleton file, shared by every animation node made from it.
class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  float width = 0, height = 0;

  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const Skin* findSkin(const std::string& name) const;
  const Skin* getDefaultSkin() const { return findSkin("default"); }
  const Animation* findAnimation(const std::string& name) const;
};

}  // namespace skeleton
