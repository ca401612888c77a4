#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kx {

/// The MD5 digest of the text's bytes as 32 lower-case hexadecimal characters.
std::string generateMd5(const std::string& text);

namespace detail {

/// Incremental MD5: feed bytes with `update`, then `finalize` once; later calls change nothing.
class MD5 {
public:
    MD5();
    /// Digests the text and finalises at once.
    explicit MD5(const std::string& text);

    void update(const unsigned char* bytes, std::size_t length);
    void update(const char* bytes, std::size_t length);
    MD5& finalize();
    /// The digest in hexadecimal; the empty text before `finalize`.
    std::string hexdigest() const;

private:
    static constexpr std::size_t kBlockBytes = 64;

    void transform(const unsigned char block[kBlockBytes]);

    bool finalized_ = false;
    std::array<unsigned char, kBlockBytes> buffer_{};
    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, 16> digest_{};
};

} // namespace detail

} // namespace kx
