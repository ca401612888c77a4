/*
 * Defines a handler with an empty body, so calling it changes nothing.
 */
#include "libraries/kx-library/KXDummyRef.h"

namespace kx::detail {

void DummyRef::dummyFunction(stage::Ref*) {}

} // namespace kx::detail
