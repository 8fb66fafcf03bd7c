// DrawTextA: where the text cell goes for each alignment, clipping to the
// rectangle, and the background mode.
#include <gtest/gtest.h>

#include "pixel_surface.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"

namespace {

// 180 wide and 80 high. The align cases and the ink limits below spell out numbers taken from
// these edges (10, 190, 90, 183, 189), so they must change together.
const TRect kBox(10, 10, 190, 90);

// Canvases that draw and canvases that only measure both go through this, so metrics read from one
// hold for text drawn on another. The negative height asks for character height without internal
// leading, so the text cell is taller than 40 by about tmInternalLeading.
void UseFont(TCanvas& canvas) {
  canvas.Font()->SetName("Courier New");
  canvas.Font()->SetHeight(-40);
  canvas.Brush()->SetStyle(bsClear);
}

struct AlignCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  unsigned format;
  // A function of the measured size, not a fixed point, because width and height depend on the
  // font found.
  TPoint (*origin)(int width, int height);
  // What DrawTextA returns: the cell height, or with DT_VCENTER and DT_BOTTOM
  // the offset of the text bottom from the box top.
  int (*result)(int height);
};

class DrawTextAlign : public testing::TestWithParam<AlignCase> {};

// The text record a metafile canvas keeps shows where the cell went.
TEST_P(DrawTextAlign, CellIsPlacedByTheFlags) {
  const AlignCase& c = GetParam();
  TMetafile metafile;
  TEXTMETRICA tm;
  SIZE extent;
  int returned = 0;
  {
    TMetafileCanvas canvas(&metafile, nullptr);
    UseFont(canvas);
    ASSERT_TRUE(GetTextMetricsA(canvas.Handle(), &tm));
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.Handle(), "Abc", 3, &extent));
    RECT box = kBox;
    returned = DrawTextA(canvas.Handle(), "Abc", -1, &box, DT_SINGLELINE | c.format);
  }
  const TextRecord* text = nullptr;
  for (const MetaRecord& record : metafile.Records()->Records())
    if (auto* found = std::get_if<TextRecord>(&record)) text = found;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(extent.cy, tm.tmHeight);
  EXPECT_EQ(text->origin, c.origin(extent.cx, tm.tmHeight));
  EXPECT_EQ(text->run->options & ETO_CLIPPED, ETO_CLIPPED);
  EXPECT_EQ(text->run->rect, kBox);
  EXPECT_EQ(returned, c.result(tm.tmHeight));
}

