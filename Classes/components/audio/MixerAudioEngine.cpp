/*
 * Passes each call on to the stage SimpleAudioEngine and keeps no state of its own, so volume,
 * current track and running effects all belong to that shared player, whichever MixerAudioEngine
 * object is used.
 */
#include "Classes/components/audio/MixerAudioEngine.h"

#include "platform/stage/audio/SimpleAudioEngine.h"

namespace dravlon {

namespace {
// Looked up at each call instead of being stored, so creating a MixerAudioEngine does not touch
// the player yet.
stage::SimpleAudioEngine* engine() {
    return stage::SimpleAudioEngine::getInstance();
}
} // namespace

void MixerAudioEngine::setBackgroundMusicVolume(float volume) {
    engine()->setBackgroundMusicVolume(volume);
}

bool MixerAudioEngine::isBackgroundMusicPlaying() {
    return engine()->isBackgroundMusicPlaying();
}

void MixerAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    engine()->playBackgroundMusic(file, loop);
}

void MixerAudioEngine::stopBackgroundMusic() {
    // The interface gives callers no choice here: each stop passes the same false.
    engine()->stopBackgroundMusic(false);
}

void MixerAudioEngine::pauseBackgroundMusic() {
    engine()->pauseBackgroundMusic();
}

void MixerAudioEngine::resumeBackgroundMusic() {
    engine()->resumeBackgroundMusic();
}

void MixerAudioEngine::preloadBackgroundMusic(const std::string& file) {
    engine()->preloadBackgroundMusic(file);
}

void MixerAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    engine()->playEffect(file, loop, pitch, pan, gain);
}

void MixerAudioEngine::stopAllEffects() {
    engine()->stopAllEffects();
}

void MixerAudioEngine::preloadEffect(const std::string& file) {
    engine()->preloadEffect(file);
}

} // namespace dravlon
