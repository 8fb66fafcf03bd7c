// The EMF writer: header fields, the mapping, object lifetimes, shapes, text,
// clipping, bitmaps and nested pictures, read back from the bytes.
#include "platform/graphics/emf_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "emf_sample_pages.h"
#include "emf_walker.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/emf_records.h"
#include "platform/graphics/font_metrics.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/text_layout_cache.h"

namespace {

using namespace emf;

// One inch by half an inch at 96 dpi: a pixel is 2540 / 96 = 26.46 hundredths of a mm.
std::vector<EmfRecordView> Record(const std::function<void(TCanvas&)>& draw,
                                  QByteArray* file = nullptr) {
  TMetafile page;
  page.SetMMWidth(2540);
  page.SetMMHeight(1270);
  {
    // The block destroys the canvas before the conversion below, so the page is converted only
    // once drawing has ended.
    TMetafileCanvas canvas(&page, nullptr);
    draw(canvas);
  }
  const QByteArray bytes = MetafileToEmf(page);
  if (file) *file = bytes;
  return WalkEmf(bytes);
}

// Copies the matching records in file order, so index 0 is the first one written. The result may
// be empty, so check its size before indexing.
std::vector<EmfRecordView> OfType(const std::vector<EmfRecordView>& records, uint32_t type) {
  std::vector<EmfRecordView> found;
  for (const EmfRecordView& r : records)
    if (r.type == type) found.push_back(r);
  return found;
}

// Offsets count bytes from the start of a record, whose type and size fill the first eight, so the
// header's own fields start at 8. The page is 96 by 48 pixels, which the inclusive bounds give as
// 95 and 47.
TEST(EmfWriter, HeaderDescribesTheFrameTheDeviceAndTheFile) {
  QByteArray file;
  const auto records = Record([](TCanvas& c) { c.Rectangle(10, 10, 20, 20); }, &file);
  ASSERT_GE(records.size(), 2u);
  const EmfRecordView& h = records.front();
  EXPECT_EQ(h.type, EMR_HEADER);
  EXPECT_EQ(h.U32(40), 0x464D4520u);  // signature
  EXPECT_EQ(h.U32(44), 0x10000u);     // version
  // Bounds in device pixels, frame in 0.01 mm, both inclusive.
  EXPECT_EQ((std::vector<int>{h.I32(8), h.I32(12), h.I32(16), h.I32(20)}),
            (std::vector<int>{0, 0, 95, 47}));
  EXPECT_EQ((std::vector<int>{h.I32(24), h.I32(28), h.I32(32), h.I32(36)}),
            (std::vector<int>{0, 0, 2539, 1269}));
  EXPECT_EQ(h.U32(48), uint32_t(file.size()));     // nBytes
  EXPECT_EQ(h.U32(52), uint32_t(records.size()));  // nRecords
  // Handle 0 is reserved in the format but still counted, so a highest handle of 3 makes the count
  // 4.
  EXPECT_EQ(h.U16(56), 4u);                        // pen and brush created into handles 1 and 3
  EXPECT_EQ(h.I32(72), 96);                        // device pixels
  EXPECT_EQ(h.I32(76), 48);
  // 25.4 mm rounds to 25 and 12.7 mm to 13; the micrometre fields below hold the size without that
  // loss.
  EXPECT_EQ(h.I32(80), 25);  // device millimetres
  EXPECT_EQ(h.I32(84), 13);
  EXPECT_EQ(h.I32(100), 25400);  // device micrometres
  EXPECT_EQ(h.I32(104), 12700);
  EXPECT_EQ(h.U32(64), 108u);  // the description follows the header with both extensions
  const int described = int(h.U32(60));
  // The length is spelled out because the literal has zeros inside: 7 letters, a zero, 4 letters
  // and two closing zeros make 14. Without it the string would end at the first zero.
  EXPECT_EQ(h.Text(int(h.U32(64)), described), std::u16string(u"Zelkova\0page\0\0", 14));
  EXPECT_EQ(records.back().type, EMR_EOF);
  // The last four bytes of the end record repeat its own size, so a reader can find the record
  // from the end of the file.
  EXPECT_EQ(records.back().U32(16), 20u);
}

// The three mapping records are expected directly after the header, ahead of any drawing. A window
// of 2540 by 1270 on a viewport of 96 by 48 makes one unit 0.01 mm.
TEST(EmfWriter, MapsTheFrameOntoTheDevicePixels) {
  const auto records = Record([](TCanvas& c) { c.Rectangle(10, 10, 20, 20); });
  ASSERT_GE(records.size(), 5u);
  EXPECT_EQ(records[1].type, EMR_SETMAPMODE);
  EXPECT_EQ(records[1].U32(8), 8u);  // anisotropic
  EXPECT_EQ(records[2].type, EMR_SETWINDOWEXTEX);
  EXPECT_EQ(records[2].I32(8), 2540);
  EXPECT_EQ(records[2].I32(12), 1270);
  EXPECT_EQ(records[3].type, EMR_SETVIEWPORTEXTEX);
  EXPECT_EQ(records[3].I32(8), 96);
  EXPECT_EQ(records[3].I32(12), 48);
  const auto rects = OfType(records, EMR_RECTANGLE);
  ASSERT_EQ(rects.size(), 1u);
  // 10 pixels are 264.58 units and round to 265; 20 pixels are 529.17 and round to 529. The right
  // and bottom edges are not reduced by one as they are in the header.
  EXPECT_EQ(
      (std::vector<int>{rects[0].I32(8), rects[0].I32(12), rects[0].I32(16), rects[0].I32(20)}),
      (std::vector<int>{265, 265, 529, 529}));
}

// Several settings made before a shape end in one object: colour and width together give a single
// red pen. The clear brush adds no brush record, so the page creates two pens and one brush.
TEST(EmfWriter, ObjectsAreCreatedSelectedAndDeletedAsTheDrawingChangesThem) {
  const auto records = Record([](TCanvas& c) {
    c.Pen()->SetColor(clRed);
    c.Pen()->SetWidth(2);
    c.Brush()->SetColor(clBlue);
    c.Rectangle(10, 10, 20, 20);
    c.Pen()->SetColor(clLime);
    c.Ellipse(30, 10, 40, 20);
    c.Brush()->SetStyle(bsClear);
    c.Rectangle(50, 10, 60, 20);
  });
  ExpectObjectDiscipline(records);
  const auto pens = OfType(records, EMR_CREATEPEN);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0].U32(12), 0u);         // solid
  EXPECT_EQ(pens[0].I32(16), 53);         // 2 pixels in 0.01 mm
  // Colours are stored as 0x00BBGGRR, so red is the lowest byte and blue the highest of the three.
  EXPECT_EQ(pens[0].U32(24), 0x0000FFu);  // red
  EXPECT_EQ(pens[1].U32(24), 0x00FF00u);  // lime
  // The lime pen needs a handle of its own because the red one still exists while it is created.
  EXPECT_NE(pens[0].U32(8), pens[1].U32(8));
  const auto brushes = OfType(records, EMR_CREATEBRUSHINDIRECT);
  ASSERT_EQ(brushes.size(), 1u);
  EXPECT_EQ(brushes[0].U32(16), 0xFF0000u);  // blue
  const auto deletes = OfType(records, EMR_DELETEOBJECT);
  // Only objects replaced during the drawing get a delete record; the lime pen is still in use at
  // the end and has none.
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(deletes[0].U32(8), pens[0].U32(8));     // the red pen, after the lime one is in
  EXPECT_EQ(deletes[1].U32(8), brushes[0].U32(8));  // the blue brush, for the clear one
  EXPECT_EQ(OfType(records, EMR_ELLIPSE).size(), 1u);
}

