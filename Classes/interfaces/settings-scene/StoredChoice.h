#pragma once

#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon {

// A stored choice among `count` pictures or levels counted from `first`, as a screen may use it:
// a value outside them (a save file from elsewhere, a hand-edited one) reads as `fallback`, so
// that it never picks past the end of a table.
template <typename Info>
unsigned storedChoice(unsigned first, unsigned count, unsigned fallback) {
    const unsigned value = kx::get<Info>();
    return value >= first && value - first < count ? value : fallback;
}

} // namespace dravlon
