/*
 * Implements a keyed store that owns one reference per value and gives it up on replacement,
 * removal or destruction. Lookups return the stored pointer without retaining it.
 */
#include "platform/stage/Dictionary.h"

namespace stage {

Dictionary* Dictionary::create() {
  auto* dictionary = new Dictionary();
  dictionary->autorelease();
  return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

void Dictionary::setObject(Ref* object, const std::string& key) {
  if (object == nullptr) {
    removeObjectForKey(key);
    return;
  }
  // Retained before the old value is released, so setting the same object again under its key
  // cannot destroy it.
  object->retain();
  auto [entry, inserted] = objects_.try_emplace(key, object);
  if (!inserted) {
    Ref* previous = entry->second;
    entry->second = object;
    previous->release();
  }
}

Ref* Dictionary::objectForKey(const std::string& key) const {
  const auto entry = objects_.find(key);
  return entry == objects_.end() ? nullptr : entry->second;
}

void Dictionary::removeObjectForKey(const std::string& key) {
  const auto entry = objects_.find(key);
  if (entry == objects_.end()) return;
  Ref* object = entry->second;
  // The entry is erased before the release, so a destructor that reads this map does not find the
  // dying object.
  objects_.erase(entry);
  object->release();
}

void Dictionary::removeAllObjects() {
  std::map<std::string, Ref*> objects;
  objects.swap(objects_);
  for (auto& [key, object] : objects) object->release();
}

std::vector<std::string> Dictionary::allKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, object] : objects_) keys.push_back(key);
  return keys;
}

}  // namespace stage
