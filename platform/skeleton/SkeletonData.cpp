/*
 * Turns names into indexes or pointers for the lists of loaded skeleton data, by linear search; a
 * miss gives -1 or null.
 */
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {
namespace {

// Names are not required to be unique: the first match wins and later duplicates can't be reached
// by name.
template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const RegionAttachment* Skin::find(int slot, const std::string& attachment) const {
  const auto bySlot = attachments.find(slot);
  if (bySlot == attachments.end()) return nullptr;
  const auto found = bySlot->second.find(attachment);
  return found == bySlot->second.end() ? nullptr : &found->second;
}

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

// The pointer refers into the vector, so adding or removing skins can invalidate it.
const Skin* SkeletonData::findSkin(const std::string& name) const {
  const int index = indexByName(skins, name);
  return index < 0 ? nullptr : &skins[index];
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
  const int index = indexByName(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

}  // namespace skeleton
