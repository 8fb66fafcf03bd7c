// Metafiles: frame in reference pixels, copy-on-write, re-recording, stretch
// playback (mirrored and clipped), nesting, and device-independent text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "pixel_surface.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/metafile_export.h"
#include "tests/support/case_name.h"

namespace {

DeviceContext Printer(int dpiX, int dpiY) {
  DeviceCaps caps;
  caps.logPixelsX = dpiX;
  caps.logPixelsY = dpiY;
  return DeviceContext(caps);
}

// One frame in 0.01 mm, the resolution of the reference device per axis, and the pixel size
// expected from them. For the first case 20990 * 600 / 2540 = 4958.3 gives 4958, and 29690 * 600 /
// 2540 = 7013.4 gives 7013.
struct FrameCase {
  int mmWidth, mmHeight, dpiX, dpiY, width, height;
};

class MetafileFrame : public testing::TestWithParam<FrameCase> {};

// Width = MMWidth * dpi / 2540, rounded to the nearest pixel.
TEST_P(MetafileFrame, EmptyRecordingReportsTheFrameInReferencePixels) {
  const FrameCase& c = GetParam();
  TMetafile metafile;
  metafile.SetMMWidth(c.mmWidth);
  metafile.SetMMHeight(c.mmHeight);
  DeviceCaps caps;
  caps.logPixelsX = c.dpiX;
  caps.logPixelsY = c.dpiY;
  DeviceContext reference(caps);
  (new TMetafileCanvas(&metafile, &reference))->Free();
  EXPECT_EQ(metafile.Width(), c.width);
  EXPECT_EQ(metafile.Height(), c.height);
  // Nothing was drawn, yet the metafile no longer counts as empty: creating and freeing a canvas
  // is enough to make it a recording.
  EXPECT_FALSE(metafile.Empty());
}

// The 360 by 180 case has unequal resolutions, so exchanging the two axes would show. The last
// case has a zero frame and expects zero pixels, while the test still expects Empty() to be false.
INSTANTIATE_TEST_SUITE_P(Frames, MetafileFrame,
                         testing::Values(FrameCase{20990, 29690, 600, 600, 4958, 7013},
                                         FrameCase{1000, 1000, 96, 96, 38, 38},  // 37.8 rounds up
                                         FrameCase{2540, 2540, 360, 180, 360, 180},
                                         FrameCase{0, 0, 600, 600, 0, 0}),
                         [](const auto& info) {
                           // GoogleTest needs a unique name made of letters, digits and
                           // underscores for each case, so the parts are joined by words instead
                           // of punctuation.
                           return CaseName(info.param.mmWidth, "x", info.param.mmHeight, "at",
                                           info.param.dpiX, "x", info.param.dpiY);
                         });

TEST(Metafile, WithoutRecordingTheFrameIsInScreenPixels) {
  TMetafile metafile;
  metafile.SetMMWidth(2540);
  // With no reference device at hand the width falls back to 96 dpi: 2540 * 96 / 2540 = 96.
  // Setting a frame alone does not make the metafile a recording, so it stays empty.
  EXPECT_EQ(metafile.Width(), 96);
  EXPECT_TRUE(metafile.Empty());
  TMetafile screen;
  screen.SetMMWidth(2540);
  (new TMetafileCanvas(&screen, nullptr))->Free();
  // A null reference while recording gives the same 96 dpi as no recording at all.
  EXPECT_EQ(screen.Width(), 96);
}

// A 96 x 96 pixel page (one inch at 96 dpi) with a filled square.
void RecordSquare(TMetafile& metafile, TColor color, TRect square) {
  metafile.SetMMWidth(2540);
  metafile.SetMMHeight(2540);
  // The canvas is a local object, so its destructor ends the recording before the function returns
  // and callers can read the metafile at once.
  TMetafileCanvas canvas(&metafile, nullptr);
  // Without an outline the ink is exactly the filled rectangle, which lets the tests compare
  // bounds to the pixel.
  canvas.Pen()->SetStyle(psClear);
  canvas.Brush()->SetColor(color);
  canvas.Rectangle(square);
}

TEST(Metafile, CopyIsIndependentOfLaterRecordings) {
  TMetafile page;
  RecordSquare(page, clRed, TRect(0, 0, 96, 96));
  TMetafile copy;
  copy.Assign(&page);
  EXPECT_EQ(copy.Records(), page.Records());  // shared, not copied
  // The record list is shared at this point. Recording again has to give the page a list of its
  // own; writing into the shared one would turn the copy blue as well.
  RecordSquare(page, clBlue, TRect(0, 0, 96, 96));
  EXPECT_EQ(RenderMetafileToImage(copy, 96).pixel(50, 50), qRgb(255, 0, 0));
  EXPECT_EQ(RenderMetafileToImage(page, 96).pixel(50, 50), qRgb(0, 0, 255));
}

TEST(Metafile, RecordingAgainReplacesTheContent) {
  TMetafile page;
  RecordSquare(page, clRed, TRect(0, 0, 10, 10));
  RecordSquare(page, clBlue, TRect(50, 50, 60, 60));
  const QImage image = RenderMetafileToImage(page, 96);
  // The first square covered this pixel, so white here shows that the second recording did not add
  // to the first.
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(55, 55), qRgb(0, 0, 255));
  page.Clear();
  EXPECT_TRUE(page.Empty());
  // After Clear() the list is still there to be asked, it just holds no records.
  EXPECT_TRUE(page.Records()->Empty());
}

