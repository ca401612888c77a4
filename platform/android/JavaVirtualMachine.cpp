/*
 * Starts a Java virtual machine in this process through JNI and ties its end to the owning
 * object's destructor.
 */
#include "platform/android/JavaVirtualMachine.h"

#include "platform/android/AndroidLog.h"

namespace stage {
namespace {

std::string joinClassPath(const std::vector<std::string>& entries) {
  std::string joined = "-Djava.class.path=";
  for (size_t index = 0; index < entries.size(); ++index) {
    // Entries "a.jar" and "b" give "-Djava.class.path=a.jar:b"; no entries leave the path empty.
    joined += (index == 0 ? "" : ":") + entries[index];
  }
  return joined;
}

}  // namespace

std::unique_ptr<JavaVirtualMachine> JavaVirtualMachine::start(const JavaVmSettings& settings) {
  std::vector<std::string> texts{joinClassPath(settings.classPath)};
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options(texts.size());
  for (size_t index = 0; index < texts.size(); ++index) {
    // The options point into the strings of texts, so texts must not change between here and the
    // end of JNI_CreateJavaVM.
    options[index].optionString = texts[index].data();
    options[index].extraInfo = nullptr;
  }
  JavaVMInitArgs arguments{};
  arguments.version = JNI_VERSION_10;
  arguments.nOptions = static_cast<jint>(options.size());
  arguments.options = options.data();
  // An option the machine does not recognize makes the start fail instead of being skipped.
  arguments.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments);
  if (result != JNI_OK) {
    androidLogPrint(LogError, "stage", "the Java virtual machine did not start (JNI_CreateJavaVM gave %d)", result);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique here.
  return std::unique_ptr<JavaVirtualMachine>(new JavaVirtualMachine(vm, env));
}

JavaVirtualMachine::~JavaVirtualMachine() { vm_->DestroyJavaVM(); }

}  // namespace stage