// A line record leaves the current position at its end, so the second line starts from (10, 0)
// without a move. Only the start of the first line needs one.
TEST(EmfWriter, LinesMoveOnlyWhereThePenIsNotAlready) {
  const auto records = Record([](TCanvas& c) {
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    c.LineTo(10, 10);
  });
  const auto moves = OfType(records, EMR_MOVETOEX);
  const auto lines = OfType(records, EMR_LINETO);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].I32(8), 265);
  EXPECT_EQ(lines[1].I32(12), 265);
  const auto pens = OfType(records, EMR_CREATEPEN);
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].I32(16), 26) << "a zero width is one reference pixel";
}

TEST(EmfWriter, TextIsUtf16AtItsBaselineWithItsFontAndAdvances) {
  const std::string text = "日本語 Ab";
  LOGFONTA font{};
  const auto records = Record([&](TCanvas& c) {
    c.Font()->SetName("Arial");
    c.Font()->SetHeight(-20);
    // Taken after both setters, so the expected width below is measured with the same font record
    // the text is drawn with. Record runs the lambda before it returns, so the value is there by
    // then.
    font = c.Font()->LogFont();
    c.TextOut(10, 5, text);
  });
  ExpectObjectDiscipline(records);
  const auto fonts = OfType(records, EMR_EXTCREATEFONTINDIRECTW);
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].bytes.size(), 332);
  EXPECT_EQ(fonts[0].I32(12), -529);  // 20 pixels of em height in 0.01 mm
  // The font record starts 12 bytes into the EMF record and its face name 28 bytes further on,
  // which gives 40.
  EXPECT_EQ(fonts[0].Text(40, 5), u"Arial");
  const auto texts = OfType(records, EMR_EXTTEXTOUTW);
  ASSERT_EQ(texts.size(), 1u);
  const EmfRecordView& t = texts[0];
  // The count is in UTF-16 units, not bytes: three kanji, a space and two letters make 6.
  const int count = int(t.U32(44));
  EXPECT_EQ(t.Text(int(t.U32(48)), count), u"日本語 Ab");
  EXPECT_EQ(t.I32(36), 265);  // left edge of the cell
  // Baseline below the cell's top (5 pixels) by the font's ascent.
  EXPECT_GT(t.I32(40), 132 + 400);
  // 5 pixels are 132 units and the em height is 529, so the two bounds place the ascent between
  // 400 and 529 units, about 15 to 20 pixels.
  EXPECT_LT(t.I32(40), 132 + 529);
  int advance = 0;
  // The advances are four-byte integers, one for each UTF-16 unit, in an array whose offset is
  // stored at 72.
  for (int i = 0; i < count; ++i) advance += t.I32(int(t.U32(72)) + 4 * i);
  // The layout measures in pixels, so its width is scaled to 0.01 mm. The tolerance of 30 is a
  // little over one pixel and leaves room for rounding each advance.
  const double width = SharedLineLayout(font, text, false)->Width() * 2540 / 96;
  EXPECT_NEAR(advance, width, 30) << "advances add up to the text's width";
  const auto aligns = OfType(records, EMR_SETTEXTALIGN);
  ASSERT_EQ(aligns.size(), 1u);
  EXPECT_EQ(aligns[0].U32(8), TA_BASELINE);
}