TEST(Metafile, StretchIntoSwappedCornersTurnsByHalfATurn) {
  TMetafile page;
  RecordSquare(page, clBlack, TRect(0, 0, 10, 20));
  PixelSurface upright(96, 96), turned(96, 96);
  TCanvas(upright.dc()).StretchDraw(TRect(0, 0, 96, 96), &page);
  // With right and bottom below left and top, both axes run backwards: x becomes 96 - x and y
  // becomes 96 - y. The square's columns 0 to 10 land on 86 to 96 and its rows 0 to 20 on 76 to
  // 96.
  TCanvas(turned.dc()).StretchDraw(TRect(96, 96, 0, 0), &page);
  EXPECT_EQ(upright.InkBounds(), QRect(0, 0, 10, 20));
  EXPECT_EQ(turned.InkBounds(), QRect(86, 76, 10, 20));
}

TEST(Metafile, StretchHonoursTheTargetClip) {
  TMetafile page;
  RecordSquare(page, clBlack, TRect(0, 0, 96, 96));
  PixelSurface surface(96, 96);
  TCanvas canvas(surface.dc());
  // The page would cover the whole surface, so the ink left over is the clip itself: columns 10 to
  // 49 and rows 20 to 59, a box of 40 by 40. Playback has to narrow the clip already set on the
  // target, not replace it.
  IntersectClipRect(canvas.Handle(), 10, 20, 50, 60);
  canvas.StretchDraw(TRect(0, 0, 96, 96), &page);
  EXPECT_EQ(surface.InkBounds(), QRect(10, 20, 40, 40));
}

// A text clipped to its rectangle clips only itself: what the page draws
// after it, outside that rectangle, still shows.
TEST(Metafile, ClippedTextLeavesTheRecordsAfterItUnclipped) {
  TMetafile page;
  page.SetMMWidth(2540);
  page.SetMMHeight(2540);
  {
    TMetafileCanvas canvas(&page, nullptr);
    RECT box{0, 0, 40, 20};
    // DT_NOCLIP is absent, so the text is clipped to the box, which makes this the record whose
    // clip could leak into the next one.
    DrawTextA(canvas.Handle(), "Zelkova", -1, &box, DT_LEFT);
    canvas.Pen()->SetStyle(psClear);
    canvas.Brush()->SetColor(clBlack);
    canvas.Rectangle(TRect(60, 60, 90, 90));
  }
  PixelSurface surface(96, 96);
  TCanvas(surface.dc()).StretchDraw(TRect(0, 0, 96, 96), &page);
  // This is the middle of the square from 60 to 90, well outside the text box. A clip left over
  // from the text would keep it white.
  EXPECT_FALSE(surface.IsWhite(75, 75));
}

