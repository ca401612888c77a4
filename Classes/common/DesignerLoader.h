#pragma once

#include "libraries/kx-library/KXGenericLoader.h"

namespace dravlon {

// The designer loader of one of the app's node classes: a generic loader over the loader of the
// node that the class is built on (its `BaseLoader`), which creates each node through the class's
// `create` with the given construction arguments.
template <typename T>
struct DesignerLoader {
    using Loader = kx::GenericLoader<T, typename T::BaseLoader>;

    template <typename... Arguments>
    static Loader* loader(Arguments... arguments) {
        return Loader::loader(arguments...);
    }
};

} // namespace dravlon
