// The half-width to full-width mapping of the page background's bin test.
// Texts of ASCII, half-width katakana, kana and kanji are mapped by a table;
// other texts go through ICU's rule set, whose building is slow, so that the
// first background drawing of a process does not wait for it.
#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <memory>
#include <optional>

#include "components/qvPrev.h"

namespace {

// ICU's rule set turns ASCII and half-width katakana (voiced marks composed)
// into their full-width forms. Built once; null when ICU cannot build it.
const icu::Transliterator* HalfwidthToFullwidth() {
  static const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> created(
        icu::Transliterator::createInstance("Halfwidth-Fullwidth", UTRANS_FORWARD, status));
    if (U_FAILURE(status)) created.reset();
    return created;
  }();
  return transliterator.get();
}

// U+FF61..U+FF9F in their full-width forms (the voiced marks combining).
constexpr char16_t kKatakana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A};
constexpr char16_t kFirstKatakana = 0xFF61;
constexpr char16_t kLastKatakana = 0xFF9F;
constexpr char16_t kVoicedMark = 0xFF9E;
constexpr char16_t kSemiVoicedMark = 0xFF9F;

bool IsHalfWidthKatakana(char16_t c) { return c >= kFirstKatakana && c <= kLastKatakana; }

// Characters the rule set leaves as they are, even before a half-width mark.
bool StaysAsItIs(char16_t c) {
  return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E);
}

// A half-width kana and a following half-width mark as one full-width kana.
std::optional<char16_t> Composed(char16_t kana, char16_t mark) {
  const char16_t full = kKatakana[kana - kFirstKatakana];
  if (mark == kSemiVoicedMark) {
    if (kana >= 0xFF8A && kana <= 0xFF8E) return char16_t(full + 2);  // ハ..ホ
    return std::nullopt;
  }
  if ((kana >= 0xFF76 && kana <= 0xFF84) || (kana >= 0xFF8A && kana <= 0xFF8E))
    return char16_t(full + 1);                  // カ..ト, ハ..ホ
  if (kana == 0xFF73) return char16_t(0x30F4);  // ヴ
  if (kana == 0xFF9C) return char16_t(0x30F7);  // ヷ
  if (kana == 0xFF66) return char16_t(0x30FA);  // ヺ
  return std::nullopt;
}

// The table's mapping; none when the text has a character outside it.
std::optional<icu::UnicodeString> MappedByTable(const icu::UnicodeString& text) {
  icu::UnicodeString mapped;
  for (int32_t i = 0; i < text.length(); ++i) {
    const char16_t c = text[i];
    if (c == u' ') {
      mapped.append(char16_t(0x3000));
    } else if (c > u' ' && c <= u'~') {
      mapped.append(char16_t(c - u'!' + 0xFF01));
    } else if (IsHalfWidthKatakana(c)) {
      const char16_t next = i + 1 < text.length() ? text[i + 1] : 0;
      std::optional<char16_t> composed;
      if (next == kVoicedMark || next == kSemiVoicedMark) composed = Composed(c, next);
      if (composed) ++i;
      mapped.append(composed ? *composed : kKatakana[c - kFirstKatakana]);
    } else if (StaysAsItIs(c)) {
      mapped.append(c);
    } else {
      return std::nullopt;
    }
  }
  return mapped;
}

bool IsWellFormedUtf8(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
  return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

}  // namespace

std::string TCustomqvPrev::ToFullWidth(const std::string& text) {
  if (!IsWellFormedUtf8(text)) return text;
  icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
  if (std::optional<icu::UnicodeString> mapped = MappedByTable(converted)) {
    converted = *mapped;
  } else {
    const icu::Transliterator* transliterator = HalfwidthToFullwidth();
    if (!transliterator) return text;
    transliterator->transliterate(converted);
  }
  if (converted.isBogus()) return text;
  std::string result;
  converted.toUTF8String(result);
  return result;
}
