/*
 * Measures the desktop program from outside, as a child process, and its home scene from inside
 * this one. The first two benchmarks empty a data directory, write an input script into it, spawn
 * the program on that script and take the wall time and peak memory of the finished child; a
 * failed child stops the benchmark with an error. The last one builds the home scene over an
 * offscreen GL view and times single steps of it. Directory names carry the process id, so runs
 * going on at the same time do not share data.
 */
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/agents/AppRateManager.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/Preferences.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

namespace fs = std::filesystem;

// Reads the kernel's figure for this process. On a line such as "VmRSS:   12345 kB" strtol starts
// after the six-character label, skips the blanks and stops at the unit, giving 12345. Without the
// file or the line the result is 0.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The launch picture lasts 2 s and the fade to the home scene 0.5 s: the home scene is drawn
// alone from 2.5 s of game time on. Offscreen frames follow each other at once, so the wall
// time is the start-up plus the drawing of those frames.
constexpr const char* FirstHomeFrameScript = "wait 2.55\nquit\n";

// The defaults describe a failed run: ok turns true only after the child was spawned, waited for
// and exited with status 0.
struct ChildRun {
    double seconds = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

ChildRun runDesktop(const fs::path& data, const std::string& script) {
    const fs::path file = data / "session.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the child opens it.
    std::ofstream(file) << script;
    std::vector<std::string> arguments = {DRAVLON_DESKTOP, "--headless", "--resources", DRAVLON_RESOURCES_DIR,
                                          "--data-dir", data.string(), "--input", file.string()};
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so that vector must stay alive and
    // unchanged until the spawn. The null added after them ends the list, as exec requires.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Set in this process and handed down through environ. The last argument overwrites a value
    // already there, so the child gets no window and no sound device whatever the caller's
    // environment says.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child go to /dev/null, which keeps its output out of the
    // benchmark report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        // wait4 reports the usage of this one child. The total that getrusage keeps for children
        // would carry the largest peak of earlier runs into later ones.
        if (wait4(child, &status, 0, &usage) == child) {
            // The exit status has a meaning only after a normal exit, so a child killed by a
            // signal counts as failed.
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakKilobytes = usage.ru_maxrss;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// From the start of the process to its first drawn home-scene frame (with the in-process JVM in
// the plain build), and the resident memory it reached by then.
// Arg 0: to the first home frame; arg 1: to the first frame at all (the launch picture).
void StartToFirstHomeFrame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("dravlon-bench-" + std::to_string(::getpid()));
    long peak = 0;
    for (auto _ : state) {
        // Each child starts on an empty data directory, so nothing saved by the previous iteration
        // shortens or changes its start. With manual time this clean-up is not measured.
        fs::remove_all(data);
        fs::create_directories(data);
        const ChildRun run = runDesktop(data, state.range(0) == 0 ? FirstHomeFrameScript : "quit\n");
        if (!run.ok) {
            state.SkipWithError("the desktop program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        // Keeps the largest peak of the iterations; Linux gives it in kilobytes, so 204800 is
        // reported as 200 MB.
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(StartToFirstHomeFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory after the home scene (0), after the stakes opened from it (1) and at the first
// table once it has dealt (2).
std::string residentMemoryScript(long step) {
    if (step == 0) return "wait 4\nquit\n";
    if (step == 1) return "wait 3.5\ntap 373 244\nwait 0.5\ntap 240 160\nwait 3\nquit\n";
    // Makes the two taps of step 1, then two more. The waits add up to 14.5 s of game time, and
    // the first tap comes at 3.5 s, one second after the home scene stands alone.
    return "wait 3.5\ntap 373 244\nwait 0.5\ntap 240 160\nwait 1.5\ntap 150 175\nwait 1\ntap 120 120\nwait 8\nquit\n";
}

void ResidentMemoryAtHomeAndTable(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("dravlon-bench-rss-" + std::to_string(::getpid()));
    const std::string script = residentMemoryScript(state.range(0));
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        const ChildRun run = runDesktop(data, script);
        if (!run.ok) {
            state.SkipWithError("the desktop program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        state.counters["peak_rss_MB"] = double(run.peakKilobytes) / 1024.0;
    }
    fs::remove_all(data);
}
BENCHMARK(ResidentMemoryAtHomeAndTable)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// One frame of the home scene over the built resources, drawn offscreen at 960 x 640.
void HomeSceneFrame(benchmark::State& state) {
    stage::StageTestKit kit;
    const fs::path data = fs::temp_directory_path() / ("dravlon-bench-home-" + std::to_string(::getpid()));
    fs::create_directories(data);
    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->setWritablePath(data.string() + "/");
    auto view = stage::RefPtr<stage::GLView>(stage::GLView::create("bench", {960, 640}, true));
    if (!view) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    // 640 pixels over a design height of 320 give two pixels per design unit, the same factor as
    // the content scale set below.
    view->setDesignResolutionSize(480, 320, stage::ResolutionPolicy::FixedHeight);
    stage::Director::getInstance()->setView(view.get());
    stage::Director::getInstance()->setContentScaleFactor(2);
    const std::string resources = DRAVLON_RESOURCES_DIR;
    // The folders have to be registered before the sprite sheet below is loaded, since it is asked
    // for by bare name.
    for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                               "/Resources-main/", "/Resources-main/iphonehd/"}) {
        files->addSearchPath(resources + folder);
    }
    stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pack-0.plist");
    dravlon::Preferences::getInstance()->initialize();
    dravlon::AppRateManager::getInstance().initialize();
    dravlon::LanguageSwitcher::getInstance()->initialize();
    auto* scene = stage::Scene::create();
    // If no home node is made, the scene stays empty and is stepped all the same.
    if (auto* home = dravlon::HomeScene::openNode()) scene->addChild(home);
    kit.runScene(scene);
    // Ten steps go by before the memory baseline and the timing, so the work of the first frames
    // counts in neither.
    kit.step(10);
    const long before = residentKilobytes();
    for (auto _ : state) kit.step();
    // Growth is spread over the timed frames: 600 KB gained in 300 frames gives 2. It is negative
    // when the process has shrunk.
    state.counters["rss_growth_KB_per_frame"] = double(residentKilobytes() - before) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    kx::dialog::DialogManager::destroyInstance();
    dravlon::Preferences::destroyInstance();
    fs::remove_all(data);
}
BENCHMARK(HomeSceneFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
