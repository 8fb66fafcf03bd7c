/*
 * Converts between UTF-8 and UTF-16, with DecodeUtf8 and AppendUtf8 handling one code point at a
 * time for the loops over whole strings. Malformed input is replaced and the loops carry on, so
 * neither conversion reports an error.
 */
#include "platform/classes/utf16.h"

#include <algorithm>

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
}

Utf8Char DecodeUtf8(const std::string& text, size_t index) {
  const auto byte = [&](size_t i) { return (unsigned char)text[index + i]; };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  size_t length;
  uint32_t code;
  uint32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return {kReplacement, 0};
  }
  // Checked before the continuation bytes are read, so a truncated sequence does not index past
  // the text.
  if (index + length > text.size()) return {kReplacement, 0};
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {kReplacement, 0};
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // The minimum for the length rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {kReplacement, 0};
  return {code, length};
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    Utf8Char c = DecodeUtf8(text, i);
    // A malformed sequence has length 0, so the loop must step one byte itself or it would not
    // end. A lone E2 82 at the end thus gives two U+FFFD.
    i += c.length ? c.length : 1;
    if (c.codePoint >= 0x10000) {
      // Splits the 20 bits above 0x10000 into two halves: U+1F600 gives v = 0xF600, hence D83D and
      // DE00.
      const uint32_t v = c.codePoint - 0x10000;
      out += char16_t(0xD800 + (v >> 10));
      out += char16_t(0xDC00 + (v & 0x3FF));
    } else {
      out += char16_t(c.codePoint);
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  // One unit needs at most three bytes; a surrogate pair takes four for its two units.
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
      ++i;
    } else {
      AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}
