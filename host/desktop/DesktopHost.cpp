/*
 * Runs a stage application in a desktop process: it checks the folders, points file access at
 * them, installs the host's services, launches the app and steps frames until the director ends,
 * the input script stops or the frame limit is reached. parseDesktopOptions fills the options that
 * runDesktop reads. Setup order matters, since launching needs the paths, surface settings and
 * view factory; at the end the app goes before the director and the host side after it. runDesktop
 * returns 0 on success, 2 for an input script that does not load and 1 for other failures.
 */
#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include "host/desktop/AdPlaceholder.h"
#include "host/desktop/DesktopKeyboard.h"
#include "host/desktop/InputScript.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/Image.h"

namespace host {
namespace {

void printUsage() {
  std::fprintf(stderr,
               "usage: dravlon_desktop [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]"
               " [--resources DIR] [--input FILE] [--verify-url URL]\n");
}

std::string asFolder(std::string path) {
  // An empty path stays empty, since adding a slash would turn it into the root folder.
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// Steps one frame and, when asked, keeps its picture.
void stepFrame(stage::Director* director, float dt, const std::string& screenshot, bool& saved) {
  auto* view = dynamic_cast<stage::GLView*>(director->getView());
  if (!screenshot.empty() && view != nullptr) {
    // The callback holds references, and runDesktop passes a temporary string, so the capture has
    // to finish inside the director's step below, before this function returns.
    view->captureNextFrame([&screenshot, &saved](stage::Image* image) {
      saved = image->saveToFile(screenshot);
      if (!saved) stage::Log::printf(stage::Log::Error, "desktop: cannot write the screenshot %s", screenshot.c_str());
    });
  }
  director->stepFrame(dt);
}

// Hands a link to the desktop's opener, when there is one on the path.
bool openWithDesktop(const std::string& url) {
  pid_t child = 0;
  // A writable array, because the argument list takes pointers to non-const characters.
  char opener[] = "xdg-open";
  std::string link = url;
  char* arguments[] = {opener, link.data(), nullptr};
  if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) return false;
  int status = 0;
  // Waits for the opener to exit, so true means that it ran and reported success, not merely that
  // it started.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void installUrlHandler(bool headless) {
  stage::Application::setUrlHandler([headless](const std::string& url) {
    stage::Log::printf(stage::Log::Info, "desktop: open %s", url.c_str());
    // A headless run logs the link but starts no other program, and reports it as not opened.
    return !headless && openWithDesktop(url);
  });
}

}  // namespace

bool parseDesktopOptions(int argc, char** argv, DesktopOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Takes the next argument and moves i past it. When none is left it returns false, so the
    // option's branch fails and the chain ends at the usage text.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames" && value(text)) {
      char* end = nullptr;
      options.frames = std::strtol(text.c_str(), &end, 10);
      // The first test catches text without digits, the second a tail such as the x in "12x".
      // Negative counts are refused because a negative frames value means no limit in runDesktop.
      if (end == text.c_str() || *end != '\0' || options.frames < 0) {
        std::fprintf(stderr, "dravlon_desktop: --frames needs a whole number, not \"%s\"\n", text.c_str());
        return false;
      }
    } else if (argument == "--screenshot" && value(options.screenshot)) {
    } else if (argument == "--data-dir" && value(options.dataDirectory)) {
    } else if (argument == "--resources" && value(options.resources)) {
    } else if (argument == "--input" && value(options.input)) {
    } else if (argument == "--verify-url" && value(options.verifyUrl)) {
    } else {
      printUsage();
      return false;
    }
  }
  return true;
}

