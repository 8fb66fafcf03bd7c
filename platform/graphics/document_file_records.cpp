/*
 * Translates display list records into a tag and values, and back. WriteRecords visits each record
 * and picks the WriteValues overload by its type; ReadRecords takes the count and lets ReadRecord
 * switch on each tag. Nested pictures make both directions recursive. The readers share one
 * ReadBudget, charged for records before they are read and for pixels before they are decoded.
 * Nothing in the file describes the layout of a record, so each reader must take the values in
 * exactly the order its writer put them.
 */
#include "platform/graphics/document_file_records.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// The stored tag of each kind; tags are never reused or renumbered.
template <class Kind>
constexpr uint8_t kTag = 0;
// Zero in the primary template means that a kind has no tag, and ReadRecord refuses a stored 0 as
// unknown. A new kind also needs a WriteValues overload and a case in ReadRecord; without the case
// it can be written but not read back.
template <>
constexpr uint8_t kTag<SetMapModeRecord> = 1;
template <>
constexpr uint8_t kTag<SetWindowExtRecord> = 2;
template <>
constexpr uint8_t kTag<SetViewportExtRecord> = 3;
template <>
constexpr uint8_t kTag<SetWindowOrgRecord> = 4;
template <>
constexpr uint8_t kTag<SetViewportOrgRecord> = 5;
template <>
constexpr uint8_t kTag<IntersectClipRecord> = 6;
template <>
constexpr uint8_t kTag<SetBkModeRecord> = 7;
template <>
constexpr uint8_t kTag<SetBkColorRecord> = 8;
template <>
constexpr uint8_t kTag<SetTextColorRecord> = 9;
template <>
constexpr uint8_t kTag<SelectPenRecord> = 10;
template <>
constexpr uint8_t kTag<SelectBrushRecord> = 11;
template <>
constexpr uint8_t kTag<SelectFontRecord> = 12;
template <>
constexpr uint8_t kTag<MoveToRecord> = 13;
template <>
constexpr uint8_t kTag<LineToRecord> = 14;
template <>
constexpr uint8_t kTag<RectangleRecord> = 15;
template <>
constexpr uint8_t kTag<EllipseRecord> = 16;
template <>
constexpr uint8_t kTag<FillRectRecord> = 17;
template <>
constexpr uint8_t kTag<TextRecord> = 18;
template <>
constexpr uint8_t kTag<StretchPictureRecord> = 19;
template <>
constexpr uint8_t kTag<StretchBitmapRecord> = 20;

// Applied to each kind in the record list, so a kind added there without a tag stops the build.
// The separator expands to nothing because each assertion brings its own semicolon.
#define ZELKOVA_TAG_CHECK(Kind) static_assert(kTag<Kind> != 0, #Kind " has no stored tag");
#define ZELKOVA_NO_SEPARATOR()
ZELKOVA_METAFILE_RECORDS(ZELKOVA_TAG_CHECK, ZELKOVA_NO_SEPARATOR)
#undef ZELKOVA_NO_SEPARATOR
#undef ZELKOVA_TAG_CHECK

// A tag and the smallest set of values (four bytes).
constexpr int64_t kMinRecordBytes = 5;

// Writing.

