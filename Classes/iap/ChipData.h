#pragma once

#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon::chipdata {

// The two stored data that purchases change, by their data ids: the chips of a seat (the user's
// is seat 0) and the ad-free flag.
using Money = kx::DataInfo<19, long long, unsigned>;
using AdFree = kx::DataInfo<28, bool>;

} // namespace dravlon::chipdata
