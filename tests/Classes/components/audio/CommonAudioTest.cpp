#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/components/audio/AudioFactory.h"
#include "Classes/components/audio/CommonAudio.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Random.h"
#include "platform/stage/audio/SimpleAudioEngine.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"

namespace dravlon {
namespace {

constexpr unsigned kEffectsId = 4;
constexpr unsigned kMusicId = 10;

struct Played {
    std::string file;
    bool loop;
    float pitch;
    float pan;
    float gain;
};

// A sound player that records what it is asked to do.
class RecordingEngine : public AudioEngine {
public:
    struct Log {
        std::vector<std::string> calls;
        std::vector<Played> effects;
        float musicVolume = 1;
        bool musicPlaying = false;
    };

    explicit RecordingEngine(Log& log) : log_(log) {}

    void setBackgroundMusicVolume(float volume) override { log_.musicVolume = volume; }
    bool isBackgroundMusicPlaying() override { return log_.musicPlaying; }
    void playBackgroundMusic(const std::string& file, bool loop) override {
        log_.calls.push_back("play " + file + (loop ? " loop" : ""));
        log_.musicPlaying = true;
    }
    void stopBackgroundMusic() override {
        log_.calls.push_back("stop");
        log_.musicPlaying = false;
    }
    void pauseBackgroundMusic() override {
        log_.calls.push_back("pause");
        log_.musicPlaying = false;
    }
    void resumeBackgroundMusic() override {
        log_.calls.push_back("resume");
        log_.musicPlaying = true;
    }
    void preloadBackgroundMusic(const std::string& file) override { log_.calls.push_back("preload " + file); }
    void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        log_.effects.push_back({file, loop, pitch, pan, gain});
    }
    void stopAllEffects() override { log_.calls.push_back("stop effects"); }
    void preloadEffect(const std::string& file) override { log_.calls.push_back("preload effect " + file); }

private:
    Log& log_;
};

class CommonAudioTest : public ::testing::Test {
protected:
    CommonAudio& audio() { return *audio_; }

