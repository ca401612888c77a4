#pragma once

#include "libraries/kx-library/KXGenericLoader.h"

namespace dravlon {

// The designer loader of one of the app's node classes: a generic loader over the support
// library's loader of the widget that the class is built on (its `BaseLoader`), which creates
// each node through the class's `create`.
template <typename T>
struct DesignerLoader {
    using Loader = kx::GenericLoader<T, typename T::BaseLoader>;

    static Loader* loader() { return Loader::loader(); }
};

} // namespace dravlon
