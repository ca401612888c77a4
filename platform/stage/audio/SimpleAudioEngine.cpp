/*
 * Plays one background music and up to 32 overlapping effects through SDL_mixer, as a single
 * shared engine. Sounds are loaded on first use and cached by the name they were asked for, until
 * they are released or the engine ends. An effect takes a mixer channel, and the voice at the same
 * index keeps its id, gain and any resampled copy it owns; later calls find the channel through
 * the id. If the audio device or mixer doesn't open, loads return null and nothing plays.
 */
#include "platform/stage/audio/SimpleAudioEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"

namespace stage {
namespace {

SimpleAudioEngine* instance = nullptr;
constexpr int Channels = 32;

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

std::string resolve(const std::string& file) { return FileUtils::getInstance()->fullPathForFilename(file); }

// A copy of the chunk played faster (pitch above 1) or slower, by linear interpolation of
// the 16-bit frames, and louder by `amplification` (the mixer's volume stops at full).
Mix_Chunk* resample(const Mix_Chunk* source, float pitch, float amplification, int channels) {
  const auto* samples = reinterpret_cast<const int16_t*>(source->abuf);
  // A frame is one sample per channel: 4000 bytes of stereo are 1000 frames, which pitch 2 turns
  // into 500.
  const size_t frames = source->alen / (sizeof(int16_t) * size_t(channels));
  const size_t outFrames = size_t(double(frames) / pitch);
  if (frames < 2 || outFrames == 0) return nullptr;
  auto* buffer = static_cast<int16_t*>(SDL_malloc(outFrames * size_t(channels) * sizeof(int16_t)));
  if (buffer == nullptr) return nullptr;
  for (size_t frame = 0; frame < outFrames; ++frame) {
    double position = double(frame) * pitch;
    // Holding left at the second-last frame keeps left + 1 inside the source. With 4 frames at
    // pitch 0.5, output frame 7 has position 3.5, so left is 2 and the fraction, capped at 1,
    // gives the last sample.
    size_t left = std::min(size_t(position), frames - 2);
    double fraction = std::min(1.0, position - double(left));
    for (int channel = 0; channel < channels; ++channel) {
      double a = samples[left * size_t(channels) + size_t(channel)];
      double b = samples[(left + 1) * size_t(channels) + size_t(channel)];
      const double value = (a + (b - a) * fraction) * amplification;
      // Clamped, as an amplified sample can leave the 16-bit range: 20000 times 2 becomes 32767.
      buffer[frame * size_t(channels) + size_t(channel)] = int16_t(std::clamp(value, -32768.0, 32767.0));
    }
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer), Uint32(outFrames * size_t(channels) * 2));
  if (chunk == nullptr) {
    SDL_free(buffer);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
  return chunk;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
  if (instance == nullptr) instance = new SimpleAudioEngine();
  return instance;
}

void SimpleAudioEngine::end() {
  delete instance;
  instance = nullptr;
}

SimpleAudioEngine::SimpleAudioEngine() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::printf(Log::Error, "SimpleAudioEngine: no audio device: %s", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::printf(Log::Error, "SimpleAudioEngine: the mixer does not open: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Stays false after the failures above, which leave no audio subsystem running, so the
  // destructor has nothing to undo.
  open_ = true;
  Mix_AllocateChannels(Channels);
  voices_.resize(Channels);
}

SimpleAudioEngine::~SimpleAudioEngine() {
  if (!open_) return;
  // Playback stops first, since the chunks and music freed below may still be in use; the mixer
  // closes after they are freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  releasePitchedChunks(true);
  for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
  for (auto& [file, music] : musics_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SimpleAudioEngine::loadMusic(const std::string& file) {
  if (!open_) return nullptr;
  auto found = musics_.find(file);
  if (found != musics_.end()) return found->second;
  std::string path = resolve(file);
  Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (music == nullptr) {
    Log::printf(Log::Error, "SimpleAudioEngine: no music file %s", file.c_str());
    return nullptr;
  }
  musics_.emplace(file, music);
  return music;
}

Mix_Chunk* SimpleAudioEngine::loadEffect(const std::string& file) {
  if (!open_) return nullptr;
  auto found = effects_.find(file);
  if (found != effects_.end()) return found->second;
  std::string path = resolve(file);
  Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    Log::printf(Log::Error, "SimpleAudioEngine: no sound file %s", file.c_str());
    return nullptr;
  }
  effects_.emplace(file, chunk);
  return chunk;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) { loadMusic(file); }

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  Mix_Music* music = loadMusic(file);
  if (music == nullptr) return;
  Mix_HaltMusic();
  music_ = music;
  musicFile_ = file;
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  // Here -1 loops forever and 1 plays the music once; for effects the count is of repeats, so once
  // is 0.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0)
    Log::printf(Log::Error, "SimpleAudioEngine: music %s does not play: %s", file.c_str(), Mix_GetError());
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
  if (!open_) return;
  Mix_HaltMusic();
  if (releaseData && music_ != nullptr) {
    // Taken out of the cache as it is freed, so that neither a later play nor the destructor uses
    // the dead pointer.
    musics_.erase(musicFile_);
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_.clear();
  }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  if (open_) Mix_PauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  if (open_) Mix_ResumeMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
  if (open_ && music_ != nullptr) Mix_RewindMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
  // Paused music still counts as playing for the mixer, hence the second test.
  return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SimpleAudioEngine::preloadEffect(const std::string& file) { loadEffect(file); }

void SimpleAudioEngine::unloadEffect(const std::string& file) {
  auto found = effects_.find(file);
  if (found == effects_.end()) return;
  // Channels playing the cached chunk stop before its memory goes. Resampled copies have their own
  // buffer and play on.
  for (int channel = 0; channel < Channels; ++channel)
    if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
  Mix_FreeChunk(found->second);
  effects_.erase(found);
}

void SimpleAudioEngine::releasePitchedChunks(bool all) {
  for (int channel = 0; channel < int(voices_.size()); ++channel) {
    Voice& voice = voices_[size_t(channel)];
    // A paused channel still counts as playing, so its copy is kept.
    if (voice.pitched != nullptr && (all || Mix_Playing(channel) == 0)) {
      if (all) Mix_HaltChannel(channel);
      Mix_FreeChunk(voice.pitched);
      voice.pitched = nullptr;
    }
  }
}

unsigned int SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  Mix_Chunk* chunk = loadEffect(file);
  if (chunk == nullptr) return 0;
  releasePitchedChunks(false);
  Mix_Chunk* pitched = nullptr;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer can't go above full volume, so the excess is baked into the samples: gain 2 at
  // effects volume 0.8 is a loudness of 1.6, amplified by 1.6 with the mixer at 128. A loudness of
  // 0.5 isn't amplified and sets the mixer to 64.
  const float loudness = std::max(0.0f, gain * effectsVolume_);
  const float amplification = std::max(1.0f, loudness);
  const bool reshaped = (std::fabs(pitch - 1.0f) > 1e-3f && pitch > 0) || amplification > 1.0f;
  // The resampler reads 16-bit samples, so with another output format the plain chunk plays, as it
  // does after a failed resample.
  if (reshaped && Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS)
    pitched = resample(chunk, pitch > 0 ? pitch : 1.0f, amplification, channels);
  int channel = Mix_PlayChannel(-1, pitched != nullptr ? pitched : chunk, loop ? -1 : 0);
  // Happens when all channels are busy; no voice owns the copy yet, so it is freed here.
  if (channel < 0) {
    if (pitched != nullptr) Mix_FreeChunk(pitched);
    return 0;
  }
  const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
  // Panning turns down the far side and leaves the near one full: pan 0.5 gives left 128 and right
  // 255.
  Mix_SetPanning(channel, Uint8(std::lround(255 * std::min(1.0f, 1.0f - clampedPan))),
                 Uint8(std::lround(255 * std::min(1.0f, 1.0f + clampedPan))));
  Mix_Volume(channel, mixerVolume(loudness));
  Voice& voice = voices_[size_t(channel)];
  // The channel may have finished its earlier pitched copy after the release above looked at it.
  if (voice.pitched != nullptr) Mix_FreeChunk(voice.pitched);
  voice.id = nextId_++;
  voice.pitched = pitched;
  voice.gain = gain;
  return voice.id;
}

// A voice keeps its id after its effect ends, until the channel is reused; from then on the old id
// gives -1. Zero, which a failed play returns, never matches.
int SimpleAudioEngine::channelOf(unsigned int id) const {
  for (int channel = 0; channel < int(voices_.size()); ++channel)
    if (voices_[size_t(channel)].id == id && id != 0) return channel;
  return -1;
}

void SimpleAudioEngine::pauseEffect(unsigned int id) {
  if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SimpleAudioEngine::resumeEffect(unsigned int id) {
  if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SimpleAudioEngine::stopEffect(unsigned int id) {
  if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SimpleAudioEngine::pauseAllEffects() {
  if (open_) Mix_Pause(-1);
}

void SimpleAudioEngine::resumeAllEffects() {
  if (open_) Mix_Resume(-1);
}

void SimpleAudioEngine::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // The stored gains let running effects follow the new volume: gain 0.5 at volume 0.5 sets the
  // channel to 32.
  for (int channel = 0; channel < int(voices_.size()); ++channel)
    Mix_Volume(channel, mixerVolume(voices_[size_t(channel)].gain * effectsVolume_));
}

}  // namespace stage
