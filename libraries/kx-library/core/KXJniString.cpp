#include "libraries/kx-library/core/KXJniString.h"

#include <utility>

namespace kx::core {

JniString::JniString(JNIEnv* environment, const std::u16string& text)
    : environment_(environment),
      string_(environment->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()))) {}

JniString::~JniString() { reset(); }

JniString::JniString(JniString&& other) noexcept
    : environment_(other.environment_), string_(std::exchange(other.string_, nullptr)) {}

JniString& JniString::operator=(JniString&& other) noexcept {
  if (this != &other) {
    reset();
    environment_ = other.environment_;
    string_ = std::exchange(other.string_, nullptr);
  }
  return *this;
}

void JniString::reset() {
  if (string_ != nullptr) {
    environment_->DeleteLocalRef(string_);
    string_ = nullptr;
  }
}

}  // namespace kx::core
