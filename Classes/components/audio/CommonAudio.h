#pragma once

#include <memory>

#include "Classes/components/audio/AudioEngine.h"
#include "Classes/services/AudioInterface.h"

namespace dravlon {

// The audio service: sound effects with a random touch to the dealing and turn sounds, one
// looping music track, and the two switches of the settings, kept in the save file.
class CommonAudio : public AudioInterface {
public:
    // Plays through the engine's simple audio engine.
    CommonAudio();
    explicit CommonAudio(std::unique_ptr<AudioEngine> engine);

    bool isSoundEffectEnabled() override;
    void setSoundEffectEnabled(bool enabled) override;
    void playSoundEffect(SoundEffect effect) override;
    void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) override;
    void stopAllSoundEffects() override;
    bool isBackgroundMusicEnabled() override;
    void setBackgroundMusicEnabled(bool enabled) override;
    void playBackgroundMusic(BackgroundMusic music) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void pause() override;
    void resume() override;
    void preloadSoundEffect(const std::string& file) override;
    void preloadBackgroundMusic(const std::string& file) override;

private:
    bool musicStarted_ = false;
    BackgroundMusic lastMusic_ = BackgroundMusic::Main;
    std::unique_ptr<AudioEngine> engine_;
};

} // namespace dravlon
