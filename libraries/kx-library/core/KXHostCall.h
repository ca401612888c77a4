#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace kx::core {

// Calls into the host side on behalf of the engine thread. The bridge and the JNI helpers throw
// when the host cannot be reached (no virtual machine in this process, as in the sanitizer
// builds, or no bridge class); here that becomes one error line of the system logger naming
// `what`, and the fallback. No exception leaves them.
void logUnansweredHostCall(const char* what, const std::exception* failure) noexcept;

// A call without a result.
template <typename Call>
void callHost(const char* what, Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& failure) {
    logUnansweredHostCall(what, &failure);
  } catch (...) {
    logUnansweredHostCall(what, nullptr);
  }
}

// A call whose result is the fallback when the host does not answer.
template <typename Call, typename Result = std::invoke_result_t<Call>>
Result callHost(const char* what, Call&& call, Result fallback) noexcept {
  try {
    return std::forward<Call>(call)();
  } catch (const std::exception& failure) {
    logUnansweredHostCall(what, &failure);
  } catch (...) {
    logUnansweredHostCall(what, nullptr);
  }
  return fallback;
}

}  // namespace kx::core
