#pragma once

#include <memory>

#include "Classes/components/PlayerProfile.h"

namespace dravlon {

// Holds the player profile shown for a seat. Seats and ranking rows override `setProfile`, call
// this one, then update what they show.
class PlayerProtocol {
public:
    PlayerProtocol() = default;
    PlayerProtocol(const PlayerProtocol&) = delete;
    PlayerProtocol& operator=(const PlayerProtocol&) = delete;
    virtual ~PlayerProtocol() = default;

    // Keeps a copy, replacing the one held before.
    virtual void setProfile(const PlayerProfile& profile);
    // Null until the first `setProfile`.
    const PlayerProfile* getProfile() const { return profile_.get(); }

private:
    std::unique_ptr<PlayerProfile> profile_;
};

} // namespace dravlon
