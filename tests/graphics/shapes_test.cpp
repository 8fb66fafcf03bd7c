// Exact pixels of shapes drawn through a canvas onto an image.
#include <gtest/gtest.h>

#include <functional>

#include "pixel_surface.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_functions.h"
#include "tests/support/case_name.h"

namespace {

// Draws lines and rectangles through a TCanvas onto a small white PixelSurface and checks which
// pixels changed. Each test sets up pen and brush, draws, and then reads. The order is fixed,
// because the first read through the surface ends its painter, so nothing can be drawn afterwards.
// The surface is declared before the canvas and so outlives it, as the canvas draws on the
// surface's device context.
TEST(Shapes, RectangleFrameCoversLeftToRightMinusOne) {
  PixelSurface surface(12, 10);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetWidth(1);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Rectangle(2, 2, 8, 6);
  // Right and bottom are exclusive: from 2 to 8 the last column is 7, and from 2 to 6 the last row
  // is 5. Row 3 has ink in the two edge columns alone because the brush is clear.
  EXPECT_EQ(surface.InkInRow(2), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(surface.InkInRow(5), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(surface.InkInRow(3), (std::vector<int>{2, 7}));
  EXPECT_EQ(surface.InkInColumn(2), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(surface.IsWhite(8, 2));
  EXPECT_TRUE(surface.IsWhite(2, 6));
}

TEST(Shapes, RectangleFillsInteriorWithBrush) {
  PixelSurface surface(12, 10);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetStyle(psClear);
  canvas.Brush()->SetColor(clRed);
  canvas.Rectangle(1, 1, 4, 3);
  EXPECT_EQ(surface.At(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(surface.At(3, 2), qRgb(255, 0, 0));
  // With no outline the fill reaches the same limits a frame would: columns 1 to 3 and rows 1 and
  // 2, which is 3 by 2 pixels.
  EXPECT_EQ(surface.InkBounds(), QRect(1, 1, 3, 2));
}

// One sequence of brush settings and the colour expected inside a shape filled afterwards.
struct BrushCase {
  const char* name;
  std::function<void(TBrush&)> set;
  QRgb fill;

  // GoogleTest calls this when it prints a parameter. A std::function has no readable form, so the
  // name stands for the case.
  friend void PrintTo(const BrushCase& c, std::ostream* out) { *out << c.name; }
};

class BrushRules : public testing::TestWithParam<BrushCase> {};

// A clear brush given a colour becomes solid; making a brush clear keeps its
// colour for the next solid fill. Rectangle and FillRect both follow it.
TEST_P(BrushRules, FillFollowsColourAndStyle) {
  PixelSurface surface(12, 6);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetStyle(psClear);
  GetParam().set(*canvas.Brush());
  canvas.Rectangle(1, 1, 5, 5);
  canvas.FillRect(TRect(7, 1, 11, 5));
  // The two shapes cover columns 1 to 4 and 7 to 10, so each sample point belongs to one of them.
  // Where a clear brush is expected, the colour is the white the surface started with.
  EXPECT_EQ(surface.At(2, 2), GetParam().fill);
  EXPECT_EQ(surface.At(8, 2), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BrushRules,
                         testing::Values(BrushCase{"ColourOnClearBrush",
                                                   [](TBrush& b) {
                                                     b.SetStyle(bsClear);
                                                     b.SetColor(clRed);
                                                   },
                                                   qRgb(255, 0, 0)},
                                         BrushCase{"SameColourOnClearBrush",
                                                   [](TBrush& b) {
                                                     b.SetColor(clRed);
                                                     b.SetStyle(bsClear);
                                                     // The brush is red already, so a setter that
                                                     // returned early on an unchanged colour would leave
                                                     // it clear and fail this case.
                                                     b.SetColor(clRed);
                                                   },
                                                   qRgb(255, 0, 0)},
                                         BrushCase{"ClearAfterColour",
                                                   [](TBrush& b) {
                                                     b.SetColor(clRed);
                                                     b.SetStyle(bsClear);
                                                   },
                                                   qRgb(255, 255, 255)},
                                         BrushCase{"SolidAgainAfterClear",
                                                   [](TBrush& b) {
                                                     b.SetColor(clRed);
                                                     b.SetStyle(bsClear);
                                                     // No colour is set again here, so the red has to
                                                     // have survived the time the brush was clear.
                                                     b.SetStyle(bsSolid);
                                                   },
                                                   qRgb(255, 0, 0)}),
                         [](const testing::TestParamInfo<BrushCase>& info) {
                           return info.param.name;
                         });

TEST(Shapes, WidePenIsCentredOnTheEdge) {
  PixelSurface surface(20, 20);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetWidth(3);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Rectangle(5, 5, 15, 15);
  // A pen of width 3 adds one pixel on either side of the edge. The left edge at 5 covers columns
  // 4 to 6, and the right edge at 14 covers 13 to 15, so the bounds run from 4 to 15, 12 pixels.
  EXPECT_EQ(surface.InkBounds(), QRect(4, 4, 12, 12));
  EXPECT_EQ(surface.InkInRow(10), (std::vector<int>{4, 5, 6, 13, 14, 15}));
}

// A line, the row to read back, and the columns of that row expected to have ink.
struct LineCase {
  TPoint from, to;
  int row;
  std::vector<int> ink;
};

class LineEnds : public testing::TestWithParam<LineCase> {};

// A line leaves out its end point, in either direction.
TEST_P(LineEnds, LastPixelIsLeftOut) {
  const LineCase& c = GetParam();
  PixelSurface surface(12, 4);
  TCanvas canvas(surface.dc());
  canvas.MoveTo(c.from.X, c.from.Y);
  canvas.LineTo(c.to.X, c.to.Y);
  EXPECT_EQ(surface.InkInRow(c.row), c.ink);
  // The pen still moves to the end point that was not painted, so a following line starts there
  // and fills it in.
  EXPECT_EQ(canvas.PenPos(), c.to);
}

// From 2 to 6 the ink is 2 to 5; drawn backwards from 6 to 2 it is 3 to 6, so the missing pixel
// follows the direction. A line of no length leaves no ink.
INSTANTIATE_TEST_SUITE_P(Shapes, LineEnds,
                         testing::Values(LineCase{{2, 1}, {6, 1}, 1, {2, 3, 4, 5}},
                                         LineCase{{6, 1}, {2, 1}, 1, {3, 4, 5, 6}},
                                         LineCase{{3, 2}, {3, 2}, 2, {}}),
                         [](const auto& info) {
                           return CaseName(info.param.from.X, info.param.from.Y, "to",
                                           info.param.to.X, info.param.to.Y);
                         });

TEST(Shapes, ClippedLineEndsAtTheClip) {
  PixelSurface surface(20, 5);
  TCanvas canvas(surface.dc());
  // The right side of the clip is exclusive, so columns 4 to 10 remain of a line that crosses the
  // whole surface.
  IntersectClipRect(canvas.Handle(), 4, 0, 11, 5);
  canvas.MoveTo(0, 2);
  canvas.LineTo(20, 2);
  EXPECT_EQ(surface.InkInRow(2), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
}

TEST(Shapes, MappedTenthMillimetreGridLandsOnRoundedPixels) {
  // 0.1 mm units on a 96 dpi device: 254 units per inch = 96 pixels.
  PixelSurface surface(100, 100);
  TCanvas canvas(surface.dc());
  HDC dc = canvas.Handle();
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 254, 254, nullptr);
  SetViewportExtEx(dc, 96, 96, nullptr);
  for (int x = 0; x <= 250; x += 50) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, 10);
  }
  // x * 96 / 254 rounded: 0, 18.9, 37.8, 56.7, 75.6, 94.5
  EXPECT_EQ(surface.InkInRow(1), (std::vector<int>{0, 19, 38, 57, 76, 94}));
}

TEST(Shapes, DottedThinPenLeavesGaps) {
  PixelSurface surface(30, 3);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetStyle(psDot);
  canvas.Pen()->SetWidth(0);
  // In opaque mode the gaps of a styled pen are filled with the background colour; transparent
  // mode leaves them untouched.
  SetBkMode(canvas.Handle(), TRANSPARENT);
  canvas.MoveTo(0, 1);
  canvas.LineTo(30, 1);
  const std::vector<int> ink = surface.InkInRow(1);
  // The bounds demand between 9 and 21 inked pixels out of 30. That proves there are both dots and
  // gaps without fixing the exact pattern.
  EXPECT_GT(ink.size(), 8u);
  EXPECT_LT(ink.size(), 22u);
}

TEST(Shapes, DashedWidePenDrawsSolid) {
  PixelSurface surface(30, 8);
  TCanvas canvas(surface.dc());
  canvas.Pen()->SetStyle(psDash);
  canvas.Pen()->SetWidth(3);
  canvas.MoveTo(0, 4);
  canvas.LineTo(30, 4);
  // Dashes apply to thin pens. At width 3 the line is solid, so all 30 columns of its middle row
  // have ink.
  EXPECT_EQ(surface.InkInRow(4).size(), 30u);
}

TEST(Shapes, CanvasWithoutDeviceRefusesToDraw) {
  TCanvas canvas;
  EXPECT_EQ(canvas.Handle(), nullptr);
  // Asking an unattached canvas for its handle is allowed and gives null; drawing is where the
  // exception comes.
  EXPECT_THROW(canvas.Rectangle(0, 0, 1, 1), EInvalidOperation);
}

}  // namespace
