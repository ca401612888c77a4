#pragma once

#include <string>
#include <vector>

namespace assets {

// Mono sound as samples in [-1, 1].
struct Samples {
    int rate = 44100;
    std::vector<float> values;
};

// 16-bit PCM WAV files. Reading takes the first channel of any 16-bit PCM file,
// also one whose data size was never filled in (as a streaming writer leaves it).
Samples readWav(const std::string& path);  // throws std::runtime_error
void writeWav(const std::string& path, const Samples& samples);

}  // namespace assets
