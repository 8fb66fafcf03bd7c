// The page-view arithmetic: fits, zoom steps and their limits, frame and
// shadow, wheel distance, status text.
#include <gtest/gtest.h>

#include <ostream>

#include "components/QVPREVFRMFit.h"
#include "tests/support/case_name.h"

void PrintTo(const TqvImageBounds& b, std::ostream* os) {
  *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << ")";
}

namespace {

constexpr double kA4Aspect = 2969.0 / 2099.0;

struct WholeCase {
  const char* name;
  double aspect;
  int boxWidth;
  int boxHeight;
  TqvImageBounds expected;
};

class FitWholePageTest : public testing::TestWithParam<WholeCase> {};

TEST_P(FitWholePageTest, PlacesThePage) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(FitWholePage(c.aspect, c.boxWidth, c.boxHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWholePageTest,
    testing::Values(
        // A portrait page in a wide box fills the height and is centred.
        WholeCase{"A4InWideBox", kA4Aspect, 878, 441, {294, 15, 290, 411}},
        // The same aspect as the box takes the width branch.
        WholeCase{"EqualAspect", 0.5, 800, 400, {15, 7, 770, 385}},
        // A landscape page in a tall box fills the width and is centred.
        WholeCase{"LandscapeInTallBox", 2099.0 / 2969.0, 400, 900, {15, 319, 370, 261}},
        // An odd leftover halves toward zero.
        WholeCase{"OddLeftover", 2.0, 100, 100, {32, 15, 35, 70}}),
    [](const testing::TestParamInfo<WholeCase>& info) { return info.param.name; });

TEST(FitPageWidthTest, StartsAtTheMarginAndKeepsTheAspect) {
  EXPECT_EQ(FitPageWidth(kA4Aspect, 878), (TqvImageBounds{15, 15, 848, 1199}));
}

struct ZoomCase {
  int width;
  int out;
  int in;
};

class ZoomStepTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomStepTest, TruncatesEachStep) {
  EXPECT_EQ(ZoomedOutWidth(GetParam().width), GetParam().out);
  EXPECT_EQ(ZoomedInWidth(GetParam().width), GetParam().in);
}

// 100 * 100 / 90 is 111.1; 111 * 90 / 100 is 99.9: in then out is not back.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomStepTest,
                         testing::Values(ZoomCase{112, 100, 124}, ZoomCase{100, 90, 111},
                                         ZoomCase{111, 99, 123}, ZoomCase{101, 90, 112},
                                         ZoomCase{90, 81, 100}),
                         [](const auto& info) { return CaseName("width", info.param.width); });

TEST(ZoomLimitTest, ZoomOutStopsAtOneHundredPixels) {
  EXPECT_TRUE(CanZoomOut(101));
  EXPECT_FALSE(CanZoomOut(100));
  EXPECT_FALSE(CanZoomOut(40));
}

TEST(ZoomLimitTest, ZoomInStopsAtTwiceTheScreenWidthOrThriceItsHeight) {
  EXPECT_TRUE(CanZoomIn(2047, 2303, 1024, 768));
  EXPECT_FALSE(CanZoomIn(2048, 100, 1024, 768));
  EXPECT_FALSE(CanZoomIn(100, 2304, 1024, 768));
}

TEST(FrameTest, FrameAndShadowSurroundTheImage) {
  const TRect image = Bounds(294, 15, 290, 411);
  EXPECT_EQ(FrameBounds(image), Bounds(293, 14, 291, 412));
  EXPECT_EQ(ShadowBounds(image), Bounds(296, 17, 292, 413));
}

TEST(WheelTest, OneFifthOfTheDeltaTowardZero) {
  EXPECT_EQ(WheelScrollDistance(-120), -24);
  EXPECT_EQ(WheelScrollDistance(120), 24);
  EXPECT_EQ(WheelScrollDistance(-7), -1);
  EXPECT_EQ(WheelScrollDistance(4), 0);
}

TEST(StatusTextTest, PageOfCountAndPaper) {
  EXPECT_EQ(PageStatusText(2, 5, "A4"), " Page  2/5  A4");
  EXPECT_EQ(PageStatusText(10, 12, ""), " Page  10/12  ");
}

}  // namespace
