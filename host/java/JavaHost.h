#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaVirtualMachine.h"

namespace host {

struct JavaHostSettings {
  std::string dataDirectory;             // the writable directory the host keeps its files in
  std::vector<std::string> classPath;    // more jars or folders after the host's own
  std::vector<std::string> options;      // more machine options, such as "-Xcheck:jni"
};

// Starts the host's Java half in this process: the virtual machine with the
// host jar on its class path, the native method of the message bridge bound
// and the host's handlers installed (its UI thread running). Null, with a log
// line, when any of it fails. The caller then hands env() of the result to
// the native start-up entry, as the engine does on the phone.
// The machine may be destroyed only after every thread that the app attached
// to it has ended: it waits for them.
std::unique_ptr<stage::JavaVirtualMachine> startJavaHost(const JavaHostSettings& settings);

// The same, then calls the native start-up entry with the starting thread's
// environment (which the entry asks for the virtual machine).
std::unique_ptr<stage::JavaVirtualMachine> startJavaHost(const JavaHostSettings& settings,
                                                         const std::function<void(JNIEnv*)>& startUpEntry);

// Where the build put the host jar.
std::string hostJarPath();

}  // namespace host
