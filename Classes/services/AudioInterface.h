/*
 * Declares what callers may ask of audio without tying them to an engine. ServiceLocator owns the
 * registered implementation and hands it out as a plain pointer, which is null while none is
 * registered.
 */
#pragma once

#include <string>
#include <vector>

#include "Classes/services/BackgroundMusic.h"
#include "Classes/services/SoundEffect.h"

namespace dravlon {

// The audio service: sound effects and the one music track, with their two switches.
class AudioInterface {
public:
    virtual ~AudioInterface() = default;

    virtual bool isSoundEffectEnabled() = 0;
    virtual void setSoundEffectEnabled(bool enabled) = 0;
    virtual void playSoundEffect(SoundEffect effect) = 0;
    virtual void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) = 0;
    virtual void stopAllSoundEffects() = 0;
    virtual bool isBackgroundMusicEnabled() = 0;
    virtual void setBackgroundMusicEnabled(bool enabled) = 0;
    virtual void playBackgroundMusic(BackgroundMusic music) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // The preload calls take file names while playBackgroundMusic takes an enum value, so matching
    // the two is left to the implementation.
    virtual void preloadSoundEffect(const std::string& file) = 0;
    virtual void preloadBackgroundMusic(const std::string& file) = 0;
};

} // namespace dravlon
