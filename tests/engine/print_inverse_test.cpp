// Where a printed mark lands on the sheet: InversePrint turns every page by
// 180 degrees, and the print offset moves the image right as the reader holds
// the sheet, turned or not.
#include <algorithm>

#include "tests/engine/print_fixture.h"
#include "tests/printing/pdf_pages.h"

namespace {

constexpr int kRenderDpi = 127;            // 5 pixels per millimetre
constexpr double kSheetWidthMm = 209.97;   // 4960 pixels at 600 dpi
constexpr double kSheetHeightMm = 296.97;  // 7014 pixels at 600 dpi

}  // namespace

struct InverseCase {
  const char* name;
  bool inverse;
  int offsetX;       // 0.1 mm
  QPointF centreMm;  // on the sheet as the PDF holds it
};

class PrintInverseTest : public PrintTest, public testing::WithParamInterface<InverseCase> {};

// Every page of a two-page document carries a square 20..30 mm from the top
// and left of the page (centre 25, 25 mm; page 2's bar is longer, so only
// page 1 is measured and page 2 is checked to turn as well).
TEST_P(PrintInverseTest, MarkLandsWhereTheReaderExpectsIt) {
  ASSERT_TRUE(PdfToolsInstalled());
  PrintProbe* prev = NewRecordedPrev(2);
  prev->SetInversePrint(GetParam().inverse);
  prev->SetPrintOffsetX(GetParam().offsetX);
  prev->Print();
  const std::string pdf = jobs_.OnlyPdf();
  const QPointF first = InkCentreMm(RenderPdfPage(pdf, 1, kRenderDpi));
  EXPECT_NEAR(first.x(), GetParam().centreMm.x(), 0.6);
  EXPECT_NEAR(first.y(), GetParam().centreMm.y(), 0.6);
  const QPointF second = InkCentreMm(RenderPdfPage(pdf, 2, kRenderDpi));
  EXPECT_EQ(second.y() > kSheetHeightMm / 2, GetParam().inverse);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PrintInverseTest,
    testing::Values(InverseCase{"Upright", false, 0, {25, 25}},
                    InverseCase{"UprightOffset", false, 50, {30, 25}},
                    InverseCase{"Turned", true, 0, {kSheetWidthMm - 25, kSheetHeightMm - 25}},
                    InverseCase{
                        "TurnedOffset", true, 50, {kSheetWidthMm - 30, kSheetHeightMm - 25}}),
    [](const testing::TestParamInfo<InverseCase>& info) { return info.param.name; });

// The geometry is taken from the printer the job goes to: recorded on the
// Canon (5 mm unprintable margins), printed on the PDF Writer (none), the
// mark is still 20..30 mm from the sheet's edges.
TEST_F(PrintTest, PrintOnAnotherPrinterTakesItsGeometry) {
  ASSERT_TRUE(PdfToolsInstalled());
  PrintProbe* prev = NewRecordedPrev(1);
  const std::vector<std::string>& printers = Printer()->Printers();
  const auto writer = std::find(printers.begin(), printers.end(), "PDF Writer");
  ASSERT_NE(writer, printers.end());
  Printer()->SetPrinterIndex(int(writer - printers.begin()));
  prev->qvSetPrinter()->UpdateFromPrinter();
  prev->Print();
  EXPECT_EQ(jobs_.OnlySidecar()["printer"].toString(), "PDF Writer");
  const QPointF centre = InkCentreMm(RenderPdfPage(jobs_.OnlyPdf(), 1, kRenderDpi));
  EXPECT_NEAR(centre.x(), 25, 0.6);
  EXPECT_NEAR(centre.y(), 25, 0.6);
}