    stage::StageTestKit kit_;
    MemoryStore store_{{{{kEffectsId, ""}, "1"}, {{kMusicId, ""}, "1"}}};
    RecordingEngine::Log log_;
    std::unique_ptr<CommonAudio> audio_ = std::make_unique<CommonAudio>(std::make_unique<RecordingEngine>(log_));
};

TEST_F(CommonAudioTest, ConstructionSetsTheMusicVolume) {
    EXPECT_FLOAT_EQ(log_.musicVolume, 0.4f);
}

TEST_F(CommonAudioTest, EffectsPlayTheirFilesFlat) {
    const std::vector<std::pair<SoundEffect, std::string>> table = {
        {SoundEffect::ButtonClick, "button_click.mp3"},    {SoundEffect::Win, "win.mp3"},
        {SoundEffect::Lose, "thua.mp3"},                   {SoundEffect::Pass, "bo_qua.mp3"},
        {SoundEffect::TauntDie, "chet_may_ne_con.mp3"},    {SoundEffect::TauntGiveUp, "chiu_thua_di.mp3"},
        {SoundEffect::PairOfTwos, "doi_heo_ne.mp3"},       {SoundEffect::SingleTwo, "heo_ne.mp3"},
        {SoundEffect::FourOfAKind, "tu_quy_ne.mp3"},       {SoundEffect::TauntTough, "ho_bao_ha_may.mp3"},
        {SoundEffect::TauntIsItYou, "may_ha_buoi.mp3"},    {SoundEffect::TooSlow, "lau_ba_co_luon.mp3"},
        {SoundEffect::HurryUp, "le_di.mp3"},               {SoundEffect::TauntTryMe, "ngon_do_di.mp3"},
        {SoundEffect::CardsDown, "downcards.mp3"},         {SoundEffect::CardsDownHard, "downcardshard.mp3"},
        {SoundEffect::CardsDownSoft, "downcardssoft.mp3"}, {SoundEffect::Stop, "dung_lai.mp3"},
        {SoundEffect::CardPlaced1, "rut_bai_0.mp3"},       {SoundEffect::CardPlaced2, "rut_bai_1.mp3"},
    };
    for (const auto& [effect, file] : table) {
        log_.effects.clear();
        audio().playSoundEffect(effect);
        ASSERT_EQ(log_.effects.size(), 1u) << file;
        const Played& played = log_.effects[0];
        EXPECT_EQ(played.file, file);
        EXPECT_FALSE(played.loop);
        EXPECT_EQ(played.pitch, 1.0f);
        EXPECT_EQ(played.pan, 0.0f);
        EXPECT_EQ(played.gain, 1.0f);
    }
}

TEST_F(CommonAudioTest, DealingAndTurnSoundsDrawFromTheSharedGeneratorInOrder) {
    stage::Random::seed(99);
    std::mt19937 expected(99);
    const auto unit = [&] { return static_cast<float>(static_cast<double>(expected()) * (1.0 / 4294967296.0)); };
    for (int i = 0; i < 200; ++i) {
        audio().playSoundEffect(SoundEffect::DealCard);
        const float pitch = 0.7f + 0.8f * unit();
        const float pan = -0.2f + 0.4f * unit();
        const float gain = 1.2f + 0.3f * unit();
        const Played& played = log_.effects.back();
        EXPECT_EQ(played.file, "chia_bai.mp3");
        EXPECT_FLOAT_EQ(played.pitch, pitch);
        EXPECT_FLOAT_EQ(played.pan, pan);
        EXPECT_FLOAT_EQ(played.gain, gain);
        EXPECT_GE(played.pitch, 0.7f);
        EXPECT_LT(played.pitch, 1.5f);
        EXPECT_GE(played.pan, -0.2f);
        EXPECT_LT(played.pan, 0.2f);
        EXPECT_GE(played.gain, 1.2f);
        EXPECT_LT(played.gain, 1.5f);
    }
    audio().playSoundEffect(SoundEffect::YourTurn);
    EXPECT_EQ(log_.effects.back().file, "toi_luot.mp3");
    EXPECT_EQ(log_.effects.back().pitch, 1.0f);
    EXPECT_EQ(log_.effects.back().pan, 0.0f);
    EXPECT_FLOAT_EQ(log_.effects.back().gain, 1.2f + 0.3f * unit());
}

// Outputs so close to 2^32 that rounding to float alone would reach the upper end.
TEST_F(CommonAudioTest, DrawsNearTheTopStayBelowTheUpperEnds) {
    struct Case {
        std::uint32_t seed;
        unsigned long long skipped;  // outputs before the effect's first draw
        SoundEffect effect;
        float Played::*top;  // what the top output goes to
    };
    const Case cases[] = {
        {5489, 5754193, SoundEffect::DealCard, &Played::pitch},
        {1, 1404262 - 2, SoundEffect::DealCard, &Played::gain},
        {1, 1404262, SoundEffect::YourTurn, &Played::gain},
    };
    for (const Case& c : cases) {
        stage::Random::seed(c.seed);
        stage::Random::engine().discard(c.skipped);
        audio().playSoundEffect(c.effect);
        const Played& played = log_.effects.back();
        EXPECT_LT(played.pitch, 1.5f) << c.skipped;
        EXPECT_LT(played.pan, 0.2f) << c.skipped;
        EXPECT_LT(played.gain, 1.5f) << c.skipped;
        EXPECT_GT(played.*c.top, 1.4999f) << c.skipped;
    }
}

TEST_F(CommonAudioTest, EffectsOffPlayNothingAndDrawNothing) {
    audio().setSoundEffectEnabled(false);
    EXPECT_EQ(store_.stored(kEffectsId), "0");
    EXPECT_EQ(log_.calls.back(), "stop effects");
    stage::Random::seed(5);
    for (int effect = 0; effect <= 22; ++effect) {
        audio().playSoundEffect(static_cast<SoundEffect>(effect));
    }
    audio().playRandomSoundEffectInList({SoundEffect::Win, SoundEffect::Lose});
    EXPECT_TRUE(log_.effects.empty());
    std::mt19937 untouched(5);
    EXPECT_EQ(stage::Random::next(), untouched());
}

TEST_F(CommonAudioTest, EffectsWithoutAFilePlayNothingAndAreLogged) {
    for (int effect : {6, 23, -1}) {
        kit_.clearLog();
        audio().playSoundEffect(static_cast<SoundEffect>(effect));
        EXPECT_TRUE(kit_.logContains("has no file")) << effect;
    }
    EXPECT_TRUE(log_.effects.empty());
}

TEST_F(CommonAudioTest, RandomEffectFromAList) {
    audio().playRandomSoundEffectInList({});
    EXPECT_TRUE(log_.effects.empty());
    for (int i = 0; i < 5; ++i) {
        audio().playRandomSoundEffectInList({SoundEffect::Pass});
    }
    ASSERT_EQ(log_.effects.size(), 5u);
    for (const Played& played : log_.effects) {
        EXPECT_EQ(played.file, "bo_qua.mp3");
    }
}

TEST_F(CommonAudioTest, MusicStartsOnceAndKeepsPlaying) {
    audio().playBackgroundMusic(BackgroundMusic::Main);
    audio().playBackgroundMusic(BackgroundMusic::Main);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"play background.mp3 loop"}));
    EXPECT_FLOAT_EQ(log_.musicVolume, 0.5f);
}

