// Document files: recorded pages written and read back draw the same pixels
// and write the same bytes again; malformed or oversized input raises
// EReadError naming the offset of the fault.
#include "platform/graphics/document_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "platform/classes/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/document_file_bytes.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/metafile_export.h"

namespace {

DeviceContext Reference(int dpi) {
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = dpi;
  return DeviceContext(caps);
}

// Draws a 3 x 2 bitmap of six colours.
void DrawColourBitmap(TCanvas& canvas, const TRect& rect) {
  QImage image(3, 2, QImage::Format_RGB32);
  const QRgb colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0x000000};
  // Fills row by row: i = 4 gives x 1, y 1. The 3 x 2 size matters to the limits test, whose
  // bounds of 2 a side and 5 pixels lie just below it.
  for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
  TBitmap bitmap;
  bitmap.SetImage(image);
  canvas.StretchDraw(rect, &bitmap);
}

// A picture holding an ellipse and, when depth > 1, a picture of depth - 1.
void RecordNested(TMetafile& picture, int depth, HDC reference) {
  picture.SetMMWidth(2000);
  picture.SetMMHeight(1500);
  TMetafileCanvas canvas(&picture, reference);
  // The colour alternates with the depth, so a picture drawn at the wrong level shows: depth 3 is
  // teal, 2 maroon, 1 teal.
  canvas.Brush()->SetColor(depth % 2 ? clTeal : clMaroon);
  canvas.Ellipse(0, 0, 150, 100);
  if (depth == 1) return;
  TMetafile inner;
  // The inner canvas is gone when this call returns, so the picture is fully recorded before the
  // outer canvas stretches it.
  RecordNested(inner, depth - 1, reference);
  canvas.StretchDraw(TRect(60, 40, 180, 120), &inner);
}

// 100 x 80 mm at 300 dpi with a record of every kind, drawn in 0.1 mm.
void RecordEveryKind(TMetafile& page) {
  page.SetMMWidth(10000);
  page.SetMMHeight(8000);
  // Declared before the canvas that points to it, so it is destroyed after the canvas.
  DeviceContext reference = Reference(300);
  TMetafileCanvas canvas(&page, &reference);
  HDC dc = canvas.Handle();
  // The mode comes first because GDI ignores extents set under a fixed mapping mode. 254 units of
  // 0.1 mm are one inch, which is 300 pixels at 300 dpi.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 254, 254, nullptr);
  SetViewportExtEx(dc, 300, 300, nullptr);
  // Together the two origins put logical (-20, -10) on device (5, 7); nonzero and unequal values
  // make a lost or swapped one show in the pixels.
  SetWindowOrgEx(dc, -20, -10, nullptr);
  SetViewportOrgEx(dc, 5, 7, nullptr);
  IntersectClipRect(dc, 0, 0, 950, 760);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, clSkyBlue);
  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(6);
  canvas.Pen()->SetMode(pmMask);
  canvas.Brush()->SetStyle(bsDiagCross);
  canvas.Brush()->SetColor(clGreen);
  canvas.Rectangle(20, 20, 300, 200);
  // Back to plain copying, so that the mask mode affects the rectangle alone.
  canvas.Pen()->SetMode(pmCopy);
  canvas.Ellipse(320, 20, 600, 200);
  canvas.Pen()->SetStyle(psDot);
  canvas.Pen()->SetWidth(0);
  canvas.MoveTo(620, 20);
  canvas.LineTo(900, 200);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clFuchsia);
  canvas.FillRect(TRect(20, 220, 120, 300));
  canvas.Font()->SetName("ＭＳ ゴシック");
  canvas.Font()->SetHeight(-60);
  canvas.Font()->SetColor(clNavy);
  canvas.TextOut(140, 220, "日本語の文字 & text");
  // In tenths of a degree: 900 turns the text drawn next by 90 degrees.
  canvas.Font()->SetOrientation(900);
  RECT box{600, 300, 900, 500};
  // Without DT_NOPREFIX the & is not drawn but underlines the character after it, unlike the & in
  // the TextOut above. The length -1 means the text ends at its null.
  DrawTextA(dc, "回&転", -1, &box, DT_CENTER | DT_SINGLELINE);
  TMetafile nested;
  RecordNested(nested, 3, &reference);
  canvas.StretchDraw(TRect(20, 320, 400, 600), &nested);
  DrawColourBitmap(canvas, TRect(420, 520, 720, 720));
}

