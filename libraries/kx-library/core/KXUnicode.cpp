/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. In one direction decodeUtf8
 * validates and advances through the bytes while the caller emits one unit or a surrogate pair; in
 * the other, pairs are joined and appendUtf8 writes one to four bytes. Malformed input never stops
 * a conversion: it yields the replacement character and decoding resumes right after the bad byte
 * or unit.
 */
#include "libraries/kx-library/core/KXUnicode.h"

namespace kx::core {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point at position and advances it; malformed input gives
// the replacement character and skips one byte.
char32_t decodeUtf8(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  size_t length = 0;
  char32_t codePoint = 0;
  // The least code point that needs this length; anything below it is an overlong encoding, which
  // the range check rejects.
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++position;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    ++position;
    return Replacement;
  }
  // A sequence cut off by the end of the text loses one byte at a time: a final E2 82 gives two
  // replacement characters, as 82 cannot lead either.
  if (position + length > text.size()) {
    ++position;
    return Replacement;
  }
  for (size_t index = 1; index < length; ++index) {
    const auto byte = static_cast<unsigned char>(text[position + index]);
    if (!isContinuation(byte)) {
      // Skips the lead alone, so the byte that broke the sequence is decoded afresh: E2 41 gives a
      // replacement, then "A".
      ++position;
      return Replacement;
    }
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Rejects C0 80 (value 0, below 0x80), values past the Unicode limit, and encoded surrogates
  // such as ED A0 80, which decodes to 0xD800.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    ++position;
    return Replacement;
  }
  position += length;
  return codePoint;
}

// Does no validation, so callers must pass a code point that is not a surrogate. 0x20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string converted;
  // Enough for any input: no byte yields more than one unit, and a four-byte sequence yields two.
  converted.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    const char32_t codePoint = decodeUtf8(text, position);
    if (codePoint < 0x10000) {
      converted += static_cast<char16_t>(codePoint);
    } else {
      // 0x1F600 leaves offset 0xF600; its upper bits 0x3D give D83D and its low ten bits 0x200
      // give DE00.
      const char32_t offset = codePoint - 0x10000;
      converted += static_cast<char16_t>(0xD800 + (offset >> 10));
      converted += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
  }
  return converted;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string converted;
  converted.reserve(text.size());
  for (size_t position = 0; position < text.size(); ++position) {
    const char16_t unit = text[position];
    if (isHighSurrogate(unit) && position + 1 < text.size() && isLowSurrogate(text[position + 1])) {
      // Consumes the low half too, so the loop does not meet it again as a lone surrogate. D83D
      // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      const char16_t low = text[++position];
      appendUtf8(converted, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(converted, Replacement);
    } else {
      appendUtf8(converted, unit);
    }
  }
  return converted;
}

}  // namespace kx::core