void Write(ByteWriter& out, TPoint point) {
  out.I32(point.X);
  out.I32(point.Y);
}
void Write(ByteWriter& out, TSize size) {
  out.I32(size.cx);
  out.I32(size.cy);
}
// Stored as two corners, 16 bytes, in the order in which ReadRect takes them.
void Write(ByteWriter& out, const TRect& rect) {
  Write(out, rect.TopLeft());
  Write(out, rect.BottomRight());
}
// Style and mode take one byte each, which ReadPen checks against their ranges; a pen is 10 bytes
// in all.
void Write(ByteWriter& out, const PenData& pen) {
  out.I32(pen.color);
  out.I32(pen.width);
  out.U8(pen.style);
  out.U8(pen.mode);
}
void Write(ByteWriter& out, const BrushData& brush) {
  out.I32(brush.color);
  out.U8(brush.style);
}
// Written field by field, so the byte order of the file does not depend on the machine. The five
// LONG values, eight BYTE values and the face name make 60 bytes, and the order in both lists must
// match ReadFont.
void Write(ByteWriter& out, const LOGFONTA& font) {
  for (LONG value :
       {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight})
    out.I32(value);
  for (BYTE value :
       {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
        font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
    out.U8(value);
  // The whole array is stored, with the bytes after the terminating zero, so a font read back
  // still matches the original in the bytewise comparison of SameRecord.
  out.Bytes(QByteArrayView(font.lfFaceName, LF_FACESIZE));
}
QByteArray Png(const QImage& image) {
  QByteArray png;
  // A null image becomes an empty array, hence a blob of length 0, which ReadPng turns back into a
  // null image.
  if (image.isNull()) return png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

void WriteValues(ByteWriter& out, const SetMapModeRecord& r) { out.I32(r.mode); }
void WriteValues(ByteWriter& out, const SetWindowExtRecord& r) { Write(out, r.extent); }
void WriteValues(ByteWriter& out, const SetViewportExtRecord& r) { Write(out, r.extent); }
void WriteValues(ByteWriter& out, const SetWindowOrgRecord& r) { Write(out, r.origin); }
void WriteValues(ByteWriter& out, const SetViewportOrgRecord& r) { Write(out, r.origin); }
void WriteValues(ByteWriter& out, const IntersectClipRecord& r) { Write(out, r.rect); }
void WriteValues(ByteWriter& out, const SetBkModeRecord& r) { out.I32(r.mode); }
void WriteValues(ByteWriter& out, const SetBkColorRecord& r) { out.I32(r.color); }
void WriteValues(ByteWriter& out, const SetTextColorRecord& r) { out.I32(r.color); }
void WriteValues(ByteWriter& out, const SelectPenRecord& r) { Write(out, r.pen); }
void WriteValues(ByteWriter& out, const SelectBrushRecord& r) { Write(out, r.brush); }
// The font is dereferenced without a test, so a recorded font must not be null.
void WriteValues(ByteWriter& out, const SelectFontRecord& r) { Write(out, *r.font); }
void WriteValues(ByteWriter& out, const MoveToRecord& r) { Write(out, r.point); }
void WriteValues(ByteWriter& out, const LineToRecord& r) { Write(out, r.point); }
void WriteValues(ByteWriter& out, const RectangleRecord& r) { Write(out, r.rect); }
void WriteValues(ByteWriter& out, const EllipseRecord& r) { Write(out, r.rect); }
void WriteValues(ByteWriter& out, const FillRectRecord& r) {
  Write(out, r.rect);
  Write(out, r.brush);
}
// The file order is not the member order of the run: options and rectangle come before the text.
// ReadText follows the file order.
void WriteValues(ByteWriter& out, const TextRecord& r) {
  Write(out, r.origin);
  out.U32(r.run->options);
  Write(out, r.run->rect);
  out.Blob(QByteArrayView(r.run->text.data(), qsizetype(r.run->text.size())));
}
void WriteValues(ByteWriter& out, const StretchPictureRecord& r) {
  Write(out, r.stretch->rect);
  out.I32(r.stretch->picture.widthPx);
  out.I32(r.stretch->picture.heightPx);
  // A picture without a list is written as a list of 0 records, because the reader expects a count
  // in this place. It reads back as an empty list, not as null.
  static const DisplayList kNone;
  WriteRecords(out, r.stretch->picture.records ? *r.stretch->picture.records : kNone);
}
void WriteValues(ByteWriter& out, const StretchBitmapRecord& r) {
  Write(out, r.stretch->rect);
  out.U32(r.stretch->copyMode);
  out.Blob(Png(r.stretch->image));
}

// Reading.

TPoint ReadPoint(ByteReader& in) {
  // Read in a statement of its own, so that x is taken from the file before y however the point is
  // built.
  const int32_t x = in.I32();
  return {x, in.I32()};
}
TSize ReadSize(ByteReader& in) {
  const int32_t cx = in.I32();
  return {cx, in.I32()};
}
TRect ReadRect(ByteReader& in) {
  // The first corner is read into a local for the same reason: the two reads must not change
  // places.
  const TPoint topLeft = ReadPoint(in);
  return {topLeft, ReadPoint(in)};
}
// A u8 of at most last.
uint8_t ReadEnum(ByteReader& in, uint8_t last, const char* what) {
  // Callers cast the result to an enumeration, so the range is checked here, before such a value
  // can exist. The error gives the offset of the byte itself.
  const int64_t at = in.Offset();
  const uint8_t value = in.U8();
  if (value > last) in.Fail(std::string("unknown ") + what + " " + std::to_string(value), at);
  return value;
}
PenData ReadPen(ByteReader& in) {
  PenData pen;
  pen.color = in.I32();
  pen.width = in.I32();
  // The enumerator named here is the greatest value accepted. A style added behind it is refused
  // until this bound is moved; the same goes for the pen mode and the brush style.
  pen.style = TPenStyle(ReadEnum(in, psInsideFrame, "pen style"));
  pen.mode = TPenMode(ReadEnum(in, pmNotXor, "pen mode"));
  return pen;
}
BrushData ReadBrush(ByteReader& in) {
  BrushData brush;
  brush.color = in.I32();
  brush.style = TBrushStyle(ReadEnum(in, bsDiagCross, "brush style"));
  return brush;
}
std::shared_ptr<const LOGFONTA> ReadFont(ByteReader& in) {
  LOGFONTA font{};
  for (LONG* value :
       {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight})
    *value = in.I32();
  for (BYTE* value :
       {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet, &font.lfOutPrecision,
        &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily})
    *value = in.U8();
  const int64_t at = in.Offset();
  const QByteArrayView face = in.Bytes(LF_FACESIZE);
  // Without a zero among these bytes, code that reads the name as a C string would run past the
  // end of the array.
  if (!face.contains('\0')) in.Fail("font face name without an end", at);
  std::memcpy(font.lfFaceName, face.data(), LF_FACESIZE);
  return std::make_shared<const LOGFONTA>(font);
}
TextRecord ReadText(ByteReader& in, const ReadBudget& budget) {
  const TPoint origin = ReadPoint(in);
  const uint32_t options = in.U32();
  const TRect rect = ReadRect(in);
  const QByteArrayView text = in.Blob(budget.limits.maxTextBytes, "text");
  // Copies the text out of the input with its explicit length, so zero bytes inside it survive.
  return TextRecord(origin, std::string(text.data(), size_t(text.size())), options, rect);
}
StretchPictureRecord ReadPicture(ByteReader& in, ReadBudget& budget, int nesting) {
  const TRect rect = ReadRect(in);
  const int32_t widthPx = in.I32();
  const int32_t heightPx = in.I32();
  // Tested before the recursion, which bounds the stack depth. With maxNesting 16, a picture on a
  // page has nesting 0 and its list is read at 1; a list may be read at 16, but a picture met
  // inside that list fails.
  if (nesting >= budget.limits.maxNesting)
    in.Fail("pictures nested deeper than " + std::to_string(budget.limits.maxNesting));
  MetafilePicture picture{ReadRecords(in, budget, nesting + 1), widthPx, heightPx};
  return {std::make_shared<const StretchedPicture>(StretchedPicture{rect, std::move(picture)})};
}
QImage ReadPng(ByteReader& in, ReadBudget& budget) {
  // The offset of the length field; all faults of the bitmap found below are reported there, since
  // the offset has moved past the data by then.
  const int64_t at = in.Offset();
  // Its size is bounded by the bytes left; its pixels by the limits.
  const QByteArrayView bytes = in.Blob(std::numeric_limits<int64_t>::max(), "bitmap");
  if (bytes.isEmpty()) return {};
  QByteArray png = bytes.toByteArray();
  QBuffer buffer(&png);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  // QImageReader takes the size from the PNG header without decoding, so the limits are applied
  // before memory for the pixels is needed.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) in.Fail("bitmap that is not a PNG image", at);
  const DocumentFileLimits& limits = budget.limits;
  // Widened before multiplying because the sides are not bounded yet: 100000 x 100000 would not
  // fit in 32 bits. With the default limits 8192 x 4096 is just accepted, while 8192 x 8192 passes
  // the side limit but has too many pixels.
  const int64_t pixels = int64_t(size.width()) * size.height();
  if (size.width() > limits.maxBitmapSide || size.height() > limits.maxBitmapSide ||
      pixels > limits.maxBitmapPixels)
    in.Fail("bitmap of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                " pixels (at most " + std::to_string(limits.maxBitmapSide) + " a side and " +
                std::to_string(limits.maxBitmapPixels) + " in all)",
            at);
  // Compares with what is left of the total. The charge follows only after this test, so the total
  // used never passes the limit and the difference never turns negative. By default two bitmaps of
  // 8192 x 4096 use it up, and a third of any size is refused.
  if (pixels > limits.maxTotalPixels - budget.pixels)
    in.Fail("bitmaps of more than " + std::to_string(limits.maxTotalPixels) + " pixels together",
            at);
  budget.pixels += pixels;
  const QImage image = reader.read();
  // The decoded size must equal the announced one, because the limits and the budget were applied
  // to the announced size.
  if (image.isNull() || image.size() != size) in.Fail("bitmap whose PNG cannot be decoded", at);
  return image;
}
StretchBitmapRecord ReadBitmap(ByteReader& in, ReadBudget& budget) {
  const TRect rect = ReadRect(in);
  const uint32_t copyMode = in.U32();
  QImage image = ReadPng(in, budget);
  return {
      std::make_shared<const StretchedBitmap>(StretchedBitmap{rect, std::move(image), copyMode})};
}

MetaRecord ReadRecord(ByteReader& in, ReadBudget& budget, int nesting) {
  const int64_t at = in.Offset();
  const uint8_t tag = in.U8();
  // The labels are the tag constants themselves, so two kinds given the same tag would not
  // compile.
  switch (tag) {
    case kTag<SetMapModeRecord>:
      return SetMapModeRecord{in.I32()};
    case kTag<SetWindowExtRecord>:
      return SetWindowExtRecord{ReadSize(in)};
    case kTag<SetViewportExtRecord>:
      return SetViewportExtRecord{ReadSize(in)};
    case kTag<SetWindowOrgRecord>:
      return SetWindowOrgRecord{ReadPoint(in)};
    case kTag<SetViewportOrgRecord>:
      return SetViewportOrgRecord{ReadPoint(in)};
    case kTag<IntersectClipRecord>:
      return IntersectClipRecord{ReadRect(in)};
    case kTag<SetBkModeRecord>:
      return SetBkModeRecord{in.I32()};
    case kTag<SetBkColorRecord>:
      return SetBkColorRecord{in.I32()};
    case kTag<SetTextColorRecord>:
      return SetTextColorRecord{in.I32()};
    case kTag<SelectPenRecord>:
      return SelectPenRecord{ReadPen(in)};
    case kTag<SelectBrushRecord>:
      return SelectBrushRecord{ReadBrush(in)};
    case kTag<SelectFontRecord>:
      return SelectFontRecord{ReadFont(in)};
    case kTag<MoveToRecord>:
      return MoveToRecord{ReadPoint(in)};
    case kTag<LineToRecord>:
      return LineToRecord{ReadPoint(in)};
    case kTag<RectangleRecord>:
      return RectangleRecord{ReadRect(in)};
    case kTag<EllipseRecord>:
      return EllipseRecord{ReadRect(in)};
    case kTag<FillRectRecord>: {
      // Read before the brush in its own statement, matching the order of WriteValues.
      const TRect rect = ReadRect(in);
      return FillRectRecord{rect, ReadBrush(in)};
    }
    case kTag<TextRecord>:
      return ReadText(in, budget);
    case kTag<StretchPictureRecord>:
      return ReadPicture(in, budget, nesting);
    case kTag<StretchBitmapRecord>:
      return ReadBitmap(in, budget);
    default:
      // Fail does not return, so this branch needs no record to give back.
      in.Fail("unknown record tag " + std::to_string(tag), at);
  }
}

}  // namespace

void WriteRecords(ByteWriter& out, const DisplayList& records) {
  out.U32(uint32_t(records.Records().size()));
  for (const MetaRecord& record : records.Records())
    std::visit(
        [&](const auto& r) {
          // The visitor sees a const reference; decay_t strips it to the plain type for which the
          // tag is specialised. Without it the primary template would supply 0.
          out.U8(kTag<std::decay_t<decltype(r)>>);
          WriteValues(out, r);
        },
        record);
}

// Only the records still left in the budget are offered to Count as the maximum, so the limit
// covers pages and nested lists together.
std::shared_ptr<const DisplayList> ReadRecords(ByteReader& in, ReadBudget& budget, int nesting) {
  const uint32_t count =
      in.Count(kMinRecordBytes, budget.limits.maxRecords - budget.records, "records");
  // Charged for the whole list before its records are read, so that nested lists see the reduced
  // rest. With a limit of 10, a list of 6 leaves 4 for all the pictures inside it and for whatever
  // follows.
  budget.records += count;
  auto records = std::make_shared<DisplayList>();
  for (uint32_t i = 0; i < count; ++i) records->Append(ReadRecord(in, budget, nesting));
  // Called once the last record is appended and before the list is handed out as const.
  records->Finish();
  return records;
}
