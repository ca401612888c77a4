#pragma once

#include <string>

namespace dravlon {

// What the audio service asks of the engine's sound player. The game uses the engine's simple
// audio engine (`MixerAudioEngine`); tests give one that records the calls.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual bool isBackgroundMusicPlaying() = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void preloadBackgroundMusic(const std::string& file) = 0;

    virtual void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
};

} // namespace dravlon
