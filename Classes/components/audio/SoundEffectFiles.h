#pragma once

#include <string>

#include "Classes/services/SoundEffect.h"

namespace dravlon {

// The file of a sound effect; the empty text for an effect that has none (`Silent`, or a
// number outside the list).
std::string soundEffectFile(SoundEffect effect);

} // namespace dravlon
