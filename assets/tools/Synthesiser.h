#pragma once

#include "assets/tools/SoundRecipe.h"
#include "assets/tools/WavFile.h"

#include <functional>

namespace assets {

// Turns a recipe into samples at 44100 Hz: the spoken line first (if any),
// then every layer mixed over it, normalised to the recipe's peak, exactly
// the recipe's length long.
class Synthesiser {
public:
    // Speaks a line and returns its samples; the sound tool runs espeak-ng.
    using Speaker = std::function<Samples(const SpokenLine&)>;

    static constexpr int kRate = 44100;

    explicit Synthesiser(Speaker speaker = {}) : speaker_(std::move(speaker)) {}

    // Throws std::runtime_error when the speech does not fit the length.
    Samples render(const SoundRecipe& recipe) const;

private:
    Speaker speaker_;
};

}  // namespace assets
