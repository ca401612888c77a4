#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

namespace stage {

struct JavaVmSettings {
  std::vector<std::string> classPath;  // jars and folders
  std::vector<std::string> options;    // such as "-Xcheck:jni" or "-Dname=value"
};

// A Java virtual machine started inside this process, as the phone's runtime
// hosts the native library. One per process: the machine cannot be started
// again once it is gone. The starting thread stays attached.
class JavaVirtualMachine {
 public:
  // Null, with a log line, when the machine does not start.
  static std::unique_ptr<JavaVirtualMachine> start(const JavaVmSettings& settings);
  ~JavaVirtualMachine();
  JavaVirtualMachine(const JavaVirtualMachine&) = delete;
  JavaVirtualMachine& operator=(const JavaVirtualMachine&) = delete;

  JavaVM* vm() const { return vm_; }
  // The environment of the thread that started the machine.
  JNIEnv* env() const { return env_; }

 private:
  JavaVirtualMachine(JavaVM* vm, JNIEnv* env) : vm_(vm), env_(env) {}

  JavaVM* vm_;
  JNIEnv* env_;
};

}  // namespace stage