TEST(EmfWriter, TextStretchedOneWayGivesItsFontTheStretchedAverageWidth) {
  LOGFONTA font{};
  const auto records = Record([&](TCanvas& c) {
    c.Font()->SetName("Arial");
    c.Font()->SetHeight(-20);
    font = c.Font()->LogFont();
    c.TextOut(0, 0, "plain");
    // From here one logical unit is two pixels across and one pixel down. The height therefore
    // stays at -529, while the width has to be written out as twice the font's average.
    SetMapMode(c.Handle(), MM_ANISOTROPIC);
    SetWindowExtEx(c.Handle(), 1, 1, nullptr);
    SetViewportExtEx(c.Handle(), 2, 1, nullptr);
    c.TextOut(0, 20, "twice as wide");
  });
  const auto fonts = OfType(records, EMR_EXTCREATEFONTINDIRECTW);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].I32(16), 0) << "the font's own proportions";
  EXPECT_EQ(fonts[1].I32(12), -529);
  EXPECT_NEAR(fonts[1].I32(16), MeasureFont(font).averageWidth * 2 * 2540 / 96, 1);
}

TEST(EmfWriter, FontTooSmallForTheUnitKeepsTheSmallestHeight) {
  const auto records = Record([](TCanvas& c) {
    SetMapMode(c.Handle(), MM_ANISOTROPIC);
    SetWindowExtEx(c.Handle(), 1000, 1000, nullptr);
    SetViewportExtEx(c.Handle(), 1, 1, nullptr);
    c.Font()->SetHeight(-1);
    c.TextOut(0, 0, "x");
  });
  const auto fonts = OfType(records, EMR_EXTCREATEFONTINDIRECTW);
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].I32(12), -1) << "0 would stand for the default size";
}