// For a cell 72 wide and 45 high, RightBottom starts at (118, 45) and returns 80, the full box
// height. CentreMiddle starts at (64, 27), as 35 / 2 is cut to 17, and returns 17 + 45 = 62.
INSTANTIATE_TEST_SUITE_P(
    Flags, DrawTextAlign,
    testing::Values(
        AlignCase{"LeftTop", DT_LEFT, [](int, int) { return TPoint(10, 10); },
                  [](int h) { return h; }},
        AlignCase{"RightBottom", DT_RIGHT | DT_BOTTOM,
                  [](int w, int h) { return TPoint(190 - w, 90 - h); }, [](int) { return 80; }},
        AlignCase{"CentreMiddle", DT_CENTER | DT_VCENTER,
                  [](int w, int h) { return TPoint(10 + (180 - w) / 2, 10 + (80 - h) / 2); },
                  [](int h) { return (80 - h) / 2 + h; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawText, LeftTopAndRightBottomInkIsFlushWithTheCorners) {
  PixelSurface left(200, 100), right(200, 100);
  for (auto [surface, format] :
       {std::pair{&left, DT_LEFT}, std::pair{&right, DT_RIGHT | DT_BOTTOM}}) {
    TCanvas canvas(surface->dc());
    UseFont(canvas);
    RECT box = kBox;
    DrawTextA(canvas.Handle(), "HH", -1, &box, DT_SINGLELINE | format);
  }
  TCanvas probe(left.dc());
  UseFont(probe);
  TEXTMETRICA tm;
  GetTextMetricsA(probe.Handle(), &tm);
  const QRect lt = left.InkBounds();
  const QRect rb = right.InkBounds();
  // Side bearings of 'H' are a few pixels; its top is below the internal leading.
  EXPECT_GE(lt.left(), 10);
  EXPECT_LE(lt.left(), 16);
  EXPECT_GE(lt.top(), 10 + tm.tmInternalLeading);
  EXPECT_LE(lt.top(), 10 + tm.tmAscent / 2);
  // The right edge is exclusive, so 189 is the last column inside the box; 183 allows the same 6
  // pixels of bearing as on the left.
  EXPECT_LE(rb.right(), 189);
  EXPECT_GE(rb.right(), 183);
  // 'H' stands on the baseline, one descent above the bottom.
  EXPECT_NEAR(rb.bottom(), 89 - tm.tmDescent, 2);
}

TEST(DrawText, LongTextIsCutAtTheRectangleUnlessNoClip) {
  PixelSurface clipped(200, 60), free(200, 60);
  for (auto [surface, format] : {std::pair{&clipped, 0u}, std::pair{&free, DT_NOCLIP}}) {
    TCanvas canvas(surface->dc());
    UseFont(canvas);
    RECT box(20, 10, 80, 50);
    DrawTextA(canvas.Handle(), "HHHHHHHHHH", -1, &box, DT_SINGLELINE | format);
  }
  // QRect takes width and height: columns 20 to 79 and rows 10 to 49, the same area as the box.
  EXPECT_TRUE(QRect(20, 10, 60, 40).contains(clipped.InkBounds()));
  EXPECT_GT(clipped.InkBounds().right(), 75);
  EXPECT_GT(free.InkBounds().right(), 120);
}

TEST(DrawText, TransparentBackgroundLeavesFrameLinesVisible) {
  PixelSurface transparent(200, 60), opaque(200, 60);
  for (auto [surface, mode] : {std::pair{&transparent, TRANSPARENT}, std::pair{&opaque, OPAQUE}}) {
    TCanvas canvas(surface->dc());
    UseFont(canvas);
    canvas.Rectangle(10, 10, 190, 50);  // frame through the top of the text cell
    // Set after the clear brush and the frame, so this mode is the one in force for the text.
    SetBkMode(canvas.Handle(), mode);
    SetBkColor(canvas.Handle(), clYellow);
    RECT box(10, 10, 190, 50);
    DrawTextA(canvas.Handle(), "HH", -1, &box, DT_SINGLELINE);
  }
  // The pixel lies on the frame's top line and in the first row of the text cell, above the ink of
  // 'H': either the line's black survives or the cell's yellow covers it.
  EXPECT_EQ(transparent.At(14, 10), qRgb(0, 0, 0));
  EXPECT_EQ(opaque.At(14, 10), qRgb(255, 255, 0));
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
  PixelSurface surface(200, 60);
  TCanvas canvas(surface.dc());
  UseFont(canvas);
  SIZE extent;
  GetTextExtentPoint32A(canvas.Handle(), "Abc", 3, &extent);
  // Far too small for the text, so a matching result shows that right and bottom were rewritten
  // while left and top stayed.
  RECT box(5, 5, 6, 6);
  EXPECT_EQ(DrawTextA(canvas.Handle(), "Abc", -1, &box, DT_SINGLELINE | DT_CALCRECT), extent.cy);
  EXPECT_EQ(box, TRect(5, 5, 5 + extent.cx, 5 + extent.cy));
  EXPECT_TRUE(surface.InkBounds().isEmpty());
}

TEST(DrawText, PrefixMarkIsRemovedUnlessNoPrefix) {
  PixelSurface surface(10, 10);
  TCanvas canvas(surface.dc());
  UseFont(canvas);
  SIZE plain, marked, literal;
  GetTextExtentPoint32A(canvas.Handle(), "AB", 2, &plain);
  RECT box(0, 0, 0, 0);
  DrawTextA(canvas.Handle(), "A&B", -1, &box, DT_SINGLELINE | DT_CALCRECT);
  marked = TSize(box.Width(), box.Height());
  // The first measurement was written into the box, so it is emptied before the second.
  box = TRect();
  DrawTextA(canvas.Handle(), "A&B", -1, &box, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  literal = TSize(box.Width(), box.Height());
  EXPECT_EQ(marked.cx, plain.cx);
  EXPECT_GT(literal.cx, plain.cx);
}

TEST(DrawText, NullArgumentsFail) {
  DeviceContext dc{DeviceCaps{}};
  RECT box;
  EXPECT_EQ(DrawTextA(nullptr, "x", -1, &box, 0), 0);
  EXPECT_EQ(DrawTextA(&dc, "x", -1, nullptr, 0), 0);
  // Passes an explicit count, so no length has to be sought in the null text.
  EXPECT_EQ(DrawTextA(&dc, nullptr, 3, &box, 0), 0);
}

}  // namespace
