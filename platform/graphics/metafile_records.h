// The records of a recorded drawing (a metafile), one struct per kind. The
// list of kinds lives in ZELKOVA_METAFILE_RECORDS only: the record variant,
// the kind names and every visitor (state, player) are written against it, so
// adding a record is one line there plus its cases.
//
// Coordinates are in the logical units of the recording device context at the
// time of the record; the mapping records define how they become pixels of
// the reference device. Records are values: a record holds everything it
// needs. Every record fits in 24 bytes (a MetaRecord is 32): what is bigger —
// a font, a text with its options and rectangle, a stretched picture or
// bitmap — lives in an immutable payload that the record's copies share.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <variant>

#include "platform/graphics/brush.h"
#include "platform/graphics/font_records.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pen.h"

class DisplayList;

// A finished recording and the size of its frame in pixels of its reference
// device; playback maps that frame onto the target rectangle.
struct MetafilePicture {
  std::shared_ptr<const DisplayList> records;
  int32_t widthPx = 0;
  int32_t heightPx = 0;
};

// Text options.
constexpr unsigned ETO_OPAQUE = 0x2;       // fill rect with the background colour
constexpr unsigned ETO_CLIPPED = 0x4;      // clip the text to rect
constexpr unsigned TEXT_PREFIX = 0x10000;  // '&' marks the next character (underlined)

// Copy modes (raster operations for bitmaps).
constexpr uint32_t cmBlackness = 0x00000042;
constexpr uint32_t cmDstInvert = 0x00550009;
constexpr uint32_t cmMergePaint = 0x00BB0226;
constexpr uint32_t cmNotSrcCopy = 0x00330008;
constexpr uint32_t cmNotSrcErase = 0x001100A6;
constexpr uint32_t cmSrcAnd = 0x008800C6;
constexpr uint32_t cmSrcCopy = 0x00CC0020;
constexpr uint32_t cmSrcErase = 0x00440328;
constexpr uint32_t cmSrcInvert = 0x00660046;
constexpr uint32_t cmSrcPaint = 0x00EE0086;
constexpr uint32_t cmWhiteness = 0x00FF0062;

// Each record says whether it puts something on the device (kDraws) or only
// changes the drawing state.
struct SetMapModeRecord {
  int mode;
  static constexpr bool kDraws = false;
};
struct SetWindowExtRecord {
  TSize extent;
  static constexpr bool kDraws = false;
};
struct SetViewportExtRecord {
  TSize extent;
  static constexpr bool kDraws = false;
};
struct SetWindowOrgRecord {
  TPoint origin;
  static constexpr bool kDraws = false;
};
struct SetViewportOrgRecord {
  TPoint origin;
  static constexpr bool kDraws = false;
};
struct IntersectClipRecord {
  TRect rect;
  static constexpr bool kDraws = false;
};
struct SetBkModeRecord {
  int mode;
  static constexpr bool kDraws = false;
};
struct SetBkColorRecord {
  TColor color;
  static constexpr bool kDraws = false;
};
struct SetTextColorRecord {
  TColor color;
  static constexpr bool kDraws = false;
};
struct SelectPenRecord {
  PenData pen;
  static constexpr bool kDraws = false;
};
struct SelectBrushRecord {
  BrushData brush;
  static constexpr bool kDraws = false;
};
struct SelectFontRecord {
  std::shared_ptr<const LOGFONTA> font;
  static constexpr bool kDraws = false;
};
struct MoveToRecord {
  TPoint point;
  static constexpr bool kDraws = false;
};
struct LineToRecord {
  TPoint point;
  static constexpr bool kDraws = true;
};
struct RectangleRecord {
  TRect rect;
  static constexpr bool kDraws = true;
};
struct EllipseRecord {
  TRect rect;
  static constexpr bool kDraws = true;
};
struct FillRectRecord {
  TRect rect;
  BrushData brush;
  static constexpr bool kDraws = true;
};
// The text of a text record with its options (ETO_*, TEXT_PREFIX) and the
// rectangle they refer to.
struct TextRun {
  std::string text;
  unsigned options;
  TRect rect;
};
// One line of text whose character cell starts at origin (top-left).
struct TextRecord {
  TPoint origin;
  std::shared_ptr<const TextRun> run;
  static constexpr bool kDraws = true;

  TextRecord(TPoint origin, std::string text, unsigned options, const TRect& rect);
};
struct StretchedPicture {
  TRect rect;
  MetafilePicture picture;
};
struct StretchPictureRecord {
  std::shared_ptr<const StretchedPicture> stretch;
  static constexpr bool kDraws = true;
};
struct StretchedBitmap {
  TRect rect;
  QImage image;
  uint32_t copyMode;
};
struct StretchBitmapRecord {
  std::shared_ptr<const StretchedBitmap> stretch;
  static constexpr bool kDraws = true;
};

// clang-format off
#define ZELKOVA_METAFILE_RECORDS(X, SEPARATOR) \
  X(SetMapModeRecord) \
  SEPARATOR() X(SetWindowExtRecord) \
  SEPARATOR() X(SetViewportExtRecord) \
  SEPARATOR() X(SetWindowOrgRecord) \
  SEPARATOR() X(SetViewportOrgRecord) \
  SEPARATOR() X(IntersectClipRecord) \
  SEPARATOR() X(SetBkModeRecord) \
  SEPARATOR() X(SetBkColorRecord) \
  SEPARATOR() X(SetTextColorRecord) \
  SEPARATOR() X(SelectPenRecord) \
  SEPARATOR() X(SelectBrushRecord) \
  SEPARATOR() X(SelectFontRecord) \
  SEPARATOR() X(MoveToRecord) \
  SEPARATOR() X(LineToRecord) \
  SEPARATOR() X(RectangleRecord) \
  SEPARATOR() X(EllipseRecord) \
  SEPARATOR() X(FillRectRecord) \
  SEPARATOR() X(TextRecord) \
  SEPARATOR() X(StretchPictureRecord) \
  SEPARATOR() X(StretchBitmapRecord)
// clang-format on

#define ZELKOVA_RECORD_TYPE(Kind) Kind
#define ZELKOVA_RECORD_COMMA() ,
using MetaRecord =
    std::variant<ZELKOVA_METAFILE_RECORDS(ZELKOVA_RECORD_TYPE, ZELKOVA_RECORD_COMMA)>;
#undef ZELKOVA_RECORD_COMMA
#undef ZELKOVA_RECORD_TYPE
static_assert(sizeof(MetaRecord) <= 32, "big record data belongs in a shared payload");

// The name of the record's kind ("TextRecord", ...), for dumps and messages.
const char* RecordKindName(const MetaRecord& record);

// The payload for a font record: an equal one among the last few that this
// thread has handed out (and keeps), else a new one, so that pages repeating a
// font hold it once. A text record takes its run the same way.
std::shared_ptr<const LOGFONTA> FontPayload(const LOGFONTA& font);
