#include <string>
#include <vector>

#include "Classes/NativeStartUp.h"
#include "Classes/components/web/WebService.h"
#include "host/desktop/DesktopHost.h"
#include "libraries/kx-library/KXDialogManager.h"

#if DRAVLON_JAVA_HOST
#include "host/desktop/DesktopPlatformHost.h"
#include "host/java/JavaHost.h"
#include "platform/plugin/ProtocolPlatform.h"
#endif

#if DRAVLON_JAVA_HOST
namespace {

// The host's Java half only answers a few calls: a small heap, the serial collector, the
// shared class archive and the quick compiler keep its start and its memory small.
std::vector<std::string> smallHostOptions() {
  return {"-Xms8m", "-Xmx48m", "-XX:+UseSerialGC", "-Xshare:auto", "-XX:TieredStopAtLevel=1",
          "-XX:ReservedCodeCacheSize=16m", "-XX:MaxMetaspaceSize=48m", "-Xss512k"};
}

}  // namespace
#endif

// The desktop program: the host's Java half starts as the phone's activity would, hands its
// environment to the app's native start-up entry, and the engine's loop runs the app.
int main(int argc, char** argv) {
  host::DesktopOptions options;
  if (!host::parseDesktopOptions(argc, argv, options)) return 2;
  if (!options.verifyUrl.empty()) dravlon::WebService::setBaseUrl(options.verifyUrl);
  host::DesktopHooks hooks;
#if DRAVLON_JAVA_HOST
  hooks.startHostSide = [](const std::string& dataDirectory) -> std::shared_ptr<void> {
    std::shared_ptr<void> machine = host::startJavaHost({dataDirectory, {}, smallHostOptions()}, [](JNIEnv* env) {
      stage::plugin::ProtocolPlatform::setHost(std::make_shared<host::DesktopPlatformHost>());
      dravlon_native_start_up(env);
    });
    // Without the Java half the app still runs; it only loses what the host answers.
    if (machine == nullptr) dravlon_native_start_up(nullptr);
    return machine;
  };
#else
  hooks.startHostSide = [](const std::string&) -> std::shared_ptr<void> {
    dravlon_native_start_up(nullptr);
    return nullptr;
  };
#endif
  hooks.beforeDirectorEnds = [] { kx::dialog::DialogManager::destroyInstance(); };
  return host::runDesktop(options, hooks);
}
