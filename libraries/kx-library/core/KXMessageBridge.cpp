/*
 * Carries tagged text both ways between native code and the host over JNI. Outgoing calls look up
 * a static host method, pass two strings and convert the reply. Incoming calls enter through the
 * exported JNI function, which asks the single bridge object for the tag's handler and returns its
 * text as a host string. The handler map is guarded by a spin lock that is held just for map work,
 * not while a handler runs.
 */
#include "libraries/kx-library/core/KXMessageBridge.h"

#include <mutex>
#include <stdexcept>

#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXLogger.h"
#include "libraries/kx-library/core/KXUnicode.h"

namespace kx::core {

MessageBridge& MessageBridge::getInstance() {
  static MessageBridge bridge;
  return bridge;
}

std::string MessageBridge::call(const std::string& tag, const std::string& message) {
  auto method = JniUtils::getStaticMethodInfo("com/kx/core/MessageBridge", "staticCall",
                                              "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  if (method == nullptr) {
    throw std::runtime_error("Method not found!");
  }
  JNIEnv* environment = method->environment;
  // Named locals keep both host strings alive until the host method has returned.
  const JniString hostTag = JniUtils::toJavaString(tag);
  const JniString hostMessage = JniUtils::toJavaString(message);
  auto reply = static_cast<jstring>(
      environment->CallStaticObjectMethod(method->classId, method->methodId, hostTag.get(), hostMessage.get()));
  // A pending exception would poison the next call into the host.
  JniUtils::checkException();
  std::string text = JniUtils::toString(reply);
  if (reply != nullptr) {
    // A native thread attached to the virtual machine frees its local references only on
    // detaching, so repeated calls would fill the reference table without this.
    environment->DeleteLocalRef(reply);
  }
  return text;
}

bool MessageBridge::registerHandler(Handler handler, const std::string& tag) {
  std::lock_guard guard(lock_);
  // On a duplicate tag try_emplace leaves the stored handler alone and second is false; replacing
  // one takes deregisterHandler first.
  return handlers_.try_emplace(tag, std::move(handler)).second;
}

bool MessageBridge::deregisterHandler(const std::string& tag) {
  std::lock_guard guard(lock_);
  return handlers_.erase(tag) > 0;
}

std::string MessageBridge::callCpp(const std::string& tag, const std::string& message) {
  // Runs on a copy taken under the lock. The lock is not reentrant, so a handler that registers or
  // deregisters a tag would spin forever if it were still held. A handler deregistered meanwhile
  // still finishes this call.
  Handler handler;
  {
    std::lock_guard guard(lock_);
    const auto found = handlers_.find(tag);
    if (found == handlers_.end()) {
      return {};
    }
    handler = found->second;
  }
  return handler(message);
}

bool registerMessageBridgeNatives(JNIEnv* environment) {
  jclass hostClass = environment->FindClass("com/kx/core/internal/MessageBridge");
  if (hostClass == nullptr) {
    // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until it
    // is cleared.
    environment->ExceptionClear();
    Logger::getSystemLogger().error("%s: can not find class com/kx/core/internal/MessageBridge",
                                    __PRETTY_FUNCTION__);
    return false;
  }
  const JNINativeMethod methods[] = {
      {const_cast<char*>("callCpp"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
       reinterpret_cast<void*>(&Java_com_kx_core_internal_MessageBridge_callCpp)},
  };
  const bool registered = environment->RegisterNatives(hostClass, methods, 1) == JNI_OK;
  if (!registered) {
    environment->ExceptionClear();
    Logger::getSystemLogger().error("%s: can not bind callCpp", __PRETTY_FUNCTION__);
  }
  environment->DeleteLocalRef(hostClass);
  return registered;
}

}  // namespace kx::core

extern "C" JNIEXPORT jstring JNICALL Java_com_kx_core_internal_MessageBridge_callCpp(JNIEnv* environment,
                                                                                    jclass /*hostClass*/,
                                                                                    jstring tag, jstring message) {
  using kx::core::JniUtils;
  // Stays empty when the handler throws, so the host then receives an empty string.
  std::string reply;
  // No native exception may cross into the host's frames.
  try {
    reply = kx::core::MessageBridge::getInstance().callCpp(JniUtils::toString(environment, tag),
                                                          JniUtils::toString(environment, message));
  } catch (const std::exception& exception) {
    kx::core::Logger::getSystemLogger().error("%s: the handler failed: %s", __PRETTY_FUNCTION__, exception.what());
  } catch (...) {
    kx::core::Logger::getSystemLogger().error("%s: the handler failed", __PRETTY_FUNCTION__);
  }
  // NewString takes UTF-16 with an explicit length, so characters outside the Basic Multilingual
  // Plane and embedded zero characters survive.
  const std::u16string units = kx::core::utf8ToUtf16(reply);
  return environment->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
