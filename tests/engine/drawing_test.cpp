// The drawing operations: point sizes, pen widths, and text placed in the
// corners of a rectangle and cut at its edges.
#include <algorithm>

#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/font_handles.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_name.h"

class DrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prev_ = NewPrev();
    prev_->BeginDoc();
  }
  void TearDown() override {
    if (prev_->Canvas()) prev_->EndDoc();
  }
  TqvPrev* prev_ = nullptr;
};

struct FontSizeCase {
  double points;
  int height;
};

class FontSizeTest : public DrawingTest, public testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizeTest, PointsBecomeACharacterHeightInTenthsOfAMillimetre) {
  prev_->SetFontSize(GetParam().points);
  EXPECT_EQ(prev_->Canvas()->Font()->Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         testing::Values(FontSizeCase{30.0, -106}, FontSizeCase{8.0, -28},
                                         FontSizeCase{10.5, -37}, FontSizeCase{0.0, 0}),
                         [](const auto& info) { return CaseName(info.param.points, "points"); });

struct PenWidthCase {
  TPenStyle style;
  int width;
  int expected;
};

constexpr const char* kPenStyleNames[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                          "psDashDotDot", "psClear", "psInsideFrame"};

class PenWidthTest : public DrawingTest, public testing::WithParamInterface<PenWidthCase> {};

// A width of 1 on a dotted or dashed pen becomes 0, so the line stays broken.
TEST_P(PenWidthTest, WidthOneOnABrokenPenBecomesZero) {
  prev_->Canvas()->Pen()->SetStyle(GetParam().style);
  prev_->SetPenWidth(GetParam().width);
  EXPECT_EQ(prev_->Canvas()->Pen()->Width(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, PenWidthTest,
                         testing::Values(PenWidthCase{psDot, 1, 0}, PenWidthCase{psDash, 1, 0},
                                         PenWidthCase{psSolid, 1, 1}, PenWidthCase{psDashDot, 1, 1},
                                         PenWidthCase{psDot, 2, 2}, PenWidthCase{psSolid, 5, 5}),
                         [](const auto& info) {
                           return CaseName(kPenStyleNames[info.param.style], info.param.width);
                         });

namespace {

// Bounding box of the inked pixels inside the area, in pixels.
QRect InkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Inked(image, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

// The page is rendered at one pixel per 0.1 mm. The text rectangle sits well
// inside the printable area; its frame is not drawn, so all ink is text.
TEST_F(DrawingTest, TextSitsFlushInTheTopLeftAndBottomRightCorners) {
  prev_->SetFontSize(30.0);
  prev_->SetFontName("Courier New");
  prev_->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
  prev_->DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
  prev_->EndDoc();
  const QImage image = RenderToImage(prev_->StoredPage(1), 2099, 2969);

  const QRect lt = InkBox(image, QRect(100, 250, 850, 300));
  ASSERT_FALSE(lt.isEmpty());
  EXPECT_NEAR(lt.left(), 150, 12);  // side bearing of the "Z"
  EXPECT_NEAR(lt.top(), 300, 30);   // internal leading above the capitals
  EXPECT_GE(lt.left(), 150);
  EXPECT_GE(lt.top(), 300);

  const QRect rb = InkBox(image, QRect(1150, 2550, 850, 300));
  ASSERT_FALSE(rb.isEmpty());
  EXPECT_NEAR(rb.right(), 1920, 12);
  EXPECT_NEAR(rb.bottom(), 2800, 40);  // descent below the baseline
  EXPECT_LE(rb.right(), 1920);
  EXPECT_LE(rb.bottom(), 2800);
}

TEST_F(DrawingTest, TextLongerThanItsRectangleIsCutAtTheEdges) {
  prev_->SetFontSize(30.0);
  prev_->DrawTextLT(300, 500, 300, 500, "A line far longer than its rectangle");
  prev_->DrawTextRB(1200, 1400, 1300, 1500, "Another line far longer than its rectangle");
  prev_->EndDoc();
  const QImage image = RenderToImage(prev_->StoredPage(1), 2099, 2969);

  const QRect lt = InkBox(image, QRect(0, 200, 2099, 400));
  ASSERT_FALSE(lt.isEmpty());
  EXPECT_LE(lt.right(), 500);
  EXPECT_GE(lt.right(), 480) << "the text reaches the right edge";
  const QRect rb = InkBox(image, QRect(0, 1200, 2099, 400));
  ASSERT_FALSE(rb.isEmpty());
  EXPECT_GE(rb.left(), 1200);
  EXPECT_LE(rb.left(), 1220) << "the text reaches the left edge";
}

// DrawTextLT leaves the background transparent: a frame drawn first still
// shows through between the letters.
TEST_F(DrawingTest, TextDoesNotCoverTheFrame) {
  prev_->SetPenWidth(10);
  prev_->DrawRectangle(150, 870, 300, 500);
  prev_->SetFontSize(30.0);
  prev_->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
  prev_->EndDoc();
  const QImage image = RenderToImage(prev_->StoredPage(1), 2099, 2969);
  for (int x = 160; x < 860; x += 10) EXPECT_TRUE(Inked(image, x, 300)) << x;
}

// Page set-up leaves the brush clear; giving it a colour makes it solid again,
// on the first page and on one opened by NewPage.
TEST_F(DrawingTest, BrushColourFillsAfterPageSetUp) {
  prev_->Canvas()->Brush()->SetColor(clBlack);
  prev_->Canvas()->FillRect(TRect(300, 300, 600, 600));
  prev_->NewPage();
  prev_->Canvas()->Brush()->SetColor(clBlack);
  prev_->DrawRectangle(300, 600, 300, 600);
  prev_->EndDoc();
  for (int page : {1, 2})
    EXPECT_TRUE(Inked(RenderToImage(prev_->StoredPage(page), 2099, 2969), 450, 450)) << page;
}

// The text background stays transparent on a solid brush too: the text cell
// is not filled with the brush colour.
TEST_F(DrawingTest, TextOnASolidBrushLeavesItsCellUnfilled) {
  prev_->Canvas()->Brush()->SetStyle(bsSolid);
  prev_->Canvas()->Brush()->SetColor(clRed);
  prev_->SetFontSize(30.0);
  prev_->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
  prev_->EndDoc();
  const QImage image = RenderToImage(prev_->StoredPage(1), 2099, 2969);
  int red = 0;
  for (int y = 300; y < 500; y += 2)
    for (int x = 150; x < 870; x += 2) red += image.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_EQ(red, 0);
}

namespace {

struct FontWidthProbe : TqvPrev {
  using TCustomqvPrev::FixFontWidth;
};

// The width FixFontWidth should give the canvas font, from fresh metrics.
LONG ExpectedFontWidth(TCanvas& canvas) {
  LOGFONTA font{};
  GetObjectA(canvas.Font()->Handle(), sizeof font, &font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(canvas.Handle(), &metrics);
  return (-font.lfHeight * metrics.tmAveCharWidth) / metrics.tmHeight;
}

LONG FixedFontWidth(TCanvas& canvas) {
  FontWidthProbe::FixFontWidth(&canvas);
  LOGFONTA font{};
  GetObjectA(canvas.Font()->Handle(), sizeof font, &font);
  return font.lfWidth;
}

}  // namespace

// Each font gets the width of its own metrics, whichever font was fixed
// before it.
TEST(FixFontWidth, EachFontGetsTheWidthOfItsOwnMetrics) {
  TMetafile page;
  for (const auto& [face, height] :
       {std::pair{"Courier New", -37}, {"Courier New", -106}, {"Arial", -106}, {"Arial", -106}}) {
    TMetafileCanvas canvas(&page, nullptr);
    canvas.Font()->SetName(face);
    canvas.Font()->SetHeight(height);
    const LONG expected = ExpectedFontWidth(canvas);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(FixedFontWidth(canvas), expected) << face << " " << height;
  }
}
