#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// A 2D affine transform: x' = a*x + b*y + worldX, y' = c*x + d*y + worldY.
struct WorldTransform {
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  void apply(float x, float y, float& outX, float& outY) const {
    outX = a * x + b * y + worldX;
    outY = c * x + d * y + worldY;
  }
};

struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  WorldTransform world;
};

struct Slot {
  const SlotData* data = nullptr;
  Color color;
  const RegionAttachment* attachment = nullptr;
};

// One posable instance of shared skeleton data, which it does not own.
class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& getData() const { return data_; }
  std::vector<Bone>& getBones() { return bones_; }
  const std::vector<Bone>& getBones() const { return bones_; }
  std::vector<Slot>& getSlots() { return slots_; }
  const std::vector<Slot>& getSlots() const { return slots_; }

  // False when the data has no skin of that name; the skin stays as it was.
  bool setSkin(const std::string& name);
  const Skin* getSkin() const { return skin_; }
  // The attachment of that name for the slot, from the skin, else the default skin.
  const RegionAttachment* findAttachment(int slot, const std::string& name) const;
  void setAttachment(int slot, const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  // Bones are stored parents first, so one pass suffices.
  void updateWorldTransform();

 private:
  const SkeletonData& data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace skeleton
