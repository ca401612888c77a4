#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <string>

#include "libraries/kx-library/core/KXSpinLock.h"

namespace kx::core {

// The native end of the channel of tagged text messages to and from the host.
class MessageBridge {
 public:
  using Handler = std::function<std::string(const std::string& message)>;

  // The process-wide bridge that the host's calls reach.
  static MessageBridge& getInstance();

  // Native to host. Throws std::runtime_error "Method not found!" when the
  // host's entry point is missing; a host exception gives the empty reply.
  std::string call(const std::string& tag, const std::string& message = std::string());

  // False when the tag already has a handler, which stays.
  bool registerHandler(Handler handler, const std::string& tag);
  bool deregisterHandler(const std::string& tag);

  // Host to native: the tag's handler's reply, the empty text without one.
  std::string callCpp(const std::string& tag, const std::string& message);

 private:
  SpinLock lock_;
  std::map<std::string, Handler> handlers_;
};

// Binds the host's native method callCpp of com.kx.core.internal.MessageBridge
// for a host that did not load this library itself (the desktop starts its
// virtual machine in-process). False, with the host exception cleared, when
// the class is missing.
bool registerMessageBridgeNatives(JNIEnv* environment);

}  // namespace kx::core

extern "C" JNIEXPORT jstring JNICALL Java_com_kx_core_internal_MessageBridge_callCpp(JNIEnv* environment,
                                                                                    jclass hostClass, jstring tag,
                                                                                    jstring message);