// The pointers are borrowed from pages, which must outlive the list.
std::vector<const TMetafile*> List(const DocumentPages& pages) {
  std::vector<const TMetafile*> list;
  for (const TOwned<TMetafile>& page : pages) list.push_back(page.get());
  return list;
}

void CollectKinds(const DisplayList& records, std::set<size_t>& kinds) {
  for (const MetaRecord& record : records.Records()) {
    // The index of the variant's alternative stands for the kind. Nested pictures add to the same
    // set, so a kind counts at whatever depth it occurs.
    kinds.insert(record.index());
    if (auto* picture = std::get_if<StretchPictureRecord>(&record))
      CollectKinds(*picture->stretch->picture.records, kinds);
  }
}

TEST(DocumentFile, PagesReadBackDrawTheSamePixelsAndWriteTheSameBytes) {
  TMetafile everyKind;
  RecordEveryKind(everyKind);
  std::set<size_t> kinds;
  CollectKinds(*everyKind.Records(), kinds);
  // Guards the test itself: a kind added to MetaRecord fails here until RecordEveryKind draws it,
  // so the round trip below cannot silently leave it out.
  ASSERT_EQ(kinds.size(), std::variant_size_v<MetaRecord>) << "the page lacks a kind of record";
  TMetafile nested;
  DeviceContext reference = Reference(96);
  RecordNested(nested, 2, &reference);

  // The two pages have different reference resolutions, 300 and 96 dpi, so values mixed up between
  // pages are noticed below.
  const QByteArray bytes = DocumentToBytes({&everyKind, &nested});
  const DocumentPages pages = DocumentFromBytes(bytes);
  ASSERT_EQ(pages.size(), 2u);
  // Equal bytes also catch a lost value that would not change the pixels.
  EXPECT_EQ(DocumentToBytes(List(pages)), bytes);
  const std::vector<const TMetafile*> originals{&everyKind, &nested};
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    const TMetafile& read = *pages[i];
    EXPECT_FALSE(read.Empty());
    EXPECT_EQ(read.MMWidth(), originals[i]->MMWidth());
    EXPECT_EQ(read.MMHeight(), originals[i]->MMHeight());
    EXPECT_EQ(read.ReferenceDpiX(), originals[i]->ReferenceDpiX());
    EXPECT_EQ(read.ReferenceDpiY(), originals[i]->ReferenceDpiY());
    // 150 dpi matches neither reference resolution, so both pages must be scaled to be drawn.
    const QImage expected = RenderMetafileToImage(*originals[i], 150);
    EXPECT_TRUE(RenderMetafileToImage(read, 150) == expected) << "the pixels differ";
  }
}

TEST(DocumentFile, FileRoundTripAndFileErrors) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TMetafile page;
  RecordEveryKind(page);
  const std::string path = folder.filePath("doc.zdoc").toStdString();
  SaveDocumentFile({&page}, path);
  const DocumentPages pages = LoadDocumentFile(path);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(RenderMetafileToImage(*pages[0], 96) == RenderMetafileToImage(page, 96));

  // Each failure has its own type: a file that cannot be opened, one that cannot be created, and
  // one that opens but breaks a limit.
  EXPECT_THROW(LoadDocumentFile(folder.filePath("missing").toStdString()), EFOpenError);
  EXPECT_THROW(SaveDocumentFile({&page}, folder.filePath("no/such/folder").toStdString()),
               EFCreateError);
  DocumentFileLimits small;
  // The same file loaded above under the default limits, so the lowered size bound alone causes
  // the refusal.
  small.maxFileBytes = 100;
  EXPECT_THROW(LoadDocumentFile(path, small), EReadError);
}

