// Where the hard copy puts the window's picture: 80 % of the printable width,
// a tenth of it off the left, half that from the top, the picture's
// proportions kept with its height rounded half to even.
#include <gtest/gtest.h>

#include "components/QVPREVFRMHardCopy.h"

namespace {

struct RectCase {
  const char* name;
  int printableWidth;
  double ratio;
  TRect expected;
};

class HardCopyRectTest : public testing::TestWithParam<RectCase> {};

TEST_P(HardCopyRectTest, PlacesThePicture) {
  const RectCase& c = GetParam();
  const TRect rect = HardCopyRect(c.printableWidth, c.ratio);
  EXPECT_EQ(rect.Left, c.expected.Left);
  EXPECT_EQ(rect.Top, c.expected.Top);
  EXPECT_EQ(rect.Right, c.expected.Right);
  EXPECT_EQ(rect.Bottom, c.expected.Bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HardCopyRectTest,
    testing::Values(RectCase{"FourByThree", 4800, 600.0 / 800.0, TRect(480, 240, 4320, 3120)},
                    RectCase{"MarginsTruncate", 4819, 1.0, TRect(481, 240, 4338, 4097)},
                    RectCase{"HalfDownToEven", 1000, 2.5 / 800.0, TRect(100, 50, 900, 52)},
                    RectCase{"HalfUpToEven", 1000, 3.5 / 800.0, TRect(100, 50, 900, 54)},
                    RectCase{"TallerThanTheSheet", 4800, 3.0, TRect(480, 240, 4320, 11760)}),
    [](const testing::TestParamInfo<RectCase>& info) { return info.param.name; });

}  // namespace
