// The half-width to full-width mapping of the page background's bin test.
#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <memory>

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

bool IsWellFormedUtf8(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
  return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

}  // namespace

std::string TCustomqvPrev::ToFullWidth(const std::string& text) {
  const icu::Transliterator* transliterator = HalfwidthToFullwidth();
  if (!transliterator || !IsWellFormedUtf8(text)) return text;
  icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
  transliterator->transliterate(converted);
  if (converted.isBogus()) return text;
  std::string result;
  converted.toUTF8String(result);
  return result;
}