// Every shorter prefix of a file with texts, fonts, a nested picture and a
// bitmap is refused.
TEST(DocumentFile, EveryTruncationIsAReadError) {
  TMetafile page;
  page.SetMMWidth(1000);
  page.SetMMHeight(1000);
  {
    DeviceContext reference = Reference(96);
    TMetafileCanvas canvas(&page, &reference);
    canvas.Font()->SetName("Arial");
    canvas.TextOut(1, 2, "文字");
    TMetafile inner;
    RecordNested(inner, 2, &reference);
    canvas.StretchDraw(TRect(0, 0, 20, 20), &inner);
    DrawColourBitmap(canvas, TRect(0, 0, 3, 2));
  }
  const QByteArray bytes = DocumentToBytes({&page});
  // Starts at the empty input and stops one byte short of the whole file, so cuts fall inside
  // counts, texts and image data as well as between records.
  for (qsizetype size = 0; size < bytes.size(); ++size)
    EXPECT_THROW(DocumentFromBytes(QByteArrayView(bytes).first(size)), EReadError)
        << "cut at " << size;
  EXPECT_THROW(DocumentFromBytes(bytes + '\0'), EReadError) << "a byte after the end";
}

// Hand-made files: the header, a page start and the values that follow.
QByteArray Header(uint32_t pages, uint32_t version = 1, const char* magic = "ZLKVDOC\x1A") {
  // 8 bytes of signature, then the version at offset 8 and the page count at 12: 16 bytes, after
  // which the first page starts. The signature passed in must have at least 8 bytes.
  ByteWriter out;
  out.Bytes(QByteArrayView(magic, 8));
  out.U32(version);
  out.U32(pages);
  return out.Result();
}
QByteArray Page(int32_t mmWidth, int32_t dpi, uint32_t records) {
  ByteWriter out;
  // In a first page the width is at offset 16, the height at 20, the resolutions at 24 and 28 and
  // the record count at 32, which makes the first record start at 36.
  for (int32_t value : {mmWidth, 1000, dpi, dpi}) out.I32(value);
  out.U32(records);
  return out.Result();
}
// One page at offset 16 whose single record starts at offset 36.
QByteArray OneRecord(const QByteArray& record) { return Header(1) + Page(1000, 96, 1) + record; }
// Writes 4 bytes for each value, then bytesAfter zero bytes for the single-byte fields of a
// record.
QByteArray Values(std::initializer_list<uint32_t> values, int bytesAfter = 0) {
  ByteWriter out;
  for (uint32_t value : values) out.U32(value);
  for (int i = 0; i < bytesAfter; ++i) out.U8(0);
  return out.Result();
}
// The tag takes one byte, so in OneRecord it is at offset 36 and the values start at 37.
QByteArray Tagged(uint8_t tag, const QByteArray& values) { return char(tag) + values; }
// Two values fill offsets 37 to 44, which puts the style at 45 and the mode at 46, where the cases
// below expect the faults.
QByteArray Pen(uint8_t style, uint8_t mode) {
  return Tagged(10, Values({0, 1}) + char(style) + char(mode));
}
QByteArray Font(char last) {
  // The face name takes 32 bytes and starts at 65: 37 plus five values and 8 single bytes. With a
  // last byte other than zero it has no end.
  QByteArray face(32, 'A');
  face[31] = last;
  return Tagged(12, Values({0, 0, 0, 0, 400}, 8) + face);
}
// The length is given apart from the bytes so that a case can claim more than it supplies. As the
// eighth value it is at 37 + 7 * 4 = 65.
QByteArray Text(uint32_t length, const QByteArray& bytes) {
  return Tagged(18, Values({0, 0, 0, 0, 0, 0, 0, length}) + bytes);
}
QByteArray Bitmap(const QByteArray& png, uint32_t length) {
  // The length is the sixth value, at 37 + 5 * 4 = 57; a fault in the image data is expected at
  // that offset too, not where the data starts.
  return Tagged(20, Values({0, 0, 10, 10, 0x00CC0020, length}) + png);
}

// The message is only a part of the expected text; the offset counts from the start of the file.
struct MalformedCase {
  const char* what;
  QByteArray bytes;
  const char* message;
  int offset;
};

