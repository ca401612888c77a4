/*
 * Declares the AudioEngine that CommonAudio creates when it is given none; it has no fields, so
 * one object is as good as another.
 */
#pragma once

#include "Classes/components/audio/AudioEngine.h"

namespace dravlon {

// The audio service's player: the engine's simple audio engine over SDL2_mixer.
class MixerAudioEngine : public AudioEngine {
public:
    void setBackgroundMusicVolume(float volume) override;
    bool isBackgroundMusicPlaying() override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void preloadBackgroundMusic(const std::string& file) override;

    // Pitch, pan and gain are all floats, so swapping two of them at a call still compiles; keep
    // this order.
    void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
};

} // namespace dravlon
