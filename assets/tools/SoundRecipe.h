#pragma once

#include <string>
#include <vector>

namespace assets {

// One sounding part of a recipe. Times in seconds, frequencies in hertz.
struct SoundLayer {
    enum class Kind { Tone, Noise, Notes };
    enum class Wave { Sine, Square, Triangle, Saw };

    Kind kind = Kind::Tone;
    double start = 0;
    double length = 0;  // tone and noise; notes take step x their hold
    double gain = 1;
    double attack = 0.002;
    double release = 0.01;
    double decay = 0;  // exponential time constant; 0 keeps the level
    Wave wave = Wave::Sine;
    double frequency = 440;
    double endFrequency = 0;  // 0: no sweep
    unsigned seed = 1;        // noise
    double lowpass = 0;       // noise; 0: none
    double highpass = 0;
    double step = 0.25;       // notes
    double legato = 0.9;
    std::string sequence;     // notes, such as "C5 E5 G5:2 - A4"
};

struct SpokenLine {
    std::string text;
    std::string voice = "vi";
    int speed = 160;  // words per minute
    int pitch = 50;
};

// A sound's text recipe (the format is described in assets/README.md).
struct SoundRecipe {
    double length = 0;  // the file lasts exactly this long
    double peak = 0.89; // the loudest sample after normalising
    bool hasSpeech = false;
    SpokenLine speech;
    std::vector<SoundLayer> layers;

    // Throws std::runtime_error naming the line at fault.
    static SoundRecipe parse(const std::string& text);
    static SoundRecipe read(const std::string& path);
};

// Frequency of a note name such as "A4" (440), "C#5" or "Bb3".
double noteFrequency(const std::string& name);

}  // namespace assets
