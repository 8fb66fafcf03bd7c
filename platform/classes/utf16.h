// Conversions between the UTF-8 text of this platform and the UTF-16 units
// that the component stream stores for wide strings (vaWString).
//
// Invalid input never fails: a malformed UTF-8 byte counts as, and converts
// to, U+FFFD, and so does an unpaired surrogate on the way back.
#pragma once

#include <cstdint>
#include <string>

bool IsAscii(const std::string& text);
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);
// Appends the UTF-8 form of one code point (U+FFFD for an invalid one).
void AppendUtf8(std::string& out, uint32_t codePoint);
// Decodes the UTF-8 sequence at text[index]: the code point and its length in
// bytes, or 0 bytes when the sequence is malformed (overlong, surrogate,
// truncated or beyond U+10FFFF).
struct Utf8Char {
  uint32_t codePoint;
  size_t length;
};
Utf8Char DecodeUtf8(const std::string& text, size_t index);
