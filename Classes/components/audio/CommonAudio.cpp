/*
 * Turns requests for effects and music into calls on one AudioEngine, which the service owns. The
 * two switches live in stored data and are read again at each request, so a change counts from the
 * next call on. For music the service also remembers the last track asked for and whether a
 * request ever got past the switch; the two decide whether switching music on resumes the track or
 * starts it.
 */
#include "Classes/components/audio/CommonAudio.h"

#include <cmath>
#include <cstdlib>

#include <stdexcept>

#include "Classes/components/StoredData.h"
#include "Classes/components/audio/MixerAudioEngine.h"
#include "Classes/components/audio/SoundEffectFiles.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Log.h"
#include "platform/stage/Random.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/components/audio/CommonAudio";
constexpr float kInitialMusicVolume = 0.4f;
constexpr float kPlayingMusicVolume = 0.5f;

// One draw of the shared generator scaled into [low, low + width). Rounding to float alone
// would now and then give the upper end itself (about once in a million draws).
float drawIn(float low, float width) {
    const float high = low + width;
    // With low -0.2 and width 0.4, a unit draw of 0.75 gives 0.1.
    const float value = low + width * static_cast<float>(stage::Random::nextUnit());
    // nextafter gives the closest float below high, so the range stays half open after rounding.
    return value < high ? value : std::nextafter(high, low);
}

// A switch that cannot be read counts as on, its default.
template <typename Switch>
bool readSwitch() {
    try {
        return kx::get<Switch>();
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

CommonAudio::CommonAudio() : CommonAudio(std::make_unique<MixerAudioEngine>()) {}

CommonAudio::CommonAudio(std::unique_ptr<AudioEngine> engine) : engine_(std::move(engine)) {
    // The engine must not be null, as it is used right here. This volume holds until
    // playBackgroundMusic starts a track and sets 0.5.
    engine_->setBackgroundMusicVolume(kInitialMusicVolume);
}

bool CommonAudio::isSoundEffectEnabled() {
    return readSwitch<data::SoundEffectsEnabled>();
}

void CommonAudio::setSoundEffectEnabled(bool enabled) {
    kx::set<data::SoundEffectsEnabled>(enabled);
    // Switching off also silences effects that are still sounding; switching on starts nothing by
    // itself.
    if (!enabled) {
        stopAllSoundEffects();
    }
}

void CommonAudio::playSoundEffect(SoundEffect effect) {
    if (!isSoundEffectEnabled()) {
        return;
    }
    if (effect == SoundEffect::YourTurn) {
        // After the loop flag come pitch, pan and gain: the turn sound keeps pitch 1 and pan 0,
        // and only its gain varies, from 1.2 to just under 1.5.
        engine_->playEffect(soundEffectFile(effect), false, 1.0f, 0.0f, drawIn(1.2f, 0.3f));
        return;
    }
    if (effect == SoundEffect::DealCard) {
        // Separate statements fix the order of the three draws from the shared generator; written
        // as arguments of one call, their order would be unspecified.
        const float pitch = drawIn(0.7f, 0.8f);
        const float pan = drawIn(-0.2f, 0.4f);
        const float gain = drawIn(1.2f, 0.3f);
        engine_->playEffect(soundEffectFile(effect), false, pitch, pan, gain);
        return;
    }
    const std::string file = soundEffectFile(effect);
    if (file.empty()) {
        stage::Log::printf(stage::Log::Warn, "sound effect %d has no file; nothing plays", static_cast<int>(effect));
        return;
    }
    engine_->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void CommonAudio::playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) {
    if (effects.empty()) {
        return;
    }
    // The empty list has to be turned away first, since a remainder by zero is undefined. An
    // effect listed twice is twice as likely to be picked.
    playSoundEffect(effects[arc4random() % effects.size()]);
}

void CommonAudio::stopAllSoundEffects() {
    engine_->stopAllEffects();
}

bool CommonAudio::isBackgroundMusicEnabled() {
    return readSwitch<data::MusicEnabled>();
}

void CommonAudio::setBackgroundMusicEnabled(bool enabled) {
    // Stored before anything else, because playBackgroundMusic below reads the switch back and
    // would return early on the old value.
    kx::set<data::MusicEnabled>(enabled);
    if (!enabled) {
        pauseBackgroundMusic();
    } else if (musicStarted_) {
        resumeBackgroundMusic();
    } else {
        playBackgroundMusic(lastMusic_);
    }
}

void CommonAudio::playBackgroundMusic(BackgroundMusic music) {
    // Remembered before the switch is tested, so a track asked for while music is off is the one
    // that starts when music is switched on.
    lastMusic_ = music;
    if (!isBackgroundMusicEnabled()) {
        return;
    }
    musicStarted_ = true;
    // A running track is left as it is, volume included, even when the request names another one.
    if (engine_->isBackgroundMusicPlaying()) {
        return;
    }
    if (music != BackgroundMusic::Main) {
        // No track of that number: asking the engine for an empty file name would be pointless.
        KX_ASSERTION_LINE(kSource, "playBackgroundMusic");
        return;
    }
    engine_->setBackgroundMusicVolume(kPlayingMusicVolume);
    engine_->playBackgroundMusic("background.mp3", true);
}

void CommonAudio::stopBackgroundMusic() {
    engine_->stopBackgroundMusic();
}

void CommonAudio::pauseBackgroundMusic() {
    engine_->pauseBackgroundMusic();
}

void CommonAudio::resumeBackgroundMusic() {
    engine_->resumeBackgroundMusic();
}

void CommonAudio::pause() {
    pauseBackgroundMusic();
    // Effects are stopped, not paused, so resume brings back the music alone.
    stopAllSoundEffects();
}

void CommonAudio::resume() {
    // Without this test, returning to the app would restart music that the player has switched
    // off.
    if (isBackgroundMusicEnabled()) {
        resumeBackgroundMusic();
    }
}

void CommonAudio::preloadSoundEffect(const std::string& file) {
    engine_->preloadEffect(file);
}

void CommonAudio::preloadBackgroundMusic(const std::string& file) {
    engine_->preloadBackgroundMusic(file);
}

} // namespace dravlon
