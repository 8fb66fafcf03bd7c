// Pages recorded with the most extreme values the canvas takes (int limits for
// coordinates, extents, pen widths and escapements, glyphs stretched along one
// axis or far larger than the page): each saves, reads back as it was written,
// and draws onto an image, a small image, an SVG, a PDF and as EMF, putting
// on the image what the record asks for. Each case is the smallest recording
// of a fault that drawing such a document had: integer overflow in device
// rectangles, clips, pen bands and bitmap areas, negating INT_MIN, a
// stretched glyph and a struck-out run without glyphs that crashed Qt, and
// huge turned glyphs and text cells that took Qt seconds to fill.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/font_handles.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/metafile_export.h"

namespace {

constexpr int kPageMM = 2000;  // 20 mm a side: 76 pixels at 96 dpi
constexpr int kDpi = 96;
constexpr TColor kInk = clRed;

// What the page must show: ink at its centre pixel or anywhere.
enum class Centre { kInk, kAnyInk };

struct ExtremeCase {
  const char* name;
  std::function<void(TCanvas&)> record;
  Centre expected;

  friend void PrintTo(const ExtremeCase& c, std::ostream* out) { *out << c.name; }
};

void Solid(TCanvas& canvas) {
  canvas.Brush()->SetColor(kInk);
  canvas.Pen()->SetStyle(psClear);
}

void SelectFont(TCanvas& canvas, LONG height, LONG width, LONG escapement) {
  LOGFONTA font = canvas.Font()->LogFont();
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = font.lfOrientation = escapement;
  canvas.Font()->SetHandle(CreateFontIndirectA(&font));
  canvas.Font()->SetColor(kInk);
}

void StretchInk(TCanvas& canvas, const TRect& rect) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(QColor(Qt::red));
  TBitmap bitmap;
  bitmap.SetImage(image);
  canvas.StretchDraw(rect, &bitmap);
}

void StretchPictureOfInk(TCanvas& canvas, const TRect& rect) {
  TMetafile inner;
  inner.SetMMWidth(kPageMM);
  inner.SetMMHeight(kPageMM);
  {
    TMetafileCanvas innerCanvas(&inner, nullptr);
    Solid(innerCanvas);
    innerCanvas.Ellipse(0, 0, 76, 76);
  }
  canvas.StretchDraw(rect, &inner);
}

const TRect kIntRange(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
// U+2588, a glyph that fills its whole cell.
constexpr char kFullBlock[] = "\xE2\x96\x88";

const ExtremeCase kCases[] = {
    {"RectangleOverTheIntRange", [](TCanvas& c) { Solid(c), c.Rectangle(kIntRange); },
     Centre::kInk},
    {"EllipseOverTheIntRange", [](TCanvas& c) { Solid(c), c.Ellipse(kIntRange); }, Centre::kInk},
    {"ClipOverTheIntRange",
     [](TCanvas& c) {
       IntersectClipRect(c.Handle(), INT_MIN, INT_MIN, INT_MAX, INT_MAX);
       Solid(c);
       c.FillRect(TRect(0, 0, 76, 76));
     },
     Centre::kInk},
    {"ViewportExtentOfIntMax",
     [](TCanvas& c) {
       SetMapMode(c.Handle(), MM_ANISOTROPIC);
       SetViewportExtEx(c.Handle(), INT_MAX, INT_MAX, nullptr);
       Solid(c);
       c.Rectangle(-1, -1, 1, 1);
     },
     Centre::kInk},
    {"PenWidthOfIntMax",
     [](TCanvas& c) {
       c.Pen()->SetColor(kInk);
       c.Pen()->SetWidth(INT_MAX);
       c.MoveTo(0, 38);
       c.LineTo(76, 38);
     },
     Centre::kInk},
    {"BitmapOverTheIntRange", [](TCanvas& c) { StretchInk(c, kIntRange); }, Centre::kInk},
    {"PictureStretchedOverTheIntRange", [](TCanvas& c) { StretchPictureOfInk(c, kIntRange); },
     Centre::kInk},
    {"EscapementOfIntMin",
     [](TCanvas& c) {
       SelectFont(c, -30, 0, INT_MIN);
       c.TextOut(30, 30, "Wm");
     },
     Centre::kAnyInk},
    // A glyph 1400 pixels long and under a pixel high, which Qt would take
    // from its glyph cache.
    {"GlyphsStretchedFarAlongOneAxis",
     [](TCanvas& c) {
       SelectFont(c, 1, 1200, 0);
       c.TextOut(0, 38, "w");
     },
     Centre::kAnyInk},
    {"StruckOutRunWithoutGlyphs",
     [](TCanvas& c) {
       c.Font()->SetStyle(fsStrikeOut);
       c.TextOut(10, 30, "\f\xFF\xFF");
     },
     Centre::kAnyInk},
    {"TurnedGlyphsFarLargerThanThePage",
     [](TCanvas& c) {
       SelectFont(c, -13500000, 0, 450);
       c.TextOut(-4000000, -2000000, kFullBlock);
     },
     Centre::kInk},
    {"TurnedTextCellFarLargerThanThePage",
     [](TCanvas& c) {
       SetBkMode(c.Handle(), OPAQUE);
       SetBkColor(c.Handle(), kInk);
       SelectFont(c, -10813500, -1, 65535);
       c.TextOut(38, 38, "i");
     },
     Centre::kAnyInk},
};

class ExtremeRecording : public testing::TestWithParam<ExtremeCase> {};

bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!IsWhite(image.pixel(x, y))) return true;
  return false;
}

