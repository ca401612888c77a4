#include "host/java/JavaHost.h"

#include <chrono>

#include "libraries/kx-library/core/KXMessageBridge.h"
#include "platform/android/AndroidLog.h"

namespace host {
namespace {

// Looking up the bridge's entry point initialises its class, which installs
// the host's handlers and starts the UI thread before the app sends anything.
bool installHostHandlers(JNIEnv* env) {
  jclass bridge = env->FindClass("com/kx/core/MessageBridge");
  if (bridge == nullptr) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    return false;
  }
  const bool found = env->GetStaticMethodID(bridge, "staticCall",
                                            "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;") != nullptr;
  if (!found) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  env->DeleteLocalRef(bridge);
  return found;
}

}  // namespace

std::string hostJarPath() { return DRAVLON_HOST_JAR; }

std::unique_ptr<stage::JavaVirtualMachine> startJavaHost(const JavaHostSettings& settings) {
  stage::JavaVmSettings vmSettings;
  vmSettings.classPath.push_back(hostJarPath());
  vmSettings.classPath.insert(vmSettings.classPath.end(), settings.classPath.begin(), settings.classPath.end());
  // The program, not the machine, owns its signals (interrupt, terminate, quit).
  vmSettings.options.push_back("-Xrs");
  if (!settings.dataDirectory.empty()) {
    vmSettings.options.push_back("-Ddravlon.dataDir=" + settings.dataDirectory);
  }
  vmSettings.options.insert(vmSettings.options.end(), settings.options.begin(), settings.options.end());
  const auto start = std::chrono::steady_clock::now();
  auto machine = stage::JavaVirtualMachine::start(vmSettings);
  if (machine == nullptr) {
    return nullptr;
  }
  if (!kx::core::registerMessageBridgeNatives(machine->env()) || !installHostHandlers(machine->env())) {
    stage::androidLogPrint(stage::LogError, "host", "the host jar %s is not usable", hostJarPath().c_str());
    return nullptr;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  stage::androidLogPrint(stage::LogInfo, "host", "the Java host started in %.0f ms", took.count());
  return machine;
}

std::unique_ptr<stage::JavaVirtualMachine> startJavaHost(const JavaHostSettings& settings,
                                                         const std::function<void(JNIEnv*)>& startUpEntry) {
  auto machine = startJavaHost(settings);
  if (machine != nullptr && startUpEntry) {
    startUpEntry(machine->env());
  }
  return machine;
}

}  // namespace host
