// ToFullWidth and RoundToInt, the engine's two pure helpers.
#include <gtest/gtest.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <vector>

#include "components/qvPrev.h"
#include "tests/support/case_name.h"

struct FullWidthCase {
  const char* name;
  const char* input;
  const char* expected;
};

class FullWidth : public testing::TestWithParam<FullWidthCase> {};

TEST_P(FullWidth, MapsHalfWidthFormsToFullWidth) {
  EXPECT_EQ(TCustomqvPrev::ToFullWidth(GetParam().input), GetParam().expected);
}

// The voiced case turns six half-width characters, three letters each with a mark, into three
// composed ones. The bytes FF and FE never occur in UTF-8, so that input must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FullWidth,
                         testing::Values(FullWidthCase{"half_width_katakana", "ﾄﾗｸﾀ", "トラクタ"},
                                         FullWidthCase{"voiced_marks_composed", "ｶﾞｷﾞﾊﾟ", "ガギパ"},
                                         FullWidthCase{"ascii_and_space", "Tray 1", "Ｔｒａｙ　１"},
                                         FullWidthCase{"already_full_width", "トラクタ給紙",
                                                       "トラクタ給紙"},
                                         FullWidthCase{"empty", "", ""},
                                         FullWidthCase{"not_utf8_kept", "\xff\xfe", "\xff\xfe"}),
                         [](const auto& info) { return CaseName(info.param.name); });

namespace {

std::string Utf8(const std::u16string& text) {
  std::string utf8;
  // The length is passed, so the NUL character in the Latin1AndControls range is converted instead
  // of ending the text.
  icu::UnicodeString(text.data(), int32_t(text.size())).toUTF8String(utf8);
  return utf8;
}

// Every character of a range, each on its own and before each half-width
// mark, with the mapping of ICU's rule set.
class IcuMapping {
 public:
  IcuMapping() {
    UErrorCode status = U_ZERO_ERROR;
    rules_.reset(
        icu::Transliterator::createInstance("Halfwidth-Fullwidth", UTRANS_FORWARD, status));
    // Without the rule set the object is good only for Available(), which lets the test skip
    // instead of fail.
    if (U_FAILURE(status)) rules_.reset();
  }
  bool Available() const { return rules_ != nullptr; }

  // Needs Available() to be true, since rules_ is null otherwise. The rules work in place, on a
  // local copy of the text.
  std::string Map(const std::string& text) const {
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
    rules_->transliterate(converted);
    std::string result;
    converted.toUTF8String(result);
    return result;
  }

 private:
  std::unique_ptr<icu::Transliterator> rules_;
};

// For first to last inclusive, gives each character alone and then before each follower: one
// character with three followers yields four texts.
std::vector<std::u16string> TextsOf(char16_t first, char16_t last,
                                    const std::vector<char16_t>& followers) {
  std::vector<std::u16string> texts;
  // The counter is wider than char16_t, so a range ending at 0xFFFF would still end the loop
  // instead of wrapping to 0.
  for (char32_t c = first; c <= last; ++c) {
    texts.push_back(std::u16string(1, char16_t(c)));
    for (char16_t next : followers) texts.push_back({char16_t(c), next});
  }
  return texts;
}

// 95 ASCII and 63 half-width katakana characters, so each character of a half-width range is
// tested in 159 texts.
std::vector<char16_t> AsciiAndHalfWidthKatakana() {
  std::vector<char16_t> all;
  for (char16_t c = 0x20; c <= 0x7E; ++c) all.push_back(c);
  for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) all.push_back(c);
  return all;
}

struct CharacterRange {
  const char* name;
  char16_t first;
  char16_t last;
};

}  // namespace

class FullWidthAsIcu : public testing::TestWithParam<CharacterRange> {};

// ASCII and half-width katakana before every such character, kana, kanji
// and full-width forms before the half-width marks: as ICU's rule set maps
// them.
TEST_P(FullWidthAsIcu, MapsEveryCharacterAndPairAsTheRuleSet) {
  const IcuMapping icu;
  if (!icu.Available()) GTEST_SKIP() << "ICU cannot build its Halfwidth-Fullwidth rule set";
  // The range is recognised by its first character, so changing where one of these two starts in
  // the list below would quietly give it the short follower list.
  const bool halfWidth = GetParam().first == 0x20 || GetParam().first == 0xFF61;
  // The A is an ordinary follower next to the two marks; with three followers the 20992 characters
  // of the Kanji range make 83968 texts.
  const std::vector<char16_t> followers =
      halfWidth ? AsciiAndHalfWidthKatakana() : std::vector<char16_t>{0xFF9E, 0xFF9F, u'A'};
  int mismatches = 0;
  for (const std::u16string& text : TextsOf(GetParam().first, GetParam().last, followers)) {
    const std::string utf8 = Utf8(text);
    const std::string expected = icu.Map(utf8);
    // Every mismatch counts, but only the first five are printed, so a broken range does not flood
    // the log.
    if (TCustomqvPrev::ToFullWidth(utf8) != expected && ++mismatches <= 5)
      ADD_FAILURE() << "\"" << utf8 << "\" gives \"" << TCustomqvPrev::ToFullWidth(utf8)
                    << "\", ICU \"" << expected << "\"";
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FullWidthAsIcu,
                         testing::Values(CharacterRange{"Ascii", 0x20, 0x7E},
                                         CharacterRange{"HalfWidthKatakana", 0xFF61, 0xFF9F},
                                         CharacterRange{"Hiragana", 0x3041, 0x3096},
                                         CharacterRange{"Katakana", 0x30A1, 0x30FF},
                                         CharacterRange{"Kanji", 0x4E00, 0x9FFF},
                                         CharacterRange{"FullWidthForms", 0xFF01, 0xFF5E},
                                         CharacterRange{"Latin1AndControls", 0x00, 0xFF}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundCase {
  double x;
  int expected;
};

class RoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt, RoundsHalfAwayFromZero) {
  EXPECT_EQ(TCustomqvPrev::RoundToInt(GetParam().x), GetParam().expected);
}

// 2.5 to 3 rules out rounding to even, and -2.5 to -3 rules out adding 0.5 and taking the floor.
// 105.8333 and 37.0417 are 30 and 10.5 points in tenths of a millimetre, points * 254 / 72.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToInt,
                         testing::Values(RoundCase{0.5, 1}, RoundCase{-0.5, -1}, RoundCase{2.5, 3},
                                         RoundCase{-2.5, -3}, RoundCase{1.49, 1},
                                         RoundCase{-1.49, -1}, RoundCase{105.8333, 106},
                                         RoundCase{37.041666666666664, 37}, RoundCase{0.0, 0}),
                         [](const auto& info) { return CaseName(info.param.x); });
