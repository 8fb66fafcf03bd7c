// Map modes, extents, origins and the clip region in logical units.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/graphics/drawing_functions.h"

namespace {

struct MappingCase {
  const char* name;
  int mode;
  TSize windowExt, viewportExt;
  TPoint windowOrg, viewportOrg;
  TPoint logical, device;
};

class Mapping : public testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, LogicalPointLandsOnDevicePoint) {
  const MappingCase& c = GetParam();
  DeviceContext dc{DeviceCaps{}};
  SetMapMode(&dc, c.mode);
  SetWindowExtEx(&dc, c.windowExt.cx, c.windowExt.cy, nullptr);
  SetViewportExtEx(&dc, c.viewportExt.cx, c.viewportExt.cy, nullptr);
  SetWindowOrgEx(&dc, c.windowOrg.X, c.windowOrg.Y, nullptr);
  SetViewportOrgEx(&dc, c.viewportOrg.X, c.viewportOrg.Y, nullptr);
  POINT p = c.logical;
  ASSERT_TRUE(LPtoDP(&dc, &p, 1));
  EXPECT_EQ(p, c.device);
  ASSERT_TRUE(DPtoLP(&dc, &p, 1));
  EXPECT_NEAR(p.X, c.logical.X, 2);
  EXPECT_NEAR(p.Y, c.logical.Y, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mapping,
    testing::Values(
        // Extents do not count in MM_TEXT; origins do.
        MappingCase{"text", MM_TEXT, {10, 10}, {20, 20}, {5, 0}, {0, 7}, {15, 3}, {10, 10}},
        // A4 page in 0.1 mm onto 600 dpi pixels.
        MappingCase{"a4",
                    MM_ANISOTROPIC,
                    {2099, 2969},
                    {4958, 7013},
                    {0, 0},
                    {0, 0},
                    {1000, 2000},
                    {2362, 4724}},
        // Printer canvas: print offset in the window origin, margin in the viewport origin.
        MappingCase{"printer",
                    MM_ANISOTROPIC,
                    {2099, 2969},
                    {4960, 7014},
                    {-50, 0},
                    {-120, -120},
                    {0, 0},
                    {-2, -120}},
        // Isotropic uses the smaller scale in both directions.
        MappingCase{"iso", MM_ISOTROPIC, {100, 100}, {200, 50}, {0, 0}, {0, 0}, {10, 10}, {5, 5}},
        // Negative extent turns the axis.
        MappingCase{
            "flip", MM_ANISOTROPIC, {100, 100}, {100, -100}, {0, 0}, {0, 100}, {10, 10}, {10, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mapping, SetFunctionsReportThePreviousValues) {
  DeviceContext dc{DeviceCaps{}};
  EXPECT_EQ(SetMapMode(&dc, MM_ANISOTROPIC), MM_TEXT);
  SetWindowExtEx(&dc, 30, 40, nullptr);
  SIZE previousExt;
  SetWindowExtEx(&dc, 1, 1, &previousExt);
  EXPECT_EQ(previousExt, TSize(30, 40));
  SetViewportOrgEx(&dc, 3, 4, nullptr);
  POINT previousOrg;
  SetViewportOrgEx(&dc, 0, 0, &previousOrg);
  EXPECT_EQ(previousOrg, TPoint(3, 4));
  EXPECT_EQ(SetMapMode(&dc, MM_TEXT), MM_ANISOTROPIC);
  SIZE ext;
  GetWindowExtEx(&dc, &ext);
  EXPECT_EQ(ext, TSize(1, 1));
  EXPECT_EQ(SetMapMode(&dc, 42), 0);
  EXPECT_EQ(GetMapMode(&dc), MM_TEXT);
  EXPECT_EQ(SetMapMode(nullptr, MM_TEXT), 0);
}

TEST(Clip, IntersectsInLogicalUnitsAndStaysWhenMappingChanges) {
  DeviceCaps caps;
  caps.horzRes = 1000;
  caps.vertRes = 1000;
  DeviceContext dc(caps);
  SetMapMode(&dc, MM_ANISOTROPIC);
  SetWindowExtEx(&dc, 100, 100, nullptr);
  SetViewportExtEx(&dc, 200, 200, nullptr);
  EXPECT_EQ(IntersectClipRect(&dc, 10, 20, 60, 70), SIMPLEREGION);
  EXPECT_EQ(*dc.State().clip, QRect(QPoint(20, 40), QPoint(119, 139)));
  EXPECT_EQ(IntersectClipRect(&dc, 50, 0, 100, 100), SIMPLEREGION);
  EXPECT_EQ(*dc.State().clip, QRect(QPoint(100, 40), QPoint(119, 139)));
  RECT box;
  EXPECT_EQ(GetClipBox(&dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, TRect(50, 20, 60, 70));
  // A later mapping change leaves the clip where it was on the device.
  SetViewportExtEx(&dc, 100, 100, nullptr);
  EXPECT_EQ(*dc.State().clip, QRect(QPoint(100, 40), QPoint(119, 139)));
  EXPECT_EQ(IntersectClipRect(&dc, 0, 0, 10, 10), NULLREGION);
}

// The same rectangle converted under mappings that differ in one value each,
// right after a conversion under the first: each gets its own device
// rectangle.
TEST(Clip, SameRectangleFollowsEachMappingValue) {
  DrawingState base;
  base.mapMode = MM_ANISOTROPIC;
  base.windowExt = TSize(100, 100);
  base.viewportExt = TSize(200, 300);
  const std::vector<std::function<void(DrawingState&)>> changes = {
      [](DrawingState& s) { s.mapMode = MM_ISOTROPIC; },
      [](DrawingState& s) { s.windowOrg = TPoint(5, 0); },
      [](DrawingState& s) { s.windowOrg = TPoint(0, 5); },
      [](DrawingState& s) { s.viewportOrg = TPoint(7, 0); },
      [](DrawingState& s) { s.viewportOrg = TPoint(0, 7); },
      [](DrawingState& s) { s.windowExt = TSize(50, 100); },
      [](DrawingState& s) { s.windowExt = TSize(100, 50); },
      [](DrawingState& s) { s.viewportExt = TSize(400, 300); },
      [](DrawingState& s) { s.viewportExt = TSize(200, 600); },
  };
  const TRect logical(10, 20, 60, 70);
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    DrawingState changed = base;
    changes[i](changed);
    const TPoint a = LogicalPointToDevice(changed, logical.TopLeft());
    const TPoint b = LogicalPointToDevice(changed, logical.BottomRight());
    LogicalRectToDevice(base, logical);
    EXPECT_EQ(LogicalRectToDevice(changed, logical), QRect(a.X, a.Y, b.X - a.X, b.Y - a.Y));
  }
  // And another rectangle under the same mapping.
  LogicalRectToDevice(base, logical);
  EXPECT_EQ(LogicalRectToDevice(base, TRect(0, 0, 10, 10)), QRect(0, 0, 20, 30));
}

}  // namespace
