/*
 * Replaces the audio output with a list owned by the caller, to which single sound effects are
 * appended while the other requests have no effect.
 */
#pragma once

#include <string>
#include <vector>

#include "Classes/services/AudioInterface.h"

namespace dravlon {

// Stands in for the audio service and keeps the sound effects played, in order.
class RecordingAudio : public AudioInterface {
public:
    // Only a reference is kept, so the list must outlive this object; the caller may clear it
    // between steps.
    explicit RecordingAudio(std::vector<SoundEffect>& played) : played_(played) {}

    bool isSoundEffectEnabled() override { return true; }
    void setSoundEffectEnabled(bool) override {}
    void playSoundEffect(SoundEffect effect) override { played_.push_back(effect); }
    // Effects chosen from a list leave no entry, so a test cannot see them through the played
    // list.
    void playRandomSoundEffectInList(const std::vector<SoundEffect>&) override {}
    void stopAllSoundEffects() override {}
    bool isBackgroundMusicEnabled() override { return false; }
    void setBackgroundMusicEnabled(bool) override {}
    void playBackgroundMusic(BackgroundMusic) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void pause() override {}
    void resume() override {}
    void preloadSoundEffect(const std::string&) override {}
    void preloadBackgroundMusic(const std::string&) override {}

private:
    std::vector<SoundEffect>& played_;
};

} // namespace dravlon
