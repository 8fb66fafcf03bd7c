// ApplyMapping: the printer's canvas (whole sheet, print offsets, InversePrint)
// and the printable-area clip of recorded and view pages.
#include "platform/graphics/drawing_functions.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_name.h"

namespace {

constexpr int kPhysicalOffset = 120;  // PHYSICALOFFSETX and Y of the Canon printer

}  // namespace

class PrinterMappingTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  // The printer object's own canvas, asked for at each use: a spooler reload
  // replaces the printer object together with its canvas and device context.
  static TCanvas* PrinterCanvas() { return Printer()->Canvas(); }
  void TearDown() override { SetMapMode(PrinterCanvas()->Handle(), MM_TEXT); }

  // Where a point at page x lands on the sheet, in printer pixels from the
  // left edge as the reader holds the printed sheet. With InversePrint the
  // page is drawn into a rectangle with swapped corners (x -> width - x) and
  // the sheet is turned by 180 degrees to be read.
  int ReaderX(TqvPrev& prev, int offsetX, int x) {
    const bool inverse = prev.InversePrint();
    prev.SetPrintOffsetX(offsetX);
    prev.ApplyMapping(PrinterCanvas(), false);
    POINT point{inverse ? prev.PageWidth() - x : x, 0};
    LPtoDP(PrinterCanvas()->Handle(), &point, 1);
    const int fromPrinterLeft = point.X + kPhysicalOffset;
    return inverse ? prev.PhysWidth() - fromPrinterLeft : fromPrinterLeft;
  }
};

TEST_P(PrinterMappingTest, LogicalZeroIsTheSheetEdge) {
  TqvPrev* prev = NewPrev();
  prev->SetInversePrint(GetParam());
  prev->ApplyMapping(PrinterCanvas(), false);
  POINT origin{};
  GetViewportOrgEx(PrinterCanvas()->Handle(), &origin);
  EXPECT_EQ(origin, POINT(-kPhysicalOffset, -kPhysicalOffset));
  EXPECT_EQ(PrinterCanvas()->Brush()->Style(), bsClear);
  EXPECT_NEAR(ReaderX(*prev, 0, 0), 0, 1);
  EXPECT_NEAR(ReaderX(*prev, 0, 1000), 1000 * 4960 / 2099.0, 1);
}

// 50 units of offset are 5 mm, 118 pixels at 600 dpi on a 2099-unit page of
// 4960 pixels, to the right as the reader sees it, turned sheet or not.
TEST_P(PrinterMappingTest, PrintOffsetMovesTheImageRight) {
  TqvPrev* prev = NewPrev();
  prev->SetInversePrint(GetParam());
  for (int x : {0, 700, 1500}) {
    const int shift = ReaderX(*prev, 50, x) - ReaderX(*prev, 0, x);
    EXPECT_NEAR(shift, 50 * 4960 / 2099.0, 1) << "x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(InversePrint, PrinterMappingTest, testing::Bool(), [](const auto& info) {
  return CaseName(info.param ? "inverse" : "upright");
});

// The printer's canvas is known by identity: another canvas, even one over the
// printer object's information context, gets the document page mapping
// (origins untouched, no print offset).
TEST_F(EngineTest, OnlyThePrinterObjectsCanvasIsMappedOntoTheSheet) {
  TqvPrev* prev = NewPrev();
  prev->SetPrintOffsetX(50);
  TCanvas overInformationContext(Printer()->Handle());
  prev->ApplyMapping(&overInformationContext, false);
  POINT origin{-1, -1};
  GetViewportOrgEx(overInformationContext.Handle(), &origin);
  EXPECT_EQ(origin, POINT(0, 0));
  GetWindowOrgEx(overInformationContext.Handle(), &origin);
  EXPECT_EQ(origin, POINT(0, 0));
  SetMapMode(overInformationContext.Handle(), MM_TEXT);
}

struct ClipCase {
  const char* name;
  bool viewClip;
};

class ClipTest : public EngineTest, public testing::WithParamInterface<ClipCase> {
 protected:
  // A page crossed by a horizontal and a vertical line over the whole sheet.
  TqvPrev* RecordCross() {
    TqvPrev* prev = NewPrev();
    prev->SetViewClip(GetParam().viewClip);
    prev->BeginDoc();
    prev->SetPenWidth(10);
    prev->Canvas()->MoveTo(0, 1000);
    prev->Canvas()->LineTo(2099, 1000);
    prev->Canvas()->MoveTo(1000, 0);
    prev->Canvas()->LineTo(1000, 2969);
    prev->EndDoc();
    return prev;
  }

  // The printable area is 51..2049 across and 51..2919 down.
  void ExpectCutAtThePrintableArea(const QImage& image) {
    const bool cut = GetParam().viewClip;
    EXPECT_TRUE(Inked(image, 60, 1000));
    EXPECT_TRUE(Inked(image, 2040, 1000));
    EXPECT_TRUE(Inked(image, 1000, 60));
    EXPECT_TRUE(Inked(image, 1000, 2910));
    EXPECT_EQ(Inked(image, 30, 1000), !cut);
    EXPECT_EQ(Inked(image, 2070, 1000), !cut);
    EXPECT_EQ(Inked(image, 1000, 30), !cut);
    EXPECT_EQ(Inked(image, 1000, 2940), !cut);
  }
};

TEST_P(ClipTest, RecordedPageIsCutOnlyWithViewClip) {
  TqvPrev* prev = RecordCross();
  ExpectCutAtThePrintableArea(RenderToImage(prev->StoredPage(1), 2099, 2969));
}

// The view page is cut the same way, while its paper colour covers the whole
// sheet.
TEST_P(ClipTest, ViewPageIsCutButPaperFillsTheSheet) {
  TqvPrev* prev = RecordCross();
  prev->SetPaperColor(clYellow);
  const QImage image = RenderToImage(prev->RenderPage(1), 2099, 2969);
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(2090, 2960), qRgb(255, 255, 0));
  const bool cut = GetParam().viewClip;
  EXPECT_EQ(image.pixel(30, 1000) == qRgb(255, 255, 0), cut);
  EXPECT_NE(image.pixel(60, 1000), qRgb(255, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(ViewClip, ClipTest,
                         testing::Values(ClipCase{"On", true}, ClipCase{"Off", false}),
                         [](const testing::TestParamInfo<ClipCase>& info) {
                           return info.param.name;
                         });
