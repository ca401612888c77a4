#pragma once

#include "Classes/common/Language.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon::StoredData {

// The stored settings that the texts and the audio service read and write. The numbers are
// the save file's data ids.
using SoundEffectsEnabled = kx::DataInfo<4, bool>;
using MusicEnabled = kx::DataInfo<10, bool>;
using StoredLanguage = kx::DataInfo<14, Language>;

} // namespace dravlon::StoredData
