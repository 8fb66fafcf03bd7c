// ToFullWidth and RoundToInt, the engine's two pure helpers.
#include <gtest/gtest.h>

#include "components/qvPrev.h"

struct FullWidthCase {
  const char* input;
  const char* expected;
};

class FullWidth : public testing::TestWithParam<FullWidthCase> {};

TEST_P(FullWidth, MapsHalfWidthFormsToFullWidth) {
  EXPECT_EQ(TCustomqvPrev::ToFullWidth(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullWidth,
    testing::Values(FullWidthCase{"ﾄﾗｸﾀ", "トラクタ"},              // half-width katakana
                    FullWidthCase{"ｶﾞｷﾞﾊﾟ", "ガギパ"},              // voiced marks composed
                    FullWidthCase{"Tray 1", "Ｔｒａｙ　１"},        // ASCII and space
                    FullWidthCase{"トラクタ給紙", "トラクタ給紙"},  // already full width
                    FullWidthCase{"", ""},
                    FullWidthCase{"\xff\xfe", "\xff\xfe"}));  // not UTF-8: unchanged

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
                                         RoundCase{37.041666666666664, 37}, RoundCase{0.0, 0}));