TEST(Metafile, PageStretchedIntoAnotherMetafilePlaysTheSame) {
  TMetafile page;
  RecordSquare(page, clBlack, TRect(10, 10, 30, 40));
  TMetafile view;
  view.SetMMWidth(2540);
  view.SetMMHeight(2540);
  {
    TMetafileCanvas canvas(&view, nullptr);
    HDC dc = canvas.Handle();
    // The page in 0.1 mm units onto the view's reference pixels.
    SetMapMode(dc, MM_ANISOTROPIC);
    // 254 units of 0.1 mm make one inch and map to 96 pixels, so from here on coordinates given to
    // this context are page units.
    SetWindowExtEx(dc, 254, 254, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    // 50 * 96 / 254 = 18.9, which rounds to 19, so row 18 is the last one that can show ink.
    IntersectClipRect(dc, 0, 0, 254, 50);  // cuts the square at 19 pixels
    // The target is in the view's units and covers 96 by 96 pixels, so the inner page plays at its
    // own size and the square keeps its place.
    canvas.StretchDraw(TRect(0, 0, 254, 254), &page);
  }
  const QImage image = RenderMetafileToImage(view, 96);
  QRect ink;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  // Both corners are inclusive: columns 10 to 29 are the full width of the square, and rows 10 to
  // 18 are what the clip leaves of rows 10 to 39.
  EXPECT_EQ(ink, QRect(QPoint(10, 10), QPoint(29, 18)));
}

// The page of the engine: 0.1 mm units mapped onto the reference device, text
// in the corners of a frame.
TMetafile RecordTextPage(int dpi) {
  DeviceContext printer = Printer(dpi, dpi);
  TMetafile page;
  page.SetMMWidth(21000);
  page.SetMMHeight(11000);
  (new TMetafileCanvas(&page, &printer))->Free();
  // The empty recording before this line ties the page to the printer, so the size comes out in
  // printer pixels: at 600 dpi 21000 * 600 / 2540 = 4960.6 gives 4961. The extents below need
  // these numbers before the real recording starts.
  const int widthPx = page.Width();
  const int heightPx = page.Height();
  {
    // A second canvas on the same page replaces the empty recording with the one that has the
    // text.
    TMetafileCanvas canvas(&page, &printer);
    canvas.Font()->SetPixelsPerInch(dpi);
    canvas.Font()->SetName("Courier New");
    canvas.Font()->SetHeight(-106);
    HDC dc = canvas.Handle();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2100, 1100, nullptr);
    SetViewportExtEx(dc, widthPx, heightPx, nullptr);
    SetBkMode(dc, TRANSPARENT);
    RECT box(200, 300, 1900, 1000);
    DrawTextA(canvas.Handle(), "Zelkova page text placed the same at every resolution", -1, &box,
              DT_SINGLELINE | DT_BOTTOM | DT_RIGHT | DT_NOCLIP);
  }
  return page;
}

// Ink bounds of an image in page units (0.1 mm).
QRectF InkInPageUnits(const QImage& image, int dpi) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qGray(row[x]) < 128) ink |= QRect(x, y, 1, 1);
  }
  // One inch is 254 units, so a pixel is 2.65 units wide at 96 dpi and 0.42 at 600 dpi. The dpi
  // must be the one the image was rendered with.
  const double unit = 254.0 / dpi;
  // QRect::right() and bottom() name the last pixel inside, so one is added to reach its outer
  // edge. Ink in columns 10 to 19 at 96 dpi spans 26.5 to 52.9 units.
  return QRectF(ink.left() * unit, ink.top() * unit, (ink.right() + 1) * unit - ink.left() * unit,
                (ink.bottom() + 1) * unit - ink.top() * unit);
}