namespace {

// The folder exists or can be made, and a file can be made in it: the save file and the downloaded
// pictures go there, and the app cannot run without them.
bool isUsableDataFolder(const std::string& data) {
  std::error_code error;
  std::filesystem::create_directories(data, error);
  // The result of create_directories is not used, since it is also false for a folder that already
  // exists; what counts is whether a folder is there now.
  if (!std::filesystem::is_directory(data, error)) return false;
  const std::string probe = data + "/.dravlon-probe-" + std::to_string(::getpid());
  // O_EXCL together with the process id in the name keeps the probe from opening a file that
  // already exists or that another running host has made.
  const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (file < 0) return false;
  ::close(file);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

std::string defaultDataDirectory() {
  // A variable that is set but empty counts as unset, so the path falls back to the one under
  // HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::string(xdg) + "/dravlon";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/dravlon";
}

int runDesktop(const DesktopOptions& options, const DesktopHooks& hooks) {
  const std::string data = options.dataDirectory.empty() ? defaultDataDirectory() : options.dataDirectory;
  if (!isUsableDataFolder(data)) {
    std::fprintf(stderr, "dravlon_desktop: cannot use the data folder %s\n", data.c_str());
    return 1;
  }
  std::error_code missing;
  if (!options.resources.empty() && !std::filesystem::is_directory(options.resources, missing)) {
    std::fprintf(stderr, "dravlon_desktop: cannot use the resources folder %s\n", options.resources.c_str());
    return 1;
  }
  stage::FileUtils* files = stage::FileUtils::getInstance();
  // The path is made absolute so that a later change of working directory does not move it, and
  // ends in a slash because callers append file names directly, as DemoScene does.
  files->setWritablePath(asFolder(std::filesystem::absolute(data).lexically_normal()));
  if (!options.resources.empty())
    files->setDefaultResourceRootPath(asFolder(std::filesystem::absolute(options.resources).lexically_normal()));

  InputScript script;
  if (!options.input.empty()) {
    std::string error;
    // Loaded before the app is created, so a bad script ends the run before any window opens.
    if (!InputScript::load(options.input, script, error)) {
      std::fprintf(stderr, "dravlon_desktop: %s\n", error.c_str());
      return 2;
    }
  }
  // The last argument of 0 leaves a driver already named in the environment in force.
  if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device is opened offscreen
  installUrlHandler(options.headless);
  installAdPlaceholder();
  std::shared_ptr<void> hostSide = hooks.startHostSide ? hooks.startHostSide(data) : nullptr;
  std::unique_ptr<stage::Application> owned = hooks.createApplication ? hooks.createApplication() : nullptr;
  // An application made by the hook is owned here and destroyed below; otherwise the registered
  // instance is borrowed and left alone.
  stage::Application* app = owned != nullptr ? owned.get() : stage::Application::getInstance();
  if (app == nullptr) return 1;
  // The attributes and the factory must both be in place before launch, which is where the view
  // gets created.
  app->configureSurface();
  stage::GLView::installFactory(stage::Size(float(options.width), float(options.height)), options.headless);
  if (!app->launch()) {
    std::fprintf(stderr, "dravlon_desktop: the app did not launch\n");
    return 1;
  }

  stage::Director* director = stage::Director::getInstance();
  auto keyboard = std::make_unique<DesktopKeyboard>();
  long frames = 0;
  bool saved = false;
  // Remembers the last state, so a repeated minimise or restore event does not call the app's hook
  // twice.
  bool background = false;
  auto next = std::chrono::steady_clock::now();
  // Only stepped frames count towards the limit, so time spent with the animation stopped does not
  // use it up.
  while (!director->isEnded() && (options.frames < 0 || frames < options.frames)) {
    auto* view = dynamic_cast<stage::GLView*>(director->getView());
    if (!options.input.empty() && director->isAnimating() && !script.beforeFrame(view, director->getAnimationInterval()))
      break;
    if (view != nullptr) {
      for (const stage::SurfaceEvent& event : view->pollEvents()) {
        if (event.kind == stage::SurfaceEvent::Kind::Quit) {
          director->end();
        } else if (event.kind == stage::SurfaceEvent::Kind::Minimised && !background) {
          background = true;
          app->enterBackground();
        } else if (event.kind == stage::SurfaceEvent::Kind::Restored && background) {
          background = false;
          app->enterForeground();
        }
      }
    }
    keyboard->deliver();
    const double interval = director->getAnimationInterval();
    // With a limit of 10 this is true when nine frames are done. Without a limit it is never true,
    // so no picture is taken.
    const bool last = options.frames >= 0 && frames + 1 == options.frames;
    if (director->isAnimating()) {
      stepFrame(director, float(interval), last ? options.screenshot : std::string(), saved);
      ++frames;
    }
    keyboard->followFocus();
    // A window keeps the app's pace; offscreen frames follow each other at once.
    if (!options.headless || !director->isAnimating()) {
      // The deadline grows by whole intervals instead of from the present time, so a frame that is
      // a little late is made up by shorter waits. More than 250 ms behind, the schedule restarts
      // from now, which avoids a rush of frames after a long stall.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(interval));
      std::this_thread::sleep_until(next);
      if (std::chrono::steady_clock::now() > next + std::chrono::milliseconds(250))
        next = std::chrono::steady_clock::now();
    }
  }
  keyboard.reset();
  owned.reset();
  // The app's dialog stacks hold the director's scenes and timers: they go first.
  if (hooks.beforeDirectorEnds) hooks.beforeDirectorEnds();
  stage::Director::destroyInstance();
  // Whatever the host side keeps alive has lasted through the app and the director, which may use
  // it until they are gone.
  hostSide.reset();
  stage::Application::setUrlHandler(nullptr);
  if (!script.failures().empty()) return 1;
  // saved is false both when no frame was captured and when the file could not be written, so
  // either one fails the run.
  if (!options.screenshot.empty() && !saved) {
    std::fprintf(stderr, "dravlon_desktop: no screenshot was taken (--frames must be given with --screenshot)\n");
    return 1;
  }
  return 0;
}

}  // namespace host
