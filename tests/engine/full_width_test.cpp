// ToFullWidth and RoundToInt, the engine's two pure helpers.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Cases, FullWidth,
                         testing::Values(FullWidthCase{"half_width_katakana", "ﾄﾗｸﾀ", "トラクタ"},
                                         FullWidthCase{"voiced_marks_composed", "ｶﾞｷﾞﾊﾟ", "ガギパ"},
                                         FullWidthCase{"ascii_and_space", "Tray 1", "Ｔｒａｙ　１"},
                                         FullWidthCase{"already_full_width", "トラクタ給紙",
                                                       "トラクタ給紙"},
                                         FullWidthCase{"empty", "", ""},
                                         FullWidthCase{"not_utf8_kept", "\xff\xfe", "\xff\xfe"}),
                         [](const auto& info) { return CaseName(info.param.name); });

struct RoundCase {
  double x;
  int expected;
};

class RoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt, RoundsHalfAwayFromZero) {
  EXPECT_EQ(TCustomqvPrev::RoundToInt(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToInt,
                         testing::Values(RoundCase{0.5, 1}, RoundCase{-0.5, -1}, RoundCase{2.5, 3},
                                         RoundCase{-2.5, -3}, RoundCase{1.49, 1},
                                         RoundCase{-1.49, -1}, RoundCase{105.8333, 106},
                                         RoundCase{37.041666666666664, 37}, RoundCase{0.0, 0}),
                         [](const auto& info) { return CaseName(info.param.x); });
