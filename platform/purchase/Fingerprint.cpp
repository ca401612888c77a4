/*
 * Runs the key, the text and the key again through one hash state and returns 16 lower-case hex
 * digits.
 */
#include "platform/purchase/Fingerprint.h"

#include <cstdint>
#include <cstdio>

namespace stage::purchase {

namespace {

std::uint64_t mix(std::uint64_t hash, const std::string& text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

std::string Fingerprint::of(const std::string& key, const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  hash = mix(hash, key);
  // A zero byte marks the boundary, so "ab" with "c" feeds other bytes than "a" with "bc".
  hash = mix(hash, std::string(1, '\0'));
  hash = mix(hash, text);
  hash = mix(hash, std::string(1, '\0'));
  hash = mix(hash, key);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

}  // namespace stage::purchase
