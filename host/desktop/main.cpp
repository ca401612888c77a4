#include "host/desktop/DemoApplication.h"
#include "host/desktop/DesktopHost.h"

// The desktop program. Until the app exists it runs the demonstration. The app's start-up
// will go here: `startHostSide` starts the host's Java half (host::startJavaHost of host/java,
// handing its environment to the app's native start-up entry) and `createApplication` returns
// the app object that entry made.
int main(int argc, char** argv) {
  host::DesktopOptions options;
  if (!host::parseDesktopOptions(argc, argv, options)) return 2;
  host::DesktopHooks hooks;
  hooks.createApplication = [] { return std::make_unique<host::DemoApplication>(); };
  return host::runDesktop(options, hooks);
}
