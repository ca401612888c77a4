/*
 * Keeps the starting value of animated properties by name: setting a name again replaces the held
 * reference, and a name never set reads as null.
 */
#include "platform/designer/AnimationManager.h"

namespace designer {

AnimationManager* AnimationManager::create() {
  auto* made = new AnimationManager();
  made->autorelease();
  return made;
}

void AnimationManager::setBaseValue(stage::Ref* value, const std::string& propertyName) {
  baseValues_[propertyName] = value;
}

stage::Ref* AnimationManager::getBaseValue(const std::string& propertyName) const {
  const auto found = baseValues_.find(propertyName);
  return found == baseValues_.end() ? nullptr : found->second.get();
}

}  // namespace designer
