#include "platform/stage/AutoreleasePool.h"

#include <algorithm>

#include "platform/stage/Ref.h"

namespace stage {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool pool;
  return pool;
}

// No retain here: the pool takes over the caller's reference, so an object added twice is released
// twice.
void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void AutoreleasePool::clear() {
  std::vector<Ref*> draining;
  // Swapping keeps the loop valid when a destructor autoreleases more objects.
  draining.swap(objects_);
  for (Ref* object : draining) {
    object->release();
  }
}

}  // namespace stage
