/*
 * Mixes speech and generated layers by adding them into one float buffer, which render sizes from
 * the recipe before anything sounds. Notes are broken into tones, and tones and noise share one
 * envelope and are cut off at the buffer's end, while speech that does not fit is an error. Sums
 * may pass 1 during mixing because the last step scales the loudest sample to the recipe's peak.
 * Gains therefore only set how loud the parts are relative to each other.
 */
#include "assets/tools/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double waveValue(SoundLayer::Wave wave, double phase) {  // phase in cycles
    // Keeps the fraction of a cycle, so callers may let the phase grow without limit: 2.25 becomes
    // 0.25, where a triangle is at 0 on its way up from -1.
    double cycle = phase - std::floor(phase);
    switch (wave) {
        case SoundLayer::Wave::Sine: return std::sin(kTwoPi * cycle);
        case SoundLayer::Wave::Square: return cycle < 0.5 ? 0.8 : -0.8;
        case SoundLayer::Wave::Triangle: return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
        case SoundLayer::Wave::Saw: return 2 * cycle - 1;
    }
    return 0;
}

// The stages multiply, so attack, release and decay may overlap, and a stage set to 0 is left out.
// With length 1 and release 0.2, t = 0.9 gives a release factor of 0.5. Decay is a time constant:
// after that many seconds about 37% of the level is left.
double envelope(const SoundLayer& layer, double t, double length) {
    double level = 1;
    if (layer.attack > 0 && t < layer.attack) level *= t / layer.attack;
    if (layer.release > 0 && t > length - layer.release) level *= std::max(0.0, (length - t) / layer.release);
    if (layer.decay > 0) level *= std::exp(-t / layer.decay);
    return level;
}

// Adds one tone (with an exponential sweep when given an end frequency).
void addTone(const SoundLayer& layer, double start, double length, double frequency, std::vector<float>& out) {
    long first = std::lround(start * Synthesiser::kRate);
    long count = std::lround(length * Synthesiser::kRate);
    double phase = 0;
    for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
        double t = static_cast<double>(i) / Synthesiser::kRate;
        double f = frequency;
        // The sweep moves by equal ratios in equal times: from 200 to 800 Hz it passes 400 Hz
        // halfway, not 500.
        if (layer.endFrequency > 0) f = frequency * std::pow(layer.endFrequency / frequency, t / length);
        out[first + i] += static_cast<float>(layer.gain * envelope(layer, t, length) * waveValue(layer.wave, phase));
        // Summing the phase step by step keeps the wave continuous while f changes; computing it
        // as f * t would bend the pitch of a sweep.
        phase += f / Synthesiser::kRate;
    }
}

// White noise from a fixed generator, through optional one-pole filters.
void addNoise(const SoundLayer& layer, std::vector<float>& out) {
    long first = std::lround(layer.start * Synthesiser::kRate);
    long count = std::lround(layer.length * Synthesiser::kRate);
    // The state depends on the layer's seed alone, so a recipe gives the same noise on every run.
    // Unsigned arithmetic wraps, which the generator relies on.
    std::uint32_t state = layer.seed * 2654435761u + 1;
    // The share of the distance to the input that a filter covers per sample: about 0.13 for a
    // cutoff of 1000 Hz.
    auto coefficient = [](double cutoff) { return 1 - std::exp(-kTwoPi * cutoff / Synthesiser::kRate); };
    double low = 0, lowOfHigh = 0;
    for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits scaled to [-1, 1): a shifted state of 8388608 gives 0.
        double value = (state >> 8) / 8388608.0 - 1;
        if (layer.lowpass > 0) value = low += coefficient(layer.lowpass) * (value - low);
        // Updates a low-passed copy first, then subtracts it, which leaves the high part. With
        // both cutoffs set, this works on the output of the low-pass above.
        if (layer.highpass > 0) value -= lowOfHigh += coefficient(layer.highpass) * (value - lowOfHigh);
        double t = static_cast<double>(i) / Synthesiser::kRate;
        out[first + i] += static_cast<float>(layer.gain * envelope(layer, t, layer.length) * value);
    }
}

