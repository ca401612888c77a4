/*
 * Computes the SHA-1 digest of a text and writes it as 40 lower-case hexadecimal digits. The
 * input's whole blocks are processed straight from the caller's memory, then a padded copy of the
 * rest. Each block updates the same five state words, so the blocks must be taken in order.
 */
#include "libraries/kx-library/KXSha1.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kx {
namespace {

constexpr std::size_t kBlockBytes = 64;

std::uint32_t rotateLeft(std::uint32_t value, int bits) {
    // Bits must lie between 1 and 31, as a shift by 32 is undefined; the calls here use 1, 5 and
    // 30.
    return (value << bits) | (value >> (32 - bits));
}

void processBlock(const unsigned char* block, std::array<std::uint32_t, 5>& state) {
    std::array<std::uint32_t, 80> words{};
    for (int i = 0; i < 16; ++i) {
        // Reads the bytes most significant first, whatever the machine's byte order. The casts
        // come before the shifts because a byte of 0x80 or more, promoted to int, would not fit
        // after a shift by 24.
        words[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
                   std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    }
    for (int i = 16; i < 80; ++i) {
        words[i] = rotateLeft(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5a827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ed9eba1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8f1bbcdc;
        } else {
            f = b ^ c ^ d;
            k = 0xca62c1d6;
        }
        // Unsigned sums wrap modulo 2 to the 32nd, as the algorithm requires. The value is
        // computed before the shuffle below, which overwrites its inputs.
        const std::uint32_t next = rotateLeft(a, 5) + f + e + k + words[i];
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    }
    // The working values are added to the old state instead of replacing it, which chains each
    // block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

} // namespace

std::string generateSha1(const std::string& text) {
    unsigned char digest[20];
    char hex[41];
    detail::calc(text.data(), text.size(), digest);
    detail::convertByteToHexString(digest, hex);
    return hex;
}

namespace detail {

void calc(const void* data, std::size_t length, unsigned char out[20]) {
    std::array<std::uint32_t, 5> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    const auto* bytes = static_cast<const unsigned char*>(data);
    // For 130 bytes this is 128: two blocks are processed in place and 2 bytes are left for the
    // tail.
    std::size_t whole = length - length % kBlockBytes;
    for (std::size_t offset = 0; offset < whole; offset += kBlockBytes) {
        processBlock(bytes + offset, state);
    }

    // The tail, the 0x80 marker and the full 64-bit bit length fill one or two last blocks.
    std::array<unsigned char, 2 * kBlockBytes> tail{};
    const std::size_t rest = length - whole;
    // Skips the copy when nothing is left, so that empty input with a null pointer does not reach
    // memcpy.
    if (rest > 0) {
        std::memcpy(tail.data(), bytes + whole, rest);
    }
    tail[rest] = 0x80;
    // The marker takes 1 byte and the length 8. With 55 bytes left the sum is exactly 64 and one
    // block is enough; with 56 it is 65 and two are needed. The gap between stays zero from the
    // array's initialisation.
    const std::size_t tailBytes = rest + 1 + 8 <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
    const std::uint64_t bitLength = std::uint64_t(length) * 8;
    for (int i = 0; i < 8; ++i) {
        // Written from the end backwards, so the lowest byte comes last: for "abc" the length is
        // 24 bits and byte 63 of the tail is 24.
        tail[tailBytes - 1 - i] = static_cast<unsigned char>(bitLength >> (8 * i));
    }
    for (std::size_t offset = 0; offset < tailBytes; offset += kBlockBytes) {
        processBlock(tail.data() + offset, state);
    }

    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Each state word goes out most significant byte first, with shifts of 24, 16, 8 and
            // 0.
            out[4 * i + j] = static_cast<unsigned char>(state[i] >> (24 - 8 * j));
        }
    }
}

void convertByteToHexString(const unsigned char bytes[20], char out[41]) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 20; ++i) {
        // The high half comes first: 0xaf becomes "af".
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
    // The caller above builds its string from the array up to this zero, hence 41 characters for
    // 40 digits.
    out[40] = '\0';
}

} // namespace detail

} // namespace kx
