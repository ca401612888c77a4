/*
 * Keeps the current pose of one skeleton. Bones and slots start from the setup values in the
 * shared data and are changed in place, and updateWorldTransform then derives the world transforms
 * from the bones' local values. Until it runs again, a changed bone keeps its old world transform.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace skeleton {

Skeleton::Skeleton(const SkeletonData& data) : data_(data), bones_(data.bones.size()), slots_(data.slots.size()) {
  // Bones and slots match the data index for index. These pointers are set first because the setup
  // pose reads through them.
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data.bones[i];
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data.slots[i];
  setToSetupPose();
  updateWorldTransform();
}

bool Skeleton::setSkin(const std::string& name) {
  const Skin* skin = data_.findSkin(name);
  if (!skin) return false;
  skin_ = skin;
  // Looks the attachments up again in the new skin; it also drops slot colours and attachments set
  // since the last setup pose.
  setSlotsToSetupPose();
  return true;
}

const RegionAttachment* Skeleton::findAttachment(int slot, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    if (const RegionAttachment* found = skin_->find(slot, name)) return found;
  }
  const Skin* fallback = data_.getDefaultSkin();
  return fallback ? fallback->find(slot, name) : nullptr;
}

void Skeleton::setAttachment(int slot, const std::string& name) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  // An empty or unknown name clears the slot, since the lookup then returns null.
  slots_[slot].attachment = findAttachment(slot, name);
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& bone : bones_) {
    bone.x = bone.data->x;
    bone.y = bone.data->y;
    bone.rotation = bone.data->rotation;
    bone.scaleX = bone.data->scaleX;
    bone.scaleY = bone.data->scaleY;
  }
}

void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = slots_[i].data->color;
    slots_[i].attachment = findAttachment(static_cast<int>(i), slots_[i].data->attachment);
  }
}

void Skeleton::updateWorldTransform() {
  for (Bone& bone : bones_) {
    const float radians = bone.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Scale is applied before rotation: at 90 degrees with scaleX 2, a is about 0 and c is 2, so
    // the bone's x axis points along y at double length.
    const WorldTransform local{cosine * bone.scaleX, -sine * bone.scaleY, sine * bone.scaleX, cosine * bone.scaleY,
                               bone.x, bone.y};
    if (bone.data->parent < 0) {
      bone.world = local;
      continue;
    }
    const WorldTransform& parent = bones_[bone.data->parent].world;
    // Parent times local, so the parent also moves the child's origin: under an unrotated parent
    // at x 10 with scale 2, a child at x 5 lands at 20.
    bone.world.a = parent.a * local.a + parent.b * local.c;
    bone.world.b = parent.a * local.b + parent.b * local.d;
    bone.world.c = parent.c * local.a + parent.d * local.c;
    bone.world.d = parent.c * local.b + parent.d * local.d;
    parent.apply(local.worldX, local.worldY, bone.world.worldX, bone.world.worldY);
  }
}

}  // namespace skeleton
