#include "host/desktop/DemoApplication.h"
#include "host/desktop/DesktopHost.h"

#if DRAVLON_JAVA_HOST
#include "host/desktop/DesktopPlatformHost.h"
#include "host/java/JavaHost.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "platform/plugin/ProtocolPlatform.h"
#endif

// The desktop program. Until the app exists it runs the demonstration. The app's start-up
// will go here: `startHostSide` starts the host's Java half (host::startJavaHost of host/java,
// handing its environment to the app's native start-up entry) and `createApplication` returns
// the app object that entry made.
int main(int argc, char** argv) {
  host::DesktopOptions options;
  if (!host::parseDesktopOptions(argc, argv, options)) return 2;
  host::DesktopHooks hooks;
#if DRAVLON_JAVA_HOST
  hooks.startHostSide = [](const std::string& dataDirectory) -> std::shared_ptr<void> {
    // Until the app's start-up entry exists, the machine goes to the support library as that
    // entry will hand it over.
    return host::startJavaHost({dataDirectory, {}, {}}, [](JNIEnv* env) {
      JavaVM* vm = nullptr;
      env->GetJavaVM(&vm);
      kx::core::JniUtils::setVm(vm);
      stage::plugin::ProtocolPlatform::setHost(std::make_shared<host::DesktopPlatformHost>());
    });
  };
#endif
  hooks.createApplication = [] { return std::make_unique<host::DemoApplication>(); };
  return host::runDesktop(options, hooks);
}
