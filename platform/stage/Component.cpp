/*
 * Creates components in two steps, construction and then init.
 */
#include "platform/stage/Component.h"

namespace stage {

Component::~Component() = default;

Component* Component::create() {
  auto* component = new Component();
  if (component->init()) {
    component->autorelease();
    return component;
  }
  // Not yet autoreleased, so it is deleted directly.
  delete component;
  return nullptr;
}

bool Component::init() { return true; }

}  // namespace stage