TEST(Metafile, TextLandsAtTheSamePlaceAt96And600Dpi) {
  const TMetafile recordedAt600 = RecordTextPage(600);
  const TMetafile recordedAt96 = RecordTextPage(96);
  const QRectF at96 = InkInPageUnits(RenderMetafileToImage(recordedAt600, 96), 96);
  const QRectF at600 = InkInPageUnits(RenderMetafileToImage(recordedAt600, 600), 600);
  // This one crosses the resolutions the other way: recorded for 96 dpi and played at 600. The
  // page recorded and played at 600 dpi is the yardstick for both others.
  const QRectF other = InkInPageUnits(RenderMetafileToImage(recordedAt96, 600), 600);
  // Within one 96 dpi pixel (2.6 units) on every side.
  for (const QRectF& r : {at96, other}) {
    EXPECT_NEAR(r.left(), at600.left(), 2.7);
    EXPECT_NEAR(r.right(), at600.right(), 2.7);
    EXPECT_NEAR(r.top(), at600.top(), 2.7);
    EXPECT_NEAR(r.bottom(), at600.bottom(), 2.7);
  }
  // The text is aligned right in a box that ends at 1900. Alignment goes by the advance width of
  // the characters, not by their ink, hence the slack of 15 units, or 1.5 mm.
  EXPECT_NEAR(at600.right(), 1900, 15);
}

TEST(MetafileExport, WritesPngSvgAndPdf) {
  TMetafile page;
  RecordSquare(page, clBlack, TRect(10, 10, 30, 30));
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  // The one inch page at 192 dpi is 192 pixels wide, twice its recorded size. The square from 10
  // to 30 becomes 20 to 60, so (40, 40) lies inside and (80, 80) outside.
  SaveMetafileToPng(page, base + "/page.png", 192);
  QImage png(QString::fromStdString(base + "/page.png"));
  EXPECT_EQ(png.size(), QSize(192, 192));
  EXPECT_EQ(png.pixel(40, 40), qRgb(0, 0, 0));
  EXPECT_EQ(png.pixel(80, 80), qRgb(255, 255, 255));
  SaveMetafileToSvg(page, base + "/page.svg");
  SaveMetafileToPdf(page, base + "/page.pdf");
  QFile svg(QString::fromStdString(base + "/page.svg"));
  QFile pdf(QString::fromStdString(base + "/page.pdf"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// A bitmap magnified hundreds of times reaches a vector file as its own
// pixels and their stretch, not as a picture of the page's pixels.
TEST(MetafileExport, MagnifiedBitmapKeepsItsPixelsInSvgAndPdf) {
  TBitmap bitmap;
  bitmap.SetSize(4, 3);
  TMetafile page;
  page.SetMMWidth(50800);
  page.SetMMHeight(50800);
  {
    TMetafileCanvas canvas(&page, nullptr);
    // 50800 is 20 inches, or 1920 pixels. Each bitmap pixel is stretched to 480 by 480, since 1920
    // / 4 and 1440 / 3 are both 480.
    canvas.StretchDraw(TRect(0, 0, 1920, 1440), &bitmap);
  }
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  SaveMetafileToSvg(page, base + "/page.svg");
  SaveMetafileToPdf(page, base + "/page.pdf");
  QFile svg(QString::fromStdString(base + "/page.svg"));
  QFile pdf(QString::fromStdString(base + "/page.pdf"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<image x=\"0\" y=\"0\" width=\"4\" height=\"3\""));
  // Both checks look for the exact text the writers produce, so a change in attribute order or
  // line breaks fails them even when the image is right.
  EXPECT_TRUE(pdf.readAll().contains("/Width 4\n/Height 3\n"));
}

TEST(MetafileExport, ErrorsAreReported) {
  TMetafile page;
  RecordSquare(page, clBlack, TRect(10, 10, 30, 30));
  EXPECT_THROW(SaveMetafileToPng(page, "/nonexistent-folder/page.png", 96), EWriteError);
  EXPECT_THROW(SaveMetafileToPdf(page, "/nonexistent-folder/page.pdf"), EWriteError);
  EXPECT_THROW(RenderMetafileToImage(TMetafile(), 96), EInvalidOperation);
  EXPECT_THROW(RenderMetafileToImage(page, 0), EInvalidArgument);
  TMetafile huge;
  huge.SetMMWidth(2'000'000'000);
  huge.SetMMHeight(2'000'000'000);
  // Each side would be 2,000,000,000 * 600 / 2540, about 472 million pixels, and the product
  // before the division no longer fits in 32 bits. Nothing was recorded in this metafile either,
  // so the complaint about its size has to win over one about missing content.
  EXPECT_THROW(RenderMetafileToImage(huge, 600), EOutOfResources);
}

}  // namespace
