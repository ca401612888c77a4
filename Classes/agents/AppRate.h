#pragma once

#include "Classes/components/DataId.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon {

// The user's answer to the rating prompt; the number is what the save file keeps.
enum class AppRate : int {
    NotAsked = 0,
    Rated = 1,
    RemindLater = 2,
    Declined = 3,
};

namespace data {
using AppRateChoice = kx::DataInfo<DataId::AppRateChoice, AppRate>;
} // namespace data

} // namespace dravlon