TEST_F(CommonAudioTest, MusicSwitchStartsThenPausesAndResumes) {
    store_.put(kMusicId, "0");
    audio().playBackgroundMusic(BackgroundMusic::Main);
    EXPECT_TRUE(log_.calls.empty());

    audio().setBackgroundMusicEnabled(true);
    audio().setBackgroundMusicEnabled(false);
    audio().setBackgroundMusicEnabled(true);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"play background.mp3 loop", "pause", "resume"}));
    EXPECT_EQ(store_.stored(kMusicId), "1");
}

TEST_F(CommonAudioTest, TurningMusicOnBeforeAnyRequestStartsTheTrack) {
    audio().setBackgroundMusicEnabled(true);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"play background.mp3 loop"}));
}

TEST_F(CommonAudioTest, UnknownTrackPlaysNothingAndWritesTheAssertionLine) {
    audio().playBackgroundMusic(static_cast<BackgroundMusic>(1));
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_TRUE(kit_.logContains("function:playBackgroundMusic"));
}

TEST_F(CommonAudioTest, UnreadableSwitchesCountAsOn) {
    store_.put(kEffectsId, "x");
    store_.put(kMusicId, "");
    audio().playSoundEffect(SoundEffect::Win);
    audio().playBackgroundMusic(BackgroundMusic::Main);
    EXPECT_EQ(log_.effects.size(), 1u);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"play background.mp3 loop"}));
}

TEST_F(CommonAudioTest, BackgroundAndForeground) {
    audio().playBackgroundMusic(BackgroundMusic::Main);
    audio().pause();
    audio().resume();
    store_.put(kMusicId, "0");
    audio().pause();
    audio().resume();
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"play background.mp3 loop", "pause", "stop effects", "resume",
                                                    "pause", "stop effects"}));
}

TEST(AudioFactoryTest, OnlyTypeOneMakesAService) {
    EXPECT_EQ(AudioFactory::create(0), nullptr);
    EXPECT_EQ(AudioFactory::create(2), nullptr);
}

// The whole path down to SDL2_mixer under its dummy driver.
TEST(CommonAudioMixerTest, PlaysTheBuiltSoundsThroughTheMixer) {
    stage::StageTestKit kit;
    MemoryStore store{{{{kEffectsId, ""}, "1"}, {{kMusicId, ""}, "1"}}};
    stage::FileUtils::getInstance()->addSearchPath(DRAVLON_SOUND_DIR, true);
    {
        std::unique_ptr<AudioInterface> audio = AudioFactory::create(AudioFactory::CommonAudioType);
        ASSERT_NE(audio, nullptr);
        audio->playBackgroundMusic(BackgroundMusic::Main);
        audio->playSoundEffect(SoundEffect::DealCard);
        audio->playSoundEffect(SoundEffect::ButtonClick);
        EXPECT_TRUE(stage::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
        EXPECT_FALSE(kit.logContains("SimpleAudioEngine"));
        audio->pause();
        EXPECT_FALSE(stage::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
    }
    stage::SimpleAudioEngine::end();
}

} // namespace
} // namespace dravlon
