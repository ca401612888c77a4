#pragma once

namespace stage {

// The two-step creation behind every `create`: an object allocated without throwing (it may be
// null) is initialised; on success it is handed out autoreleased, otherwise it is destroyed and
// the caller gets null. `initialize` is called with the object and answers whether it succeeded;
// a lambda written inside the class may reach its protected set-up.
template <typename T, typename Initialize>
T* initializedOrNull(T* object, Initialize initialize) {
  if (object == nullptr) return nullptr;
  if (!initialize(object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

template <typename T>
T* initializedOrNull(T* object) {
  return initializedOrNull(object, [](T* created) { return created->init(); });
}

}  // namespace stage
