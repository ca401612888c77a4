#include "assets/tools/SoundRecipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

// Splits "tone start=0 text="a b"" into the command and its key=value pairs.
std::map<std::string, std::string> fields(const std::string& line, std::string& command) {
    // Being a map, this loses the order of the settings, and a key given twice keeps its last
    // value.
    std::map<std::string, std::string> result;
    std::size_t at = 0;
    auto skipBlanks = [&] { while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at; };
    skipBlanks();
    std::size_t end = line.find_first_of(" \t", at);
    command = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? line.size() : end;
    // Blanks are skipped before each test, so blanks at the end of the line do not start another
    // pair.
    while (skipBlanks(), at < line.size()) {
        std::size_t equals = line.find('=', at);
        if (equals == std::string::npos) {
            result[line.substr(at)] = "";  // a bare value, as in "length 0.3"
            break;
        }
        std::string key = line.substr(at, equals - at);
        at = equals + 1;
        std::string value;
        // A quoted value may hold blanks and equals signs, which a bare one cannot do for blanks.
        // There is no escape for a quote inside it.
        if (at < line.size() && line[at] == '"') {
            std::size_t close = line.find('"', at + 1);
            if (close == std::string::npos) throw std::runtime_error("unclosed quote");
            value = line.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            std::size_t stop = line.find_first_of(" \t", at);
            value = line.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
            at = stop == std::string::npos ? line.size() : stop;
        }
        result[key] = value;
    }
    return result;
}

double number(const std::string& text) {
    std::size_t used = 0;
    double value = std::stod(text, &used);
    // std::stod is content with a number at the start of the text, so without this test "3s" would
    // pass as 3. Empty text makes std::stod itself throw.
    if (used != text.size()) throw std::runtime_error("not a number: " + text);
    return value;
}

SoundLayer::Wave wave(const std::string& name) {
    if (name == "sine") return SoundLayer::Wave::Sine;
    if (name == "square") return SoundLayer::Wave::Square;
    if (name == "triangle") return SoundLayer::Wave::Triangle;
    if (name == "saw") return SoundLayer::Wave::Saw;
    throw std::runtime_error("unknown wave: " + name);
}

SoundLayer layer(SoundLayer::Kind kind, const std::map<std::string, std::string>& values) {
    // Starts from the defaults in SoundLayer, so a setting left out keeps its default. Every kind
    // accepts every setting, whether or not it has a use for it, and the note sequence is stored
    // unchecked.
    SoundLayer l;
    l.kind = kind;
    for (const auto& [key, value] : values) {
        if (key == "start") l.start = number(value);
        else if (key == "length") l.length = number(value);
        else if (key == "gain") l.gain = number(value);
        else if (key == "attack") l.attack = number(value);
        else if (key == "release") l.release = number(value);
        else if (key == "decay") l.decay = number(value);
        else if (key == "wave") l.wave = wave(value);
        else if (key == "freq") l.frequency = number(value);
        else if (key == "to") l.endFrequency = number(value);
        else if (key == "seed") l.seed = static_cast<unsigned>(number(value));
        else if (key == "lowpass") l.lowpass = number(value);
        else if (key == "highpass") l.highpass = number(value);
        else if (key == "step") l.step = number(value);
        else if (key == "legato") l.legato = number(value);
        else if (key == "seq") l.sequence = value;
        else throw std::runtime_error("unknown setting: " + key);
    }
    return l;
}

}  // namespace

double noteFrequency(const std::string& name) {
    // Semitones from the A of the same octave. Octaves start at C, so C to G lie below that A and
    // only B lies above it.
    static const std::map<char, int> semitones{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
    auto letter = name.empty() ? semitones.end() : semitones.find(name[0]);
    if (letter == semitones.end()) throw std::runtime_error("not a note: " + name);
    int semitone = letter->second;
    std::size_t at = 1;
    // At most one sharp or flat is taken; a second one would reach number() below and be refused.
    if (at < name.size() && name[at] == '#') ++semitone, ++at;
    else if (at < name.size() && name[at] == 'b') --semitone, ++at;
    int octave = static_cast<int>(number(name.substr(at)));
    // Each semitone multiplies the frequency by the twelfth root of 2, counted from A4. C5 is -9 +
    // 12 = 3 semitones up, about 523.25 Hz; Bb3 is 2 - 1 - 12 = -11, about 233.08 Hz.
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

SoundRecipe SoundRecipe::parse(const std::string& text) {
    SoundRecipe recipe;
    std::istringstream lines(text);
    std::string line;
    // The underscore keeps the name apart from the number() function, which is called further down
    // in this scope.
    int number_ = 0;
    while (std::getline(lines, line)) {
        ++number_;
        std::size_t hash = line.find('#');
        // A # starts a comment only if no quote comes before it, so the sharp in seq="C#5 E5"
        // survives. With no quote in the line, find gives npos, which is greater than any
        // position.
        if (hash != std::string::npos && line.find('"') > hash) line = line.substr(0, hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            std::string command;
            std::map<std::string, std::string> values = fields(line, command);
            // In "length 0.3" the bare value arrives as the map's only key, hence first and not
            // second. With no value or several, the line falls through to "unknown line".
            if (command == "length" && values.size() == 1) recipe.length = number(values.begin()->first);
            else if (command == "peak" && values.size() == 1) recipe.peak = number(values.begin()->first);
            else if (command == "tone") recipe.layers.push_back(layer(SoundLayer::Kind::Tone, values));
            else if (command == "noise") recipe.layers.push_back(layer(SoundLayer::Kind::Noise, values));
            else if (command == "notes") recipe.layers.push_back(layer(SoundLayer::Kind::Notes, values));
            else if (command == "speak") {
                // A recipe has a single spoken line, so another speak line overwrites the settings
                // it names and keeps the others.
                recipe.hasSpeech = true;
                for (const auto& [key, value] : values) {
                    if (key == "text") recipe.speech.text = value;
                    else if (key == "voice") recipe.speech.voice = value;
                    else if (key == "speed") recipe.speech.speed = static_cast<int>(number(value));
                    else if (key == "pitch") recipe.speech.pitch = static_cast<int>(number(value));
                    else throw std::runtime_error("unknown setting: " + key);
                }
                if (recipe.speech.text.empty()) throw std::runtime_error("speak without text");
            } else {
                throw std::runtime_error("unknown line");
            }
        } catch (const std::exception& error) {
            // Also catches what std::stod throws, so a bad number is reported with its line like
            // any other error.
            throw std::runtime_error("line " + std::to_string(number_) + ": " + error.what());
        }
    }
    // Checked only after the last line, since the length may stand anywhere in the recipe. Zero
    // and negative lengths are refused as well.
    if (recipe.length <= 0) throw std::runtime_error("the recipe gives no length");
    return recipe;
}

SoundRecipe SoundRecipe::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::ostringstream text;
    // An empty file gives empty text, which parse then refuses for having no length.
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace assets
