/*
 * Stores a private copy of the profile given to it.
 */
#include "Classes/adapter/PlayerProtocol.h"

namespace dravlon {

void PlayerProtocol::setProfile(const PlayerProfile& profile) { profile_ = std::make_unique<PlayerProfile>(profile); }

} // namespace dravlon
