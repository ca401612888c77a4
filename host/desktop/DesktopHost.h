#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/stage/Application.h"

namespace host {

struct DesktopOptions {
  bool headless = false;      // --headless: an offscreen surface instead of a window
  long frames = -1;           // --frames N: quit after N frames (-1: run until closed)
  std::string screenshot;     // --screenshot FILE: the last frame as a PNG
  std::string dataDirectory;  // --data-dir DIR: the writable directory
  std::string resources;      // --resources DIR: where the search paths start
  std::string input;          // --input FILE: a session to replay (see InputScript)
  std::string verifyUrl;      // --verify-url URL: the web service the app asks at launch
  int width = 960;            // frame size in pixels
  int height = 640;
};

// What the desktop program runs. The app's own object comes from `createApplication`; the
// host's Java half, when there is one, is started by `startHostSide` before it (it gets the
// writable directory and keeps whatever it returns alive until the program ends).
struct DesktopHooks {
  std::function<std::shared_ptr<void>(const std::string& dataDirectory)> startHostSide;
  // The app object; when there is no such hook, the one the app's start-up entry made.
  std::function<std::unique_ptr<stage::Application>()> createApplication;
  // Runs before the director ends, to let go of what the app keeps of its scenes.
  std::function<void()> beforeDirectorEnds;
};

// Reads the command line; false (with a message on standard error) when it is wrong.
bool parseDesktopOptions(int argc, char** argv, DesktopOptions& options);

// The per-user data folder: $XDG_DATA_HOME/dravlon, else ~/.local/share/dravlon.
std::string defaultDataDirectory();

// Runs the app's lifecycle on this thread: surface attributes, launch, then the frame loop at
// the app's interval (minimise and restore are background and foreground; the mouse is the
// touch, Escape the back key; an input script replays its session). Links the app opens are
// logged and handed to the desktop's opener in a window. Returns the program's exit code.
int runDesktop(const DesktopOptions& options, const DesktopHooks& hooks);

}  // namespace host