TEST(EmfWriter, ClipIsResetAndIntersectedInPageUnits) {
  const auto records = Record([](TCanvas& c) {
    IntersectClipRect(c.Handle(), 10, 10, 40, 20);
    c.Rectangle(0, 0, 96, 48);
  });
  const auto resets = OfType(records, EMR_EXTSELECTCLIPRGN);
  const auto clips = OfType(records, EMR_INTERSECTCLIPRECT);
  // Intersecting can only make a clip smaller, so a reset is written as well to start from the
  // whole page. The mode is at offset 12, after the size of the region data.
  ASSERT_EQ(resets.size(), 1u);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(resets[0].U32(12), RGN_COPY);
  EXPECT_EQ(
      (std::vector<int>{clips[0].I32(8), clips[0].I32(12), clips[0].I32(16), clips[0].I32(20)}),
      (std::vector<int>{265, 265, 1058, 529}));
}

TEST(EmfWriter, NestedPictureIsFlattenedIntoThePage) {
  TMetafile inner;
  inner.SetMMWidth(2540);
  inner.SetMMHeight(2540);
  {
    TMetafileCanvas canvas(&inner, nullptr);
    canvas.Rectangle(0, 0, 96, 48);
  }
  // The inner picture is 96 by 96 pixels and is drawn at half size. Its rectangle, 96 by 48,
  // becomes 48 by 24 pixels starting at x = 48, which is 1270 to 2540 across and 0 to 635 down.
  const auto records = Record([&](TCanvas& c) { c.StretchDraw(TRect(48, 0, 96, 48), &inner); });
  const auto rects = OfType(records, EMR_RECTANGLE);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(
      (std::vector<int>{rects[0].I32(8), rects[0].I32(12), rects[0].I32(16), rects[0].I32(20)}),
      (std::vector<int>{1270, 0, 2540, 635}));
}

// A white 3 x 2 image with its top-left pixel dark, stretched onto Rect.
EmfRecordView StretchedDib(const TRect& rect) {
  TBitmap bitmap;
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Three different channel values make a swapped byte order show up in the checks.
  image.setPixel(0, 0, qRgb(10, 20, 30));
  bitmap.SetImage(image);
  const auto dibs =
      OfType(Record([&](TCanvas& c) { c.StretchDraw(rect, &bitmap); }), EMR_STRETCHDIBITS);
  // An ASSERT returns without a value and cannot be used in this function, so the empty case is
  // handled in the return below.
  EXPECT_EQ(dibs.size(), 1u);
  return dibs.empty() ? EmfRecordView() : dibs[0];
}

