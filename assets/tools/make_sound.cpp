// make_sound RECIPE OUT.wav
// Renders a sound recipe to a WAV file; spoken lines are spoken by espeak-ng.
#include "assets/tools/Synthesiser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Takes the strings by value because argv needs writable pointers into them, valid until the
// spawn. No shell is involved, so a spoken text with spaces or quotes arrives as one argument.
void run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so it is tested for first and counts as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
}

// The lambda keeps its own copy of the path, as it is called after this function has returned.
assets::Synthesiser::Speaker espeak(const std::string& scratch) {
    return [scratch](const assets::SpokenLine& line) {
        run({"espeak-ng", "-v", line.voice, "-s", std::to_string(line.speed), "-p", std::to_string(line.pitch), "-w",
             scratch, line.text});
        assets::Samples speech = assets::readWav(scratch);
        std::remove(scratch.c_str());
        return speech;
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_sound RECIPE OUT.wav\n";
        return 2;
    }
    std::string out = argv[2];
    try {
        assets::SoundRecipe recipe = assets::SoundRecipe::read(argv[1]);
        // The scratch file is named after the output, so runs with different outputs do not share
        // one.
        assets::writeWav(out, assets::Synthesiser(espeak(out + ".speech.wav")).render(recipe));
    } catch (const std::exception& error) {
        std::cerr << "make_sound: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
