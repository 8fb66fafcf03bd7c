// Page geometry from the printer metrics, InversePrint, the page aspect and a
// printer that reports no resolution.
#include "platform/classes/exceptions.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_name.h"

namespace {

struct Geometry {
  int pageWidth, pageHeight, printableLeft, printableTop, printableRight, printableBottom;
};

Geometry GeometryOf(const TCustomqvPrev& prev) {
  return {prev.PageWidth(),    prev.PageHeight(),     prev.PrintableLeft(),
          prev.PrintableTop(), prev.PrintableRight(), prev.PrintableBottom()};
}

void ExpectGeometry(const TCustomqvPrev& prev, const Geometry& expected) {
  const Geometry actual = GeometryOf(prev);
  EXPECT_EQ(actual.pageWidth, expected.pageWidth);
  EXPECT_EQ(actual.pageHeight, expected.pageHeight);
  EXPECT_EQ(actual.printableLeft, expected.printableLeft);
  EXPECT_EQ(actual.printableTop, expected.printableTop);
  EXPECT_EQ(actual.printableRight, expected.printableRight);
  EXPECT_EQ(actual.printableBottom, expected.printableBottom);
}

}  // namespace

class GeometryTest : public EngineTest, public testing::WithParamInterface<bool> {};

// A4 at 600 dpi, 4960 x 7014 pixels with 120 pixels unprintable on each side:
// 2099.73 and 2969.26 cut, 50.8 rounded up, and the far margins cut to 50.
TEST_P(GeometryTest, A4At600DpiInTenthsOfAMillimetre) {
  TqvPrev* prev = NewPrev();
  prev->SetInversePrint(GetParam());
  EXPECT_EQ(prev->PhysWidth(), 4960);
  EXPECT_EQ(prev->PhysHeight(), 7014);
  EXPECT_EQ(prev->DpiX(), 600);
  EXPECT_EQ(prev->DpiY(), 600);
  EXPECT_EQ(prev->HorzRes(), 4720);
  EXPECT_EQ(prev->VertRes(), 6774);
  ExpectGeometry(*prev, {2099, 2969, 51, 51, 2049, 2919});
  EXPECT_EQ(prev->MapMode(), MM_ANISOTROPIC);
}

INSTANTIATE_TEST_SUITE_P(InversePrint, GeometryTest, testing::Bool(), [](const auto& info) {
  return CaseName(info.param ? "inverse" : "upright");
});

// Unprintable margins of 60, 90, 240 and 300 pixels (left, top, right,
// bottom): 2.54, 3.81, 10.16 and 12.7 mm.
TEST_F(EngineTest, InversePrintSwapsTheUnprintableMargins) {
  UsePrinterFile(SourcePath("tests/engine/uneven-margins.json"));
  TqvPrev* prev = NewPrev();
  EXPECT_EQ(prev->DevMarginLeft(), 60);
  EXPECT_EQ(prev->DevMarginTop(), 90);
  EXPECT_EQ(prev->DevMarginRight(), 240);
  EXPECT_EQ(prev->DevMarginBottom(), 300);
  ExpectGeometry(*prev, {2099, 2969, 26, 39, 2099 - 101, 2969 - 127});
  prev->SetInversePrint(true);
  EXPECT_EQ(prev->DevMarginLeft(), 240);
  EXPECT_EQ(prev->DevMarginTop(), 300);
  EXPECT_EQ(prev->DevMarginRight(), 60);
  EXPECT_EQ(prev->DevMarginBottom(), 90);
  ExpectGeometry(*prev, {2099, 2969, 102, 127, 2099 - 25, 2969 - 38});
  prev->SetInversePrint(false);
  EXPECT_EQ(prev->DevMarginLeft(), 60);
}

// 360 dpi across and 180 down: each direction uses its own resolution, so a
// square of 100 mm is as many 0.1 mm units wide as high on the device.
TEST_F(EngineTest, UnequalResolutionsKeepASquareSquare) {
  UsePrinters("dot-matrix.json");
  TqvPrev* prev = NewPrev();
  ASSERT_EQ(prev->DpiX(), 360);
  ASSERT_EQ(prev->DpiY(), 180);
  EXPECT_EQ(prev->PageWidth(), int(prev->PhysWidth() * 254 / 360.0));
  EXPECT_EQ(prev->PageHeight(), int(prev->PhysHeight() * 254 / 180.0));
  // 1000 units map to the same physical length across and down.
  const double across = 1000.0 * prev->PhysWidth() / prev->PageWidth() / 360;
  const double down = 1000.0 * prev->PhysHeight() / prev->PageHeight() / 180;
  EXPECT_NEAR(across, down, 0.001);
  EXPECT_NEAR(across * 25.4, 100.0, 0.1);
}

// A printer that vanishes after construction: the device query fails with
// the printer error and the geometry keeps its last values.
TEST_F(EngineTest, VanishedPrinterKeepsTheGeometry) {
  TqvPrev* prev = NewPrev();
  UsePrinters("none.json");
  EXPECT_THROW(prev->UpdatePageGeometry(), EPrinter);
  ExpectGeometry(*prev, {2099, 2969, 51, 51, 2049, 2919});
  EXPECT_EQ(prev->DpiX(), 600);
}

TEST_F(EngineTest, DocPageAspectPrefersTheDocumentPage) {
  TqvPrev* prev = NewPrev();
  EXPECT_DOUBLE_EQ(prev->GetDocPageAspect(), 2969.0 / 2099);
  prev->SetDocPageWidth(1000);
  EXPECT_DOUBLE_EQ(prev->GetDocPageAspect(), 2969.0 / 2099) << "one side alone is not a page";
  prev->SetDocPageHeight(500);
  EXPECT_DOUBLE_EQ(prev->GetDocPageAspect(), 0.5);
  prev->SetDocPageHeight(-3);
  EXPECT_EQ(prev->DocPageHeight(), 500) << "negative sizes are ignored";
}

TEST_F(EngineTest, DocPageAspectWithoutAnySizeIsZero) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  EXPECT_EQ(prev->GetDocPageAspect(), 0.0);
}