TEST(EmfWriter, BitmapIsAStretchedBottomUpDib) {
  const EmfRecordView d = StretchedDib(TRect(0, 0, 30, 20));
  EXPECT_EQ(d.I32(24), 0);    // destination
  EXPECT_EQ(d.I32(72), 794);  // its width, 30 pixels
  EXPECT_EQ(d.I32(76), 529);
  EXPECT_EQ(d.I32(40), 3);  // source width
  EXPECT_EQ(d.I32(44), 2);
  EXPECT_EQ(d.U32(68), 0x00CC0020u);  // copy
  const int info = int(d.U32(48));
  EXPECT_EQ(d.I32(info + 4), 3);
  EXPECT_EQ(d.I32(info + 8), 2);           // bottom-up
  // The word at 12 holds the plane count in its lower half and the bit depth in its upper half.
  EXPECT_EQ(d.U32(info + 12) >> 16, 24u);  // bits per pixel
  EXPECT_EQ(d.U32(60), 24u);               // two rows of 9 bytes padded to 12
  // The top-left pixel is the first of the second (upper) row: blue, green, red.
  const int bits = int(d.U32(56));
  // The bytes 1E 14 0A read as a little-endian word give 0x0A141E. The mask drops the fourth byte,
  // which belongs to the next pixel.
  EXPECT_EQ(d.U32(bits + 12) & 0xFFFFFF, 0x0A141Eu);
}

TEST(EmfWriter, BitmapOntoARectangleGivenBackwardsIsTurnedInstead) {
  // Left and right as well as top and bottom are exchanged, so the pixels are turned by 180
  // degrees while the destination keeps a positive width and height.
  const EmfRecordView d = StretchedDib(TRect(30, 20, 0, 0));
  EXPECT_EQ(d.I32(24), 0);  // destination from its top-left corner
  EXPECT_EQ(d.I32(28), 0);
  EXPECT_EQ(d.I32(72), 794);
  EXPECT_EQ(d.I32(76), 529);
  // The image's top-left pixel lands bottom right: the last of the first row.
  const int bits = int(d.U32(56));
  // Three pixels of three bytes make a row, so its last pixel starts at byte 6.
  EXPECT_EQ(d.U32(bits + 6) & 0xFFFFFF, 0x0A141Eu);
  EXPECT_EQ(d.U32(bits + 12) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(EmfWriter, PageWithoutFrameOrUnwritablePathIsAnError) {
  // A new metafile has no size, so there is no frame to map onto and the conversion throws.
  EXPECT_THROW(MetafileToEmf(TMetafile()), EInvalidOperation);
  TMetafile page;
  page.SetMMWidth(100);
  page.SetMMHeight(100);
  { TMetafileCanvas canvas(&page, nullptr); }
  EXPECT_THROW(SaveMetafileToEmf(page, "/nonexistent-folder/page.emf"), EWriteError);
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/page.emf";
  SaveMetafileToEmf(page, path);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The page is converted a second time here, so this also requires equal bytes from repeated
  // conversions.
  EXPECT_EQ(file.readAll(), MetafileToEmf(page));
}

// Any page: records that fit, the header's counts, objects used as created.
TEST(EmfWriter, RandomPagesAreWellFormed) {
  // The fixed seed starts the generator from the same state in every run, so a reported page
  // number can be looked up again.
  std::mt19937 random(1222);
  for (int i = 0; i < 200; ++i) {
    TMetafile page;
    RecordRandomPage(page, random);
    const QByteArray file = MetafileToEmf(page);
    const auto records = WalkEmf(file);
    // A header and an end record are the least a file can hold; front and back below rely on them.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records.front().U32(48), uint32_t(file.size()));
    EXPECT_EQ(records.front().U32(52), uint32_t(records.size()));
    EXPECT_EQ(records.back().type, EMR_EOF);
    ExpectObjectDiscipline(records);
    // The checks above do not end the loop by themselves; this stops at the first bad page and
    // names it.
    if (testing::Test::HasFailure()) FAIL() << "page " << i;
  }
}

}  // namespace
