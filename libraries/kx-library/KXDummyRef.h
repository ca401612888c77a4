#pragma once

#include "platform/stage/Ref.h"

namespace kx::detail {

/// What a selector resolver returns once it has handed the real handler to `UiWidgetCallback`.
struct DummyRef {
    static void dummyFunction(stage::Ref* sender);
};

} // namespace kx::detail
