// A printed text page looks as the page drawn straight into an image: the
// job's PDF, rendered back, carries the same ink within a pixel.
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/engine/print_fixture.h"
#include "tests/printing/pdf_pages.h"

namespace {

constexpr int kRenderDpi = 150;

// Ink of an image: pixels darker than mid-grey; any shade of grey counts as
// coverage, where an anti-aliased edge may fall.
bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

bool Covered(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         qGray(image.pixel(x, y)) < 224;
}

struct InkMatch {
  int ink = 0;        // ink pixels of the first image
  int unmatched = 0;  // of them, those with nothing of the second within a pixel
};

InkMatch MatchWithinAPixel(const QImage& a, const QImage& b) {
  InkMatch match;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!Ink(a, x, y)) continue;
      ++match.ink;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Covered(b, x + dx, y + dy);
      if (!near) ++match.unmatched;
    }
  return match;
}

// Bounds of the ink within Window of an image (empty when none).
QRect InkIn(const QImage& image, const QRect& window) {
  QRect bounds;
  const QRect area = window & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Ink(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Page units (0.1 mm) to pixels of a sheet rendered at kRenderDpi.
int ToPixels(int units) { return units * kRenderDpi / 254; }

// The page drawn into an image of the sheet, the page's origin on the
// sheet's corner.
QImage DirectRendering(TqvPrev& prev, QSize sheet) {
  QImage image(sheet, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  prev.StoredPage(1)->Draw(painter, QRectF(0, 0, prev.DocPageWidth() * kRenderDpi / 254.0,
                                           prev.DocPageHeight() * kRenderDpi / 254.0));
  return image;
}

}  // namespace

TEST_F(PrintTest, TextPageInThePdfMatchesTheDirectRendering) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler's pdfinfo and pdftoppm are not installed";
  auto* prev = new PrintProbe(&form_);
  prev->BeginDoc();
  prev->SetFontName("ＭＳ ゴシック");
  prev->SetFontSize(10);
  for (int line = 0; line < 20; ++line) {
    const int top = 150 + 44 * line;
    prev->DrawTextLT(150, 1950, top, top + 44,
                     std::to_string(line) + " 請求書 Invoice　合計金額 delivery 株式会社");
  }
  prev->DrawTextRB(150, 1950, 1200, 1300, "Zelkova 右寄せ");
  prev->DrawRectangle(140, 1960, 140, 1310);
  prev->EndDoc();
  prev->Print();
  const QImage printed = RenderPdfPage(jobs_.OnlyPdf(), 1, kRenderDpi);
  ASSERT_FALSE(printed.isNull());
  const QImage direct = DirectRendering(*prev, printed.size());
  const InkMatch printedInDirect = MatchWithinAPixel(printed, direct);
  const InkMatch directInPrinted = MatchWithinAPixel(direct, printed);
  EXPECT_GT(printedInDirect.ink, 10000);
  // The two rasterisers differ on the edges of dense glyphs (under 2%);
  // text moved by two pixels leaves 15% unmatched.
  EXPECT_LE(printedInDirect.unmatched, printedInDirect.ink / 25);
  EXPECT_LE(directInPrinted.unmatched, directInPrinted.ink / 25);
}

// A line whose box is lower and narrower than its glyphs is cut at the box,
// in the PDF as on an image; the next line, whose box holds it, is whole,
// though the clip of the line before was tighter.
TEST_F(PrintTest, TextStickingOutOfItsBoxIsCutThereAndTheNextLineIsWhole) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler's pdfinfo and pdftoppm are not installed";
  auto* prev = new PrintProbe(&form_);
  prev->BeginDoc();
  prev->SetFontName("ＭＳ ゴシック");
  prev->SetFontSize(10);
  const std::string text = "請求書 Invoice　合計金額 delivery 株式会社";
  prev->DrawTextLT(150, 500, 150, 170, text);  // 2 mm high, 35 mm wide
  prev->DrawTextLT(150, 1950, 300, 344, text);
  prev->EndDoc();
  prev->Print();
  const QImage printed = RenderPdfPage(jobs_.OnlyPdf(), 1, kRenderDpi);
  ASSERT_FALSE(printed.isNull());
  const QImage direct = DirectRendering(*prev, printed.size());
  const QRect box(QPoint(ToPixels(150), ToPixels(150)), QPoint(ToPixels(500), ToPixels(170)));
  const QRect firstBand(0, 0, printed.width(), ToPixels(250));
  const QRect secondBand(0, ToPixels(250), printed.width(), ToPixels(200));
  for (const QImage* sheet : {&printed, &direct}) {
    SCOPED_TRACE(sheet == &printed ? "PDF" : "image");
    const QRect cut = InkIn(*sheet, firstBand);
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(cut)) << cut.right() << " " << cut.bottom();
    // The glyphs reach the box's right and bottom edges: cut, not left out.
    EXPECT_GE(cut.right(), box.right() - ToPixels(20));
    EXPECT_GE(cut.bottom(), box.bottom() - 1);
    const QRect whole = InkIn(*sheet, secondBand);
    EXPECT_GT(whole.right(), ToPixels(800));
    EXPECT_GT(whole.height(), ToPixels(25));
  }
}

// Into a PDF, text goes after the shapes that follow it only where they do
// not meet: a picture of a white fill and a white fill drawn over the starts
// of two lines still hide them, and a frame drawn elsewhere leaves the rest
// whole.
TEST_F(PrintTest, ShapesDrawnOverTextHideItInThePdf) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler's pdfinfo and pdftoppm are not installed";
  TMetafile white;
  white.SetMMWidth(50);
  white.SetMMHeight(15);
  {
    TMetafileCanvas canvas(&white, nullptr);
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(TRect(0, 0, white.Width(), white.Height()));
  }
  auto* prev = new PrintProbe(&form_);
  prev->BeginDoc();
  prev->SetFontName("ＭＳ ゴシック");
  prev->SetFontSize(10);
  const std::string text = "請求書 Invoice　合計金額 delivery 株式会社";
  prev->DrawTextLT(150, 1950, 150, 194, text);
  prev->DrawTextLT(150, 1950, 450, 494, text);
  prev->Canvas()->StretchDraw(TRect(100, 400, 600, 550), &white);
  prev->Canvas()->Brush()->SetStyle(bsSolid);
  prev->Canvas()->Brush()->SetColor(clWhite);
  prev->Canvas()->FillRect(TRect(100, 100, 600, 250));
  prev->DrawRectangle(150, 1950, 700, 800);
  prev->EndDoc();
  prev->Print();
  const QImage printed = RenderPdfPage(jobs_.OnlyPdf(), 1, kRenderDpi);
  ASSERT_FALSE(printed.isNull());
  for (const int top : {100, 400}) {
    SCOPED_TRACE("line under the cover at " + std::to_string(top));
    const QRect covered(QPoint(ToPixels(110), ToPixels(top + 10)),
                        QPoint(ToPixels(590), ToPixels(top + 140)));
    const QRect uncovered(QPoint(ToPixels(610), ToPixels(top + 10)),
                          QPoint(ToPixels(1900), ToPixels(top + 140)));
    EXPECT_TRUE(InkIn(printed, covered).isEmpty());
    EXPECT_GT(InkIn(printed, uncovered).width(), ToPixels(200));
  }
}
