/*
 * Plays generated tones through SimpleAudioEngine and checks the ids, states, volumes and log
 * lines that result. The fixture writes two WAV files to a temporary folder, puts that folder on
 * the search paths and fetches the engine, so tests can name files without a path. Without an
 * audio driver the tests are skipped. Sound itself isn't checked, only what the engine reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/stage/FileUtils.h"
#include "platform/stage/audio/SimpleAudioEngine.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// A mono 16-bit WAV of a 440 Hz tone.
void writeTone(const std::filesystem::path& path, float seconds) {
  // For 0.2 s this gives 4410 samples, hence 8820 data bytes and a RIFF size of 36 + 8820 = 8856.
  const std::uint32_t rate = 22050, samples = std::uint32_t(float(rate) * seconds);
  std::ofstream out(path, std::ios::binary);
  // Writes the lowest bytes first on a little-endian machine, which is the byte order WAV
  // requires.
  auto word = [&](std::uint32_t value, int bytes) { out.write(reinterpret_cast<const char*>(&value), bytes); };
  out.write("RIFF", 4), word(36 + samples * 2, 4), out.write("WAVEfmt ", 8);
  // The format chunk in order: its length, PCM, one channel, sample rate, bytes per second, bytes
  // per sample frame and bits per sample.
  word(16, 4), word(1, 2), word(1, 2), word(rate, 4), word(rate * 2, 4), word(2, 2), word(16, 2);
  out.write("data", 4), word(samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i)
    word(std::uint32_t(std::uint16_t(std::int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate)))), 2);
}

class SimpleAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("stage-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    writeTone(folder_ / "click.wav", 0.2f);
    writeTone(folder_ / "music.wav", 2.0f);
    FileUtils::getInstance()->addSearchPath(folder_.string() + "/");
    audio_ = SimpleAudioEngine::getInstance();
    // Skipping here keeps the test body from running, but TearDown still runs and removes the
    // folder.
    if (!audio_->isAudioOpen()) GTEST_SKIP() << "no audio driver";
  }
  void TearDown() override {
    // The engine is ended before the files it may have played are deleted.
    SimpleAudioEngine::end();
    std::filesystem::remove_all(folder_);
  }

  StageTestKit kit_;
  std::filesystem::path folder_;
  SimpleAudioEngine* audio_ = nullptr;
};

TEST_F(SimpleAudioEngineTest, EffectsPlayWithPitchPanAndGainAndStop) {
  audio_->preloadEffect("click.wav");
  unsigned plain = audio_->playEffect("click.wav");
  unsigned varied = audio_->playEffect("click.wav", false, 1.4f, -0.2f, 1.3f);
  // A looping effect doesn't end by itself, so stopAllEffects below has something left to stop.
  unsigned low = audio_->playEffect("click.wav", true, 0.7f, 0.2f, 0.5f);
  EXPECT_NE(plain, 0u);
  EXPECT_NE(varied, 0u);
  EXPECT_NE(low, 0u);
  EXPECT_NE(plain, varied);
  audio_->setEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.5f);
  audio_->stopEffect(varied);
  audio_->stopAllEffects();
  // The engine's name in the log would point to a complaint from one of the calls above.
  EXPECT_FALSE(kit_.logContains("SimpleAudioEngine"));
}

TEST_F(SimpleAudioEngineTest, MusicPlaysLoopingPausesResumesAndStops) {
  audio_->preloadBackgroundMusic("music.wav");
  // Set before playback starts; the last check expects it to have survived play, pause, resume and
  // stop.
  audio_->setBackgroundMusicVolume(0.4f);
  audio_->playBackgroundMusic("music.wav", true);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->pauseBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->resumeBackgroundMusic();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->stopBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.4f);
}

TEST_F(SimpleAudioEngineTest, AMissingFileIsLoggedAndPlaysNothing) {
  // Zero is the id for an effect that did not start, which is why the playing test compares its
  // ids with 0.
  EXPECT_EQ(audio_->playEffect("absent.mp3"), 0u);
  audio_->playBackgroundMusic("absent-music.mp3", true);
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_TRUE(kit_.logContains("absent.mp3"));
  EXPECT_TRUE(kit_.logContains("absent-music.mp3"));
}

}  // namespace
}  // namespace stage
