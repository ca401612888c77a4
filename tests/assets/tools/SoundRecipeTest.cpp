#include "assets/tools/SoundRecipe.h"
#include "assets/tools/Synthesiser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

TEST(SoundRecipe, ReadsLayersAndTheSpokenLine) {
    SoundRecipe recipe = SoundRecipe::parse(
        "# comment\n"
        "length 0.5\n"
        "tone start=0.1 length=0.2 freq=880 to=440 wave=square gain=0.5\n"
        "speak voice=vi speed=170 text=\"Heo nè!\"\n");
    EXPECT_DOUBLE_EQ(recipe.length, 0.5);
    ASSERT_EQ(recipe.layers.size(), 1u);
    EXPECT_EQ(recipe.layers[0].wave, SoundLayer::Wave::Square);
    EXPECT_DOUBLE_EQ(recipe.layers[0].endFrequency, 440);
    EXPECT_TRUE(recipe.hasSpeech);
    EXPECT_EQ(recipe.speech.text, "Heo nè!");
    EXPECT_EQ(recipe.speech.speed, 170);
}

TEST(SoundRecipe, NamesTheLineAtFault) {
    // In turn: a frequency that is not a number, an unknown command, a recipe without a length,
    // and a setting that noise does not know.
    const char* const broken[] = {"length 0.2\ntone freq=abc\n", "length 0.2\nbeep\n", "tone freq=440\n",
                                  "length 0.2\nnoise colour=pink\n"};
    for (const char* text : broken) EXPECT_THROW(SoundRecipe::parse(text), std::runtime_error) << text;
    try {
        SoundRecipe::parse("length 0.2\n\ntone wave=organ\n");
    } catch (const std::runtime_error& error) {
        // The empty second line still counts, so the number matches what an editor shows.
        EXPECT_THAT(error.what(), testing::HasSubstr("line 3"));
    }
}

TEST(SoundRecipe, NoteNamesGiveEqualTemperedFrequencies) {
    EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440);
    // Each semitone is a factor of 2^(1/12). C4 lies nine semitones below A4, and 440 * 2^(-9/12)
    // is about 261.63.
    EXPECT_NEAR(noteFrequency("C4"), 261.63, 0.01);
    EXPECT_NEAR(noteFrequency("A#4"), noteFrequency("Bb4"), 1e-9);
    EXPECT_DOUBLE_EQ(noteFrequency("A3"), 220);
}

TEST(Synthesiser, LastsExactlyTheRecipesLengthAndPeaksAtItsPeak) {
    // The noise would run until 0.7 seconds, but the result is still cut at the recipe's 0.3.
    SoundRecipe recipe = SoundRecipe::parse(
        "length 0.3\npeak 0.5\nnotes step=0.05 seq=\"C5 - E5:2\"\nnoise start=0.2 length=0.5 lowpass=2000\n");
    Samples samples = Synthesiser().render(recipe);
    EXPECT_EQ(samples.values.size(), static_cast<std::size_t>(0.3 * Synthesiser::kRate));
    float loudest = 0;
    for (float v : samples.values) loudest = std::max(loudest, std::abs(v));
    EXPECT_NEAR(loudest, 0.5, 1e-6);
}

TEST(Synthesiser, RefusesSpeechLongerThanTheRecipe) {
    SoundRecipe recipe = SoundRecipe::parse("length 0.2\nspeak text=\"long\"\n");
    auto oneSecondOfSpeech = [](const SpokenLine&) {
        // Exactly one second at 22050 Hz, half the output rate. It overruns the 0.2 second recipe
        // and fits the 1.2 second one, whose sample count follows the output rate.
        Samples speech{22050, std::vector<float>(22050, 0.5f)};
        return speech;
    };
    EXPECT_THROW(Synthesiser(oneSecondOfSpeech).render(recipe), std::runtime_error);
    recipe.length = 1.2;
    EXPECT_EQ(Synthesiser(oneSecondOfSpeech).render(recipe).values.size(), static_cast<std::size_t>(1.2 * 44100));
}

}  // namespace
}  // namespace assets
