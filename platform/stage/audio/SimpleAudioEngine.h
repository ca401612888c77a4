#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

// The engine's simple audio engine: one background music track and short sound effects,
// played through SDL2_mixer. File names are found on the search paths; a file that is
// missing or unreadable is logged and plays nothing.
class SimpleAudioEngine {
 public:
  static SimpleAudioEngine* getInstance();
  static void end();

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  float getBackgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(float volume);

  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  // Returns the id of the playing effect, 0 when nothing plays.
  unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                          float gain = 1.0f);
  void pauseEffect(unsigned int id);
  void resumeEffect(unsigned int id);
  void stopEffect(unsigned int id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  float getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  bool isAudioOpen() const { return open_; }

 private:
  SimpleAudioEngine();
  ~SimpleAudioEngine();

  Mix_Chunk* loadEffect(const std::string& file);
  Mix_Music* loadMusic(const std::string& file);
  void releasePitchedChunks(bool all);
  int channelOf(unsigned int id) const;

  struct Voice {
    unsigned int id = 0;
    Mix_Chunk* pitched = nullptr;  // owned copy, resampled for its pitch or amplified for its gain
    float gain = 1;
  };

  bool open_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned int nextId_ = 1;
  std::string musicFile_;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Music*> musics_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::vector<Voice> voices_;  // one per mixer channel
};

}  // namespace stage
