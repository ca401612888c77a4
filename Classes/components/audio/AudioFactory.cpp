/*
 * Turns a type number into a new audio service owned by the caller, or null.
 */
#include "Classes/components/audio/AudioFactory.h"

#include "Classes/components/audio/CommonAudio.h"

namespace dravlon {

std::unique_ptr<AudioInterface> AudioFactory::create(int type) {
    if (type != CommonAudioType) {
        return nullptr;
    }
    return std::make_unique<CommonAudio>();
}

} // namespace dravlon
