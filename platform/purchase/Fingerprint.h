#pragma once

#include <string>

namespace stage::purchase {

// A keyed 64-bit fingerprint (FNV-1a) in hexadecimal: seals the kit's storage with the app's
// secret and signs the desktop market's receipts. A sandbox stand-in, not cryptography.
class Fingerprint {
 public:
  static std::string of(const std::string& key, const std::string& text);
};

}  // namespace stage::purchase
