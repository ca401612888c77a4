/*
 * Computes MD5 digests of byte sequences that may arrive in pieces. Bytes gather in a 64-byte
 * buffer, and whenever it is full transform mixes it into the four state words. Finalising sends
 * the padding and the message length down the same path, then writes the state out as 16 bytes,
 * which hexdigest prints. Once finalised, an object takes no more input.
 */
#include "libraries/kx-library/KXMd5.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kx {
namespace {

constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr std::array<int, 64> kShifts = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

// Needs bits from 1 to 31, as a shift by 32 would be undefined; the table's entries run from 4 to
// 23.
std::uint32_t rotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

std::string generateMd5(const std::string& text) {
    return detail::MD5(text).hexdigest();
}

namespace detail {

MD5::MD5() = default;

MD5::MD5(const std::string& text) {
    update(text.data(), text.size());
    finalize();
}

void MD5::update(const char* bytes, std::size_t length) {
    update(reinterpret_cast<const unsigned char*>(bytes), length);
}

void MD5::update(const unsigned char* bytes, std::size_t length) {
    if (finalized_) {
        return;
    }
    // The byte count also tells how full the buffer is, so it is read before the new length is
    // added. With 60 bytes waiting, an update of 10 takes 4, transforms the block and keeps 6; the
    // count of 70 gives 6 again next time.
    std::size_t buffered = byteCount_ % kBlockBytes;
    byteCount_ += length;
    while (length > 0) {
        const std::size_t taken = std::min(length, kBlockBytes - buffered);
        std::memcpy(buffer_.data() + buffered, bytes, taken);
        buffered += taken;
        bytes += taken;
        length -= taken;
        if (buffered == kBlockBytes) {
            transform(buffer_.data());
            buffered = 0;
        }
    }
}

MD5& MD5::finalize() {
    if (finalized_) {
        return *this;
    }
    // Taken before the padding goes through update, which would count the padding bytes as well.
    const std::uint64_t bitLength = byteCount_ * 8;
    const std::size_t buffered = byteCount_ % kBlockBytes;
    // Padding must end 8 bytes short of a full block. With 3 bytes buffered it is 53; with 56 the
    // length no longer fits, so it is 64 and runs into a further block. That is the longest case,
    // and tail has room for it.
    const std::size_t padding = buffered < 56 ? 56 - buffered : 120 - buffered;
    std::array<unsigned char, kBlockBytes + 8> tail{};
    tail[0] = 0x80;
    for (int i = 0; i < 8; ++i) {
        tail[padding + i] = static_cast<unsigned char>(bitLength >> (8 * i));
    }
    update(tail.data(), padding + 8);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Lowest byte first, whatever the byte order of the machine.
            digest_[4 * i + j] = static_cast<unsigned char>(state_[i] >> (8 * j));
        }
    }
    // Set only now, because update ignores its input once this is true and the padding would be
    // lost.
    finalized_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized_) {
        return "";
    }
    // Two digits for each of 16 bytes, plus the terminator that snprintf writes after every pair
    // and the next pair overwrites.
    char hex[33];
    for (std::size_t i = 0; i < digest_.size(); ++i) {
        std::snprintf(hex + 2 * i, 3, "%02x", digest_[i]);
    }
    return std::string(hex, 32);
}

void MD5::transform(const unsigned char block[kBlockBytes]) {
    std::array<std::uint32_t, 16> words{};
    for (int i = 0; i < 16; ++i) {
        // Putting the words together from single bytes makes the result independent of the
        // machine's byte order and of the block's alignment.
        words[i] = std::uint32_t(block[4 * i]) | std::uint32_t(block[4 * i + 1]) << 8 |
                   std::uint32_t(block[4 * i + 2]) << 16 | std::uint32_t(block[4 * i + 3]) << 24;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each group of 16 steps uses all 16 words once, in its own order: this one starts
            // with words 1, 6, 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // Computed before the four variables move along, since it needs their old values. The sums
        // wrap at 32 bits, as the algorithm requires.
        const std::uint32_t rotated = rotateLeft(a + f + kSines[i] + words[g], kShifts[i]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

} // namespace detail

} // namespace kx
