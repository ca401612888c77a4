#pragma once

#include <cstddef>
#include <string>

namespace kx {

/// The SHA-1 digest of the text's bytes as 40 lower-case hexadecimal characters.
std::string generateSha1(const std::string& text);

namespace detail {

/// Computes the 20-byte SHA-1 digest of `length` bytes.
void calc(const void* data, std::size_t length, unsigned char out[20]);
/// Writes 20 bytes as 40 hexadecimal characters and a terminating zero.
void convertByteToHexString(const unsigned char bytes[20], char out[41]);

} // namespace detail

} // namespace kx