TEST(DocumentFile, MalformedFilesNameTheFaultAndItsOffset) {
  // Each input breaks one rule. The text of 2000000 bytes supplies none of them, yet must be
  // refused for its bound, so the bound has to be checked before the bytes left. The record cut
  // short has its tag at 36 and one value to 40, so the second is missed at 41.
  const std::vector<MalformedCase> cases = {
      {"an empty file", "", "not a document file", 0},
      {"another signature", Header(0, 1, "ZLKVDOX\x1A"), "not a document file", 0},
      {"version 2", Header(0, 2), "version 2", 8},
      {"more pages than bytes", Header(3) + Page(1000, 96, 0), "3 pages cannot fit", 12},
      {"a page count over the bound", Header(0xFFFFFFFF), "4294967295 pages (at most 100000)", 12},
      {"a negative page width", Header(1) + Page(-1, 96, 0), "page width -1", 16},
      {"resolution 0", Header(1) + Page(1000, 0, 0), "resolution 0", 24},
      {"a resolution over the bound", Header(1) + Page(1000, 100001, 0), "resolution 100001", 24},
      {"more records than bytes", Header(1) + Page(1000, 96, 2) + Tagged(1, Values({1})),
       "2 records cannot fit", 32},
      {"record tag 0", OneRecord(Tagged(0, Values({0}))), "unknown record tag 0", 36},
      {"record tag 21", OneRecord(Tagged(21, Values({0}))), "unknown record tag 21", 36},
      {"pen style 7", OneRecord(Pen(7, 4)), "unknown pen style 7", 45},
      {"pen mode 16", OneRecord(Pen(0, 16)), "unknown pen mode 16", 46},
      {"brush style 8", OneRecord(Tagged(11, Values({0}) + char(8))), "unknown brush style 8", 41},
      {"a face name without an end", OneRecord(Font('A')), "font face name without an end", 65},
      {"a text over the bound", OneRecord(Text(2'000'000, "")),
       "text of 2000000 bytes (at most 1048576)", 65},
      {"a text beyond the bytes", OneRecord(Text(5, "abc")), "text of 5 bytes, 3 left", 65},
      {"a bitmap that is no PNG", OneRecord(Bitmap("GIF89a", 6)), "not a PNG image", 57},
      {"a bitmap beyond the bytes", OneRecord(Bitmap("GIF89a", 100)), "bitmap of 100 bytes, 6 left",
       57},
      {"a record cut short", OneRecord(Tagged(2, Values({1}))), "4 bytes expected, 0 left", 41},
      {"bytes after the last page", Header(1) + Page(1000, 96, 0) + "x",
       "1 bytes after the last page", 36},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. An
    // exception of another type leaves the loop and fails the test.
    try {
      DocumentFromBytes(c.bytes);
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("at offset " + std::to_string(c.offset)), std::string::npos)
          << e.Message();
    }
  }
}

struct LimitCase {
  const char* what;
  // Cases set one member by name; the others keep their defaults.
  DocumentFileLimits limits;
  const char* message;
};

TEST(DocumentFile, LimitsBoundNestingRecordsAndBitmaps) {
  TMetafile page;
  RecordEveryKind(page);
  const QByteArray bytes = DocumentToBytes({&page});
  // Shows that the page passes the default limits, so each refusal below comes from the one limit
  // lowered.
  ASSERT_NO_THROW(DocumentFromBytes(bytes));
  // The page holds pictures three deep, one over the limit of 2. Its bitmap has 3 x 2 = 6 pixels,
  // one over 5, for a single bitmap as for all together, and its first text takes 25 bytes in
  // UTF-8 against 4.
  const std::vector<LimitCase> cases = {
      {"nesting", {.maxNesting = 2}, "pictures nested deeper than 2"},
      {"records", {.maxRecords = 10}, "records (at most"},
      {"bitmap side", {.maxBitmapSide = 2}, "bitmap of 3 x 2 pixels (at most 2 a side"},
      {"bitmap pixels", {.maxBitmapPixels = 5}, "and 5 in all"},
      {"all pixels", {.maxTotalPixels = 5}, "bitmaps of more than 5 pixels together"},
      {"text", {.maxTextBytes = 4}, "(at most 4)"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      DocumentFromBytes(bytes, c.limits);
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
