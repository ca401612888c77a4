/*
 * Starts a Java virtual machine on the host jar and makes it ready for the app. The order matters:
 * the machine starts, the bridge's native method is bound, the Java handlers are installed, and
 * only then does the start-up entry run. A failed step yields null, and a machine already started
 * is released with its pointer.
 */
#include "host/java/JavaHost.h"

#include <chrono>

#include "libraries/kx-library/core/KXMessageBridge.h"
#include "platform/android/AndroidLog.h"

namespace host {
namespace {

// The desktop host sets the bridge's handlers and starts its UI thread before the app sends
// anything; the bridge's entry point must be there too.
bool installHostHandlers(JNIEnv* env) {
  // A failed lookup or call leaves a Java exception pending, and most JNI calls are not allowed
  // until it is cleared.
  const auto describeFailure = [env] {
    env->ExceptionDescribe();
    env->ExceptionClear();
  };
  jclass bridge = env->FindClass("com/kx/core/MessageBridge");
  if (bridge == nullptr) {
    describeFailure();
    return false;
  }
  // The lookup only proves that the method exists; its ID is not kept.
  const bool bridgeUsable = env->GetStaticMethodID(bridge, "staticCall",
                                                   "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;") != nullptr;
  env->DeleteLocalRef(bridge);
  if (!bridgeUsable) {
    describeFailure();
    return false;
  }
  jclass desktopHost = env->FindClass("com/zolt/dravlon/desktop/DesktopHost");
  if (desktopHost == nullptr) {
    describeFailure();
    return false;
  }
  jmethodID install = env->GetStaticMethodID(desktopHost, "install", "()V");
  if (install != nullptr) {
    env->CallStaticVoidMethod(desktopHost, install);
  }
  env->DeleteLocalRef(desktopHost);
  // Covers both a missing method and an `install` that threw; deleting a local reference is
  // allowed while an exception is pending.
  if (install == nullptr || env->ExceptionCheck()) {
    describeFailure();
    return false;
  }
  return true;
}

}  // namespace

std::string hostJarPath() { return DRAVLON_HOST_JAR; }

std::unique_ptr<stage::JavaVirtualMachine> startJavaHost(const JavaHostSettings& settings) {
  stage::JavaVmSettings vmSettings;
  vmSettings.classPath.push_back(hostJarPath());
  // The host's jar stays first, so its classes win over others of the same name in the caller's
  // entries.
  vmSettings.classPath.insert(vmSettings.classPath.end(), settings.classPath.begin(), settings.classPath.end());
  // The program, not the machine, owns its signals (interrupt, terminate, quit).
  vmSettings.options.push_back("-Xrs");
  if (!settings.dataDirectory.empty()) {
    vmSettings.options.push_back("-Ddravlon.dataDir=" + settings.dataDirectory);
  }
  // The caller's options come last, after the host's own.
  vmSettings.options.insert(vmSettings.options.end(), settings.options.begin(), settings.options.end());
  const auto start = std::chrono::steady_clock::now();
  auto machine = stage::JavaVirtualMachine::start(vmSettings);
  if (machine == nullptr) {
    return nullptr;
  }
  // The natives are bound first, since installing the handlers already runs Java code.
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
  // On failure the entry is not called; a caller that needs it regardless must check for null.
  if (machine != nullptr && startUpEntry) {
    startUpEntry(machine->env());
  }
  return machine;
}

}  // namespace host
