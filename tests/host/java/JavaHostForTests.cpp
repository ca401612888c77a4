/*
 * Runs one Java virtual machine for the whole test process and calls static Java methods on it
 * with two strings in and one out. started() builds the machine and its writable directory on
 * first use, and the accessors read from that one record. The start-up callback also hands the
 * machine to JniUtils, whose string conversions callStatic() relies on, so callStatic() goes
 * through env() and thereby started() before it converts anything.
 */
#include "tests/host/java/JavaHostForTests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/java/JavaHost.h"
#include "libraries/kx-library/core/KXJniUtils.h"

namespace host::testing {
namespace {

// Removes the writable directory when the program ends.
struct RemovedAtExit {
  std::string path;
  ~RemovedAtExit() {
    // The error_code overload reports failures here instead of throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

struct Started {
  std::string dataDirectory;
  std::unique_ptr<stage::JavaVirtualMachine> machine;
};

Started& started() {
  // A function-local static is set up once even when threads race for it, and the record is never
  // deleted.
  static Started* instance = [] {
    auto* made = new Started;
    // mkdtemp() replaces the X's in place, so the string must be writable and afterwards holds the
    // real directory name.
    std::string pattern = ::testing::TempDir() + "dravlon-host-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("can not make a writable directory for the host");
    }
    made->dataDirectory = pattern;
    static RemovedAtExit removed{pattern};
    // As the app's start-up entry does: ask the environment for the machine.
    made->machine = startJavaHost({made->dataDirectory, {DRAVLON_TEST_JAR}, {"-Xcheck:jni"}}, [](JNIEnv* env) {
      JavaVM* vm = nullptr;
      env->GetJavaVM(&vm);
      kx::core::JniUtils::setVm(vm);
    });
    if (made->machine == nullptr) {
      throw std::runtime_error("the host did not start");
    }
    return made;
  }();
  return *instance;
}

}  // namespace

JavaVM* javaVm() {
  // recorder() reaches the machine through env(), not through javaVm(); calling javaVm() from here
  // would re-enter this initialiser.
  static const bool recorderLoaded = [] {
    // Loading the class installs its test handlers.
    recorder("lastMessage", "");
    return true;
  }();
  (void)recorderLoaded;
  return started().machine->vm();
}

const std::string& dataDirectory() { return started().dataDirectory; }

JNIEnv* env() {
  JavaVM* vm = started().machine->vm();
  JNIEnv* environment = nullptr;
  // GetEnv() fails on a thread the machine does not know yet, and attaching then supplies its
  // environment.
  if (vm->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) != JNI_OK) {
    vm->AttachCurrentThread(reinterpret_cast<void**>(&environment), nullptr);
  }
  return environment;
}

std::string callStatic(const char* className, const char* method, const std::string& first,
                       const std::string& second) {
  JNIEnv* environment = env();
  jclass hostClass = environment->FindClass(className);
  // A failed lookup leaves a Java exception pending, which must be cleared before further JNI
  // calls are made.
  if (hostClass == nullptr) {
    environment->ExceptionDescribe();
    environment->ExceptionClear();
    throw std::runtime_error(std::string("no class ") + className);
  }
  jmethodID methodId =
      environment->GetStaticMethodID(hostClass, method, "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  if (methodId == nullptr) {
    environment->ExceptionClear();
    environment->DeleteLocalRef(hostClass);
    throw std::runtime_error(std::string("no method ") + method);
  }
  auto firstString = kx::core::JniUtils::toJavaString(first);
  auto secondString = kx::core::JniUtils::toJavaString(second);
  auto reply = static_cast<jstring>(
      environment->CallStaticObjectMethod(hostClass, methodId, firstString.get(), secondString.get()));
  // A Java exception is printed and dropped, so the caller gets no C++ exception for it.
  if (environment->ExceptionCheck()) {
    environment->ExceptionDescribe();
    environment->ExceptionClear();
  }
  std::string text = kx::core::JniUtils::toString(environment, reply);
  // A natively attached thread has no Java frame to return from, so local references would pile up
  // if they were not deleted here.
  environment->DeleteLocalRef(reply);
  environment->DeleteLocalRef(hostClass);
  return text;
}

std::string recorder(const char* method, const std::string& tag, const std::string& text) {
  return callStatic("com/kx/test/Recorder", method, tag, text);
}

}  // namespace host::testing
