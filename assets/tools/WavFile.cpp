/*
 * Converts between WAV bytes and float samples through small little-endian helpers. Reading loads
 * the whole file and walks its chunks until the sound data, using the format chunk met on the way;
 * writing builds the complete file in memory before opening the target.
 */
#include "assets/tools/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assets {
namespace {

// Assembles the value byte by byte, so neither the host's byte order nor alignment matters. The
// top byte is widened to unsigned first, because from 0x80 up it would reach the sign bit of an
// int.
std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

}  // namespace

Samples readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path + ": not a WAV file");
    }
    Samples samples;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = le32(&bytes[at + 4]);
        const unsigned char* body = &bytes[at + 8];
        std::size_t available = bytes.size() - (at + 8);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            if (le16(body) != 1) throw std::runtime_error(path + ": not PCM");
            channels = le16(body + 2);
            samples.rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // channels is still 0 when no format chunk came before the data, so that order is
            // required here.
            if (channels == 0 || bits != 16) throw std::runtime_error(path + ": only 16-bit PCM is read");
            // A size larger than the file, such as 0xFFFFFFFF, means everything up to the end.
            std::size_t length = std::min<std::size_t>(size, available);
            std::size_t frame = 2 * static_cast<std::size_t>(channels);
            // Steps over whole frames and reads only the first two bytes of each: stereo advances
            // by 4. An incomplete last frame is dropped.
            for (std::size_t i = 0; i + frame <= length; i += frame) {
                samples.values.push_back(static_cast<std::int16_t>(le16(body + i)) / 32768.0f);
            }
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(path + ": no sound data");
}

void writeWav(const std::string& path, const Samples& samples) {
    std::string data;
    for (float value : samples.values) {
        long level = std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
    }
    std::string out = "RIFF";
    // Counts what follows this field besides the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data header.
    put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(samples.rate));
    put32(out, static_cast<std::uint32_t>(samples.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    std::ofstream file(path, std::ios::binary);
    file << out;
    if (!file) throw std::runtime_error(path + ": cannot write");
}

}  // namespace assets
