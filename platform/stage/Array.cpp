/*
 * Implements a list that owns one reference per entry: adding retains, and removal or destruction
 * releases.
 */
#include "platform/stage/Array.h"

#include <algorithm>

namespace stage {

Array* Array::create() {
  auto* array = new Array();
  array->autorelease();
  return array;
}

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
  if (object == nullptr) return;
  object->retain();
  objects_.push_back(object);
}

Ref* Array::getObjectAtIndex(std::size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }

bool Array::containsObject(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void Array::removeObjectAtIndex(std::size_t index) {
  if (index >= objects_.size()) return;
  Ref* object = objects_[index];
  // The entry goes before the release, since the release may destroy the object and its destructor
  // could look at this list.
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
  object->release();
}

void Array::removeAllObjects() {
  std::vector<Ref*> objects;
  // Emptied first, so code run by the releases sees an empty list and cannot disturb the loop.
  objects.swap(objects_);
  for (Ref* object : objects) object->release();
}

}  // namespace stage
