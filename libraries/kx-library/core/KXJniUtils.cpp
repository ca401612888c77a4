#include "libraries/kx-library/core/KXJniUtils.h"

#include <mutex>
#include <stdexcept>

#include "libraries/kx-library/core/KXLogger.h"
#include "libraries/kx-library/core/KXUnicode.h"

namespace kx::core {

JavaVM* JniUtils::vm_ = nullptr;
pthread_key_t JniUtils::threadKey_;
std::atomic<std::thread::id> JniUtils::engineThreadId_;
std::atomic<bool> JniUtils::isEngineThreadMarked_ = false;

void JniUtils::setVm(JavaVM* vm) {
  static std::once_flag keyCreated;
  std::call_once(keyCreated, [] { pthread_key_create(&threadKey_, &JniUtils::detachCurrentThread); });
  vm_ = vm;
}

void JniUtils::markEngineThread() {
  engineThreadId_ = std::this_thread::get_id();
  isEngineThreadMarked_ = true;
}

JNIEnv* JniUtils::getEnv() {
  if (isEngineThreadMarked_ && engineThreadId_.load() != std::this_thread::get_id()) {
    Logger::getSystemLogger().error("%s: current thread is not stage thread!", __PRETTY_FUNCTION__);
  }
  if (vm_ != nullptr) {
    if (auto* cached = static_cast<JNIEnv*>(pthread_getspecific(threadKey_))) {
      return cached;
    }
  }
  return cacheEnv();
}

JNIEnv* JniUtils::cacheEnv() {
  if (vm_ == nullptr) {
    throw std::runtime_error("java vm has not been set, call setVm in main first!");
  }
  JNIEnv* environment = nullptr;
  const jint result = vm_->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_4);
  switch (result) {
    case JNI_OK:
      // Attached by the machine itself or by its owner: not ours to detach,
      // so it stays out of the key whose destructor detaches.
      return environment;
    case JNI_EDETACHED:
      if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&environment), nullptr) < 0) {
        Logger::getSystemLogger().error("%s: failed to get the environment using AttachCurrentThread!",
                                        __PRETTY_FUNCTION__);
        return nullptr;
      }
      pthread_setspecific(threadKey_, environment);
      return environment;
    case JNI_EVERSION:
      Logger::getSystemLogger().error("%s: JNI interface version 1.4 not supported!", __PRETTY_FUNCTION__);
      return nullptr;
    default:
      Logger::getSystemLogger().error("%s: failed to get the environment using GetEnv!", __PRETTY_FUNCTION__);
      return nullptr;
  }
}

void JniUtils::detachCurrentThread(void* /*value*/) { vm_->DetachCurrentThread(); }

void JniUtils::checkException() {
  JNIEnv* environment = getEnv();
  if (environment != nullptr && environment->ExceptionCheck()) {
    environment->ExceptionDescribe();
    environment->ExceptionClear();
  }
}

std::string JniUtils::toString(jstring string) {
  if (string == nullptr) {
    return {};
  }
  JNIEnv* environment = getEnv();
  if (environment == nullptr) {
    return {};
  }
  std::string text = toString(environment, string);
  checkException();
  return text;
}

std::string JniUtils::toString(JNIEnv* environment, jstring string) {
  if (string == nullptr) {
    return {};
  }
  std::u16string units(static_cast<size_t>(environment->GetStringLength(string)), u'\0');
  environment->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

JniString JniUtils::toJavaString(const std::string& text) { return toJavaString(utf8ToUtf16(text)); }

JniString JniUtils::toJavaString(const std::u16string& text) { return JniString(getEnv(), text); }

std::unique_ptr<JniMethodInfo> JniUtils::getStaticMethodInfo(const char* className, const char* methodName,
                                                             const char* signature) {
  JNIEnv* environment = getEnv();
  if (environment == nullptr) {
    return nullptr;
  }
  jclass classId = environment->FindClass(className);
  checkException();
  if (classId == nullptr) {
    Logger::getSystemLogger().error("%s: can not find class %s", __PRETTY_FUNCTION__, className);
    return nullptr;
  }
  jmethodID methodId = environment->GetStaticMethodID(classId, methodName, signature);
  checkException();
  if (methodId == nullptr) {
    Logger::getSystemLogger().error("%s: can not find static method %s in %s with signature %s",
                                    __PRETTY_FUNCTION__, methodName, className, signature);
    environment->DeleteLocalRef(classId);
    return nullptr;
  }
  return std::make_unique<JniMethodInfo>(environment, classId, methodId);
}

}  // namespace kx::core
