// The page background of view pages: paper colour, OnNoPrintDraw and the
// tractor-feed marks.
#include <functional>

#include "platform/graphics/image_device_context.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Opens the background drawing to the test.
class BackgroundPrev : public TqvPrev {
 public:
  using TqvPrev::DrawPageBackground;
  using TqvPrev::FCurrentPage;
  using TqvPrev::TqvPrev;
};

QRgb Rgb(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

// The background of a 2099 x 2969 page drawn one pixel per 0.1 mm onto an
// image taller than the sheet, so that the row of holes below it shows.
class TractorTest : public EngineTest {
 protected:
  // noPrintDraw, when given, runs as the OnNoPrintDraw handler on the canvas.
  QImage Background(const std::string& printers,
                    std::function<void(TCanvas&)> noPrintDraw = nullptr) {
    UsePrinters(printers);
    return BackgroundOnCurrentPrinters(std::move(noPrintDraw));
  }
  QImage BackgroundOnCurrentPrinters(std::function<void(TCanvas&)> noPrintDraw = nullptr) {
    auto* prev = new BackgroundPrev(&form_);
    QImage image(2200, 3300, QImage::Format_RGB32);
    image.fill(Qt::black);
    ImageDeviceContext dc(image);
    TCanvas canvas(&dc);
    if (noPrintDraw)
      prev->OnNoPrintDraw = TqvPrevPageEvent(nullptr, [&](TObject*, int) { noPrintDraw(canvas); });
    prev->DrawPageBackground(&canvas, 2099, 2969);
    designBinName_ = prev->DesignBinName();
    return image;
  }
  std::string designBinName_;
};

TEST_F(TractorTest, HolesEveryHalfInchAndPerforationsOnTractorPaper) {
  const QImage image = Background("dot-matrix.json");
  ASSERT_NE(TCustomqvPrev::ToFullWidth(designBinName_).find("トラクタ"), std::string::npos)
      << designBinName_;
  const QRgb hole = Rgb(clBtnFace);
  const QRgb paper = Rgb(clWhite);
  // Rows at 40, 167, ..., 2961 and the last one at 3088, below the sheet.
  for (int top = 40; top <= 3088; top += 127) {
    EXPECT_EQ(image.pixel(60, top + 20), hole) << "left hole at " << top;
    EXPECT_EQ(image.pixel(2099 - 60, top + 20), hole) << "right hole at " << top;
    EXPECT_EQ(image.pixel(60, top + 83), top + 83 < 2969 ? paper : qRgb(0, 0, 0)) << top;
  }
  EXPECT_EQ(image.pixel(60, 3215 + 20), qRgb(0, 0, 0)) << "no row after the one below the sheet";
  // Dotted perforations 12.7 mm from each side edge.
  for (int x : {127, 2099 - 127}) {
    bool silver = false, gap = false;
    for (int y = 200; y < 400; ++y) {
      silver |= image.pixel(x, y) == Rgb(clSilver);
      gap |= image.pixel(x, y) != Rgb(clSilver);
    }
    EXPECT_TRUE(silver && gap) << "dotted line at " << x;
  }
}

// A handler that leaves the brush clear does not leave the holes unfilled.
TEST_F(TractorTest, HolesAreFilledAfterAHandlerClearedTheBrush) {
  const QImage image =
      Background("dot-matrix.json", [](TCanvas& canvas) { canvas.Brush()->SetStyle(bsClear); });
  EXPECT_EQ(image.pixel(60, 60), Rgb(clBtnFace));
  EXPECT_EQ(image.pixel(2099 - 60, 60), Rgb(clBtnFace));
}

// The paper source "ﾄﾗｸﾀ(後)" is written in half-width katakana.
TEST_F(TractorTest, HalfWidthTractorBinHasMarks) {
  UsePrinterFile(SourcePath("tests/engine/half-width-tractor.json"));
  const QImage image = BackgroundOnCurrentPrinters();
  EXPECT_EQ(designBinName_, "ﾄﾗｸﾀ(後)");
  EXPECT_EQ(image.pixel(60, 60), Rgb(clBtnFace));
}

TEST_F(TractorTest, OtherPaperHasNoMarks) {
  const QImage image = Background("two-printers.json");
  EXPECT_EQ(designBinName_, "自動");
  EXPECT_EQ(image.pixel(60, 60), Rgb(clWhite));
  EXPECT_EQ(image.pixel(127, 300), Rgb(clWhite));
  EXPECT_EQ(image.pixel(60, 3108), qRgb(0, 0, 0));
}

// Background, handler drawing and content are layered in that order: paper,
// OnNoPrintDraw, the stored page, OnBeforeView.
TEST_F(EngineTest, ViewPageLayersPaperHandlerPageAndBeforeView) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  prev->Canvas()->Brush()->SetStyle(bsSolid);
  prev->Canvas()->Brush()->SetColor(clBlack);
  prev->Canvas()->FillRect(TRect(800, 800, 1200, 1200));
  prev->EndDoc();

  std::vector<std::string> calls;
  prev->OnNoPrintDraw = TqvPrevPageEvent(nullptr, [&](TObject* sender, int page) {
    calls.push_back("NoPrintDraw " + std::to_string(page));
    EXPECT_EQ(sender, prev);
    prev->Canvas()->Brush()->SetColor(clRed);
    prev->Canvas()->FillRect(TRect(0, 0, 2099, 2969));
  });
  prev->OnBeforeView = TqvPrevPageEvent(nullptr, [&](TObject*, int page) {
    calls.push_back("BeforeView " + std::to_string(page));
    prev->Canvas()->Brush()->SetStyle(bsSolid);
    prev->Canvas()->Brush()->SetColor(clLime);
    prev->Canvas()->FillRect(TRect(1000, 1000, 1200, 1200));
  });
  const QImage image = RenderToImage(prev->RenderPage(1), 2099, 2969);
  EXPECT_EQ(calls, (std::vector<std::string>{"NoPrintDraw 1", "BeforeView 1"}));
  EXPECT_EQ(image.pixel(400, 400), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(900, 900), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(1100, 1100), qRgb(0, 255, 0));
  const QImage stored = RenderToImage(prev->StoredPage(1), 2099, 2969);
  EXPECT_EQ(stored.pixel(400, 400), qRgb(255, 255, 255)) << "the stored page stays as recorded";
  EXPECT_EQ(stored.pixel(1100, 1100), qRgb(0, 0, 0));
}

// OnNoPrintDraw is told the current page, OnBeforeView the page rendered.
TEST_F(EngineTest, NoPrintDrawIsGivenTheCurrentPage) {
  auto* prev = new BackgroundPrev(&form_);
  prev->BeginDoc();
  prev->NewPage();
  prev->NewPage();
  prev->EndDoc();
  prev->FCurrentPage = 2;
  int noPrintDrawPage = 0, beforeViewPage = 0;
  prev->OnNoPrintDraw =
      TqvPrevPageEvent(nullptr, [&](TObject*, int page) { noPrintDrawPage = page; });
  prev->OnBeforeView =
      TqvPrevPageEvent(nullptr, [&](TObject*, int page) { beforeViewPage = page; });
  prev->RenderPage(3);
  EXPECT_EQ(noPrintDrawPage, 2);
  EXPECT_EQ(beforeViewPage, 3);
}