TEST_P(ExtremeRecording, SavesReadsBackAndDrawsEverywhere) {
  TMetafile page;
  page.SetMMWidth(kPageMM);
  page.SetMMHeight(kPageMM);
  {
    TMetafileCanvas canvas(&page, nullptr);
    GetParam().record(canvas);
  }
  const QByteArray bytes = DocumentToBytes({&page});
  DocumentPages pages;
  ASSERT_NO_THROW(pages = DocumentFromBytes(bytes));
  ASSERT_EQ(pages.size(), 1u);
  const TMetafile& read = *pages[0];
  EXPECT_EQ(DocumentToBytes({&read}), bytes);

  const QImage image = RenderMetafileToImage(read, kDpi);
  ASSERT_EQ(image.size(), QSize(76, 76));
  const QRgb centre = image.pixel(38, 38);
  switch (GetParam().expected) {
    case Centre::kInk:
      EXPECT_EQ(QColor(centre), QColor(Qt::red));
      break;
    case Centre::kAnyInk:
      EXPECT_TRUE(HasInk(image));
      break;
  }

  QImage small(32, 32, QImage::Format_RGB32);
  small.fill(Qt::white);
  {
    QPainter painter(&small);
    read.Draw(painter, QRectF(0, 0, 32, 32));
  }
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.path().toStdString() + "/page";
  EXPECT_NO_THROW(SaveMetafileToSvg(read, base + ".svg"));
  EXPECT_NO_THROW(SaveMetafileToPdf(read, base + ".pdf"));
  EXPECT_FALSE(MetafileToEmf(read).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DocumentDrawing, ExtremeRecording, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExtremeCase>& info) {
                           return std::string(info.param.name);
                         });

// A page the fuzzer found: a 4 x 3 bitmap stretched mirrored to thousands of
// pixels a row, which Qt's own stretch wrote past its buffer for (seen under
// AddressSanitizer), draws onto a small image.
TEST(DocumentDrawing, AHugeMirroredBitmapStretchDraws) {
  static const unsigned char kDocument[] = {
      0x5a, 0x4c, 0x4b, 0x56, 0x44, 0x4f, 0x43, 0x1a, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
      0x00, 0x10, 0x27, 0x00, 0x00, 0x40, 0x1f, 0x00, 0x00, 0x2c, 0x01, 0x00, 0x00, 0x2c, 0x01,
      0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x02, 0xfe, 0x00, 0x00,
      0x00, 0x67, 0x72, 0x00, 0x00, 0x03, 0x2c, 0x01, 0x00, 0x00, 0x2c, 0x01, 0x00, 0x00, 0x04,
      0xec, 0xff, 0xff, 0xff, 0xf6, 0xff, 0xff, 0xff, 0x05, 0x05, 0x00, 0x00, 0x00, 0x07, 0x00,
      0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xb6, 0x03, 0x00, 0x00,
      0xf8, 0x02, 0x00, 0x00, 0x07, 0x02, 0x00, 0x00, 0x00, 0x08, 0xa6, 0xca, 0xf0, 0x00, 0x09,
      0x00, 0x00, 0x80, 0x00, 0x0a, 0xff, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x0c,
      0x0b, 0x00, 0x80, 0x00, 0x00, 0x07, 0x0c, 0xc4, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x01, 0x00, 0x00, 0x00, 0x00, 0xef, 0xbc, 0xad, 0xef, 0xbc, 0xb3, 0x20, 0xe3, 0x82, 0xb4,
      0xe3, 0x82, 0xb7, 0xe3, 0x83, 0x83, 0xe3, 0x82, 0xaf, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0xf8, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x0d, 0x6c, 0x02, 0x00, 0x00, 0x14, 0x00, 0x00,
      0x00, 0x0e, 0x84, 0x03, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x0f, 0x14, 0x00, 0x00, 0x00,
      0x14, 0x00, 0x00, 0x00, 0x2c, 0x01, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x10, 0x40, 0x01,
      0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x58, 0x02, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x11,
      0x14, 0x00, 0x00, 0x00, 0xdc, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00, 0x2c, 0x01, 0x00,
      0x00, 0xff, 0x00, 0xff, 0x00, 0x00, 0x12, 0x8c, 0x00, 0x00, 0x00, 0xdc, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x0e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00, 0xe6, 0x97, 0xa5, 0xe6, 0xe6, 0xac,
      0xe8, 0xaa, 0x9e, 0xe3, 0x81, 0xae, 0xe6, 0x96, 0x87, 0xe5, 0xad, 0x97, 0x20, 0x26, 0x26,
      0x13, 0x14, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00, 0x00, 0x90, 0x01, 0x00, 0xf7, 0xa7, 0x02,
      0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x10,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x54, 0x96, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00,
      0x00, 0x13, 0x00, 0x00, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0xce,
      0xff, 0xff, 0xff, 0xa3, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
      0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x64, 0x00,
      0x00, 0x00, 0x14, 0xa4, 0x01, 0x00, 0x00, 0x08, 0x02, 0x00, 0x04, 0xd0, 0x02, 0x00, 0x00,
      0xd0, 0x02, 0x00, 0x00, 0x20, 0x00, 0xcc, 0x00, 0x49, 0x00, 0x00, 0x00, 0x89, 0x50, 0x4e,
      0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0x3b, 0x96, 0x39, 0x91,
      0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
      0x47, 0x0c, 0x38, 0x39, 0x00, 0xf5, 0x31, 0x0b, 0xf5, 0x35, 0x7b, 0xfb, 0x82, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const DocumentPages pages =
      DocumentFromBytes(QByteArrayView(kDocument, qsizetype(sizeof kDocument)));
  ASSERT_FALSE(pages.empty());
  QImage image(32, 32, QImage::Format_RGB32);
  for (const TOwned<TMetafile>& page : pages) {
    image.fill(Qt::white);
    QPainter painter(&image);
    page->Draw(painter, QRectF(0, 0, image.width(), image.height()));
  }
}

}  // namespace
