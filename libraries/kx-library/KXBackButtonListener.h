#pragma once

#include "libraries/kx-library/KXBackButtonListenerBase.h"

namespace kx {

/// Mix-in for a node class T (inherited after the node base): `onBackButtonPressed()` runs when the
/// back key is released while the node is running and no node above it took the key.
template <typename T>
class BackButtonListener : public detail::BackButtonListenerBase {
public:
    // T is under construction here (its node bases are built): the cast is sound, though the
    // dynamic type is not T yet, which the vptr check would report.
    __attribute__((no_sanitize("vptr"))) BackButtonListener() { registerListener(static_cast<T*>(this)); }
    ~BackButtonListener() override { unregisterListener(); }
};

} // namespace kx
