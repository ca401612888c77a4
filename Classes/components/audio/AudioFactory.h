#pragma once

#include <memory>

#include "Classes/services/AudioInterface.h"

namespace dravlon {

class AudioFactory {
public:
    static constexpr int CommonAudioType = 1;

    // The common audio service for type 1; nothing for any other type (there is no null audio).
    static std::unique_ptr<AudioInterface> create(int type);
};

} // namespace dravlon
