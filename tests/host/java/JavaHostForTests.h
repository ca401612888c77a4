#pragma once

#include <jni.h>

#include <string>

namespace host::testing {

// The one virtual machine of a test program, started on first use with
// -Xcheck:jni, the host jar and the test jar, a fresh writable directory, and
// handed to kx::core::JniUtils. It lives until the program ends.
JavaVM* javaVm();
const std::string& dataDirectory();

// The calling thread's environment (the machine attaches the first caller).
JNIEnv* env();

// Calls a static String method (String, String) of com.kx.test.Recorder.
std::string recorder(const char* method, const std::string& tag, const std::string& text = std::string());
// Calls a static String method (String, String) of any host class.
std::string callStatic(const char* className, const char* method, const std::string& first,
                       const std::string& second);

}  // namespace host::testing
