#pragma once

#include <jni.h>

namespace kx::core {

// A static host method found by name and signature. Owns its class
// reference (a local reference), which it deletes when it goes.
struct JniMethodInfo {
  JniMethodInfo(JNIEnv* environment, jclass classId, jmethodID methodId);
  ~JniMethodInfo();
  JniMethodInfo(const JniMethodInfo&) = delete;
  JniMethodInfo& operator=(const JniMethodInfo&) = delete;

  JNIEnv* environment;
  jclass classId;
  jmethodID methodId;
};

}  // namespace kx::core
