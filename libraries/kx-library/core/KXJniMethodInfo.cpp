#include "libraries/kx-library/core/KXJniMethodInfo.h"

namespace kx::core {

JniMethodInfo::JniMethodInfo(JNIEnv* environment, jclass classId, jmethodID methodId)
    : environment(environment), classId(classId), methodId(methodId) {}

JniMethodInfo::~JniMethodInfo() {
  if (classId != nullptr) {
    environment->DeleteLocalRef(classId);
  }
}

}  // namespace kx::core
