#include "platform/stage/Ref.h"

#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Log.h"

namespace stage {

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
  if (referenceCount_ == 0) {
    Log::assertion("platform/stage/Ref", "release", __LINE__);
    return;
  }
  if (--referenceCount_ == 0) {
    delete this;
  }
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace stage
