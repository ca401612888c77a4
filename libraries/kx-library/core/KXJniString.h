#pragma once

#include <jni.h>

#include <string>

namespace kx::core {

// A host string made from UTF-16 text. Owns the local reference and deletes
// it when it goes.
class JniString {
 public:
  JniString(JNIEnv* environment, const std::u16string& text);
  ~JniString();
  JniString(JniString&& other) noexcept;
  JniString& operator=(JniString&& other) noexcept;
  JniString(const JniString&) = delete;
  JniString& operator=(const JniString&) = delete;

  jstring get() const { return string_; }

 private:
  void reset();

  JNIEnv* environment_;
  jstring string_;
};

}  // namespace kx::core
