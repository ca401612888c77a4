#pragma once

#include <string>

#include "Classes/common/Language.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon::stored {

// The stored data that the helpers and agents read and write, by their number in the save file.
enum class AppRateChoice { NotAsked = 0, Rated = 1, RemindLater = 2, Declined = 3 };

using LanguageData = kx::DataInfo<14, Language>;
using LastVersionCode = kx::DataInfo<17, std::string>;
using LaunchesSinceUpdate = kx::DataInfo<22, unsigned>;
using AppRateReferenceTime = kx::DataInfo<23, long long>;
using AppRateChoiceData = kx::DataInfo<24, AppRateChoice>;
using GameServicesAutoSignIn = kx::DataInfo<27, bool>;
using DailyRewardFirstClaim = kx::DataInfo<38, bool>;
using DailyRewardLastClaim = kx::DataInfo<40, long long>;

}  // namespace dravlon::stored
