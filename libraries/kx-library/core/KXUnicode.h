#pragma once

#include <string>
#include <string_view>

namespace kx::core {

// Conversions between the native side's UTF-8 and the host's UTF-16, valid
// for every code point (the JNI's own UTF-8 is a modified form that breaks
// characters outside the Basic Multilingual Plane). A malformed sequence
// becomes U+FFFD instead of failing.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace kx::core
