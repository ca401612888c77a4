#pragma once

#include <string>

namespace stage::purchase {

// What went wrong in a kit operation: a code of the kit and a readable message.
class Error {
 public:
  enum Code { None = 0, NotInitialized = 1, ItemNotFound = 2, NotPurchasable = 3, InsufficientFunds = 4,
              InvalidArgument = 5 };

  Error() = default;
  Error(int code, std::string message) : code_(code), message_(std::move(message)) {}

  int getCode() const { return code_; }
  const std::string& getMessage() const { return message_; }
  bool isSet() const { return code_ != None; }

  // Fills `out` when the caller asked for the error; false so that callers can `return report(...)`.
  static bool report(Error* out, int code, const std::string& message) {
    if (out) *out = Error(code, message);
    return false;
  }

 private:
  int code_ = None;
  std::string message_;
};

}  // namespace stage::purchase