// A sequence of notes, one step each ("C5:2" holds two steps, "-" rests one).
void addNotes(const SoundLayer& layer, std::vector<float>& out) {
    std::istringstream notes(layer.sequence);
    std::string note;
    double at = layer.start;
    while (notes >> note) {
        int hold = 1;
        if (std::size_t colon = note.find(':'); colon != std::string::npos) {
            hold = std::stoi(note.substr(colon + 1));
            note = note.substr(0, colon);
        }
        double length = layer.step * hold;
        // Legato shortens or stretches only the sounding part; the next note still starts after
        // the full length. With step 0.25 and legato 0.5, "C5:2" sounds for 0.25 s of its 0.5 s.
        if (note != "-") addTone(layer, at, length * layer.legato, noteFrequency(note), out);
        at += length;
    }
}

void placeSpeech(const Samples& speech, double length, std::vector<float>& out) {
    float loudest = 0;
    for (float v : speech.values) loudest = std::max(loudest, std::abs(v));
    // Also catches an empty recording. Past this point at least one sample is audible, so both
    // searches below find one.
    if (loudest == 0) throw std::runtime_error("the spoken line is silent");
    // Cut the silence around the words, then bring them to our rate.
    auto audible = [&](float v) { return std::abs(v) > 0.02f * loudest; };
    auto begin = std::find_if(speech.values.begin(), speech.values.end(), audible);
    // base() points one past the last audible sample, so end - begin counts that sample too.
    auto end = std::find_if(speech.values.rbegin(), speech.values.rend(), audible).base();
    // Input samples per output sample: speech at 22050 Hz gives 0.5, so 1000 samples become 2000.
    double ratio = static_cast<double>(speech.rate) / Synthesiser::kRate;
    long inCount = end - begin;
    long outCount = static_cast<long>(inCount / ratio);
    long lead = Synthesiser::kRate / 100;
    if (lead + outCount > static_cast<long>(out.size())) {
        std::ostringstream message;
        message << "the spoken line lasts " << static_cast<double>(lead + outCount) / Synthesiser::kRate
                << " s, longer than the length " << length << " s";
        throw std::runtime_error(message.str());
    }
    long fade = Synthesiser::kRate / 100;
    for (long i = 0; i < outCount; ++i) {
        double position = i * ratio;
        long j = static_cast<long>(position);
        double fraction = position - j;
        // Behind the last input sample the interpolation heads for 0 instead of reading past the
        // trimmed words.
        double a = begin[j], b = j + 1 < inCount ? begin[j + 1] : 0.0;
        double level = std::min(1.0, static_cast<double>(outCount - i) / fade);
        out[lead + i] += static_cast<float>((a + (b - a) * fraction) * level);
    }
}

// Scales up as well as down: a loudest sample of 1.8 and a peak of 0.9 halve everything. Silence
// is left alone, as it would divide by zero.
void normalise(std::vector<float>& values, double peak) {
    float loudest = 0;
    for (float v : values) loudest = std::max(loudest, std::abs(v));
    if (loudest == 0) return;
    float scale = static_cast<float>(peak / loudest);
    for (float& v : values) v *= scale;
}

}  // namespace

Samples Synthesiser::render(const SoundRecipe& recipe) const {
    Samples result;
    result.rate = kRate;
    result.values.assign(static_cast<std::size_t>(std::lround(recipe.length * kRate)), 0.0f);
    if (recipe.hasSpeech) {
        if (!speaker_) throw std::runtime_error("a spoken line, but no speaker");
        placeSpeech(speaker_(recipe.speech), recipe.length, result.values);
    }
    for (const SoundLayer& layer : recipe.layers) {
        switch (layer.kind) {
            case SoundLayer::Kind::Tone: addTone(layer, layer.start, layer.length, layer.frequency, result.values); break;
            case SoundLayer::Kind::Noise: addNoise(layer, result.values); break;
            case SoundLayer::Kind::Notes: addNotes(layer, result.values); break;
        }
    }
    normalise(result.values, recipe.peak);
    return result;
}

}  // namespace assets
