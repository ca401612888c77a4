#pragma once

#include <jni.h>
#include <pthread.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "libraries/kx-library/core/KXJniMethodInfo.h"
#include "libraries/kx-library/core/KXJniString.h"

namespace kx::core {

// The host's virtual machine and every thread's way into it. Threads that
// this library attaches are detached when they end.
class JniUtils {
 public:
  static void setVm(JavaVM* vm);
  static JavaVM* getVm() { return vm_; }

  // Records the calling thread as the engine thread.
  static void markEngineThread();

  // The calling thread's environment, attaching the thread on first use.
  // Throws std::runtime_error before setVm; null when the machine refuses.
  static JNIEnv* getEnv();
  static JNIEnv* cacheEnv();
  static void detachCurrentThread(void* value);

  // Describes a pending host exception in the log and clears it.
  static void checkException();

  static std::string toString(jstring string);
  static std::string toString(JNIEnv* environment, jstring string);
  static JniString toJavaString(const std::string& text);
  static JniString toJavaString(const std::u16string& text);

  // Null (and a log line) when the class or the method is not there.
  static std::unique_ptr<JniMethodInfo> getStaticMethodInfo(const char* className, const char* methodName,
                                                            const char* signature);

 private:
  static JavaVM* vm_;
  static pthread_key_t threadKey_;
  static std::atomic<std::thread::id> engineThreadId_;
  static std::atomic<bool> isEngineThreadMarked_;
};

}  // namespace kx::core
