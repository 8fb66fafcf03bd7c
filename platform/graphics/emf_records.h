// The records of an enhanced metafile file, laid out as the published format
// lays them out: little-endian, each record its type, its size in bytes (a
// multiple of four) and its fields. One function per record kind returns the
// record's bytes; the writer (emf_writer.h) decides what to write.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace emf {

// Record types.
constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_SETWINDOWEXTEX = 9;
constexpr uint32_t EMR_SETVIEWPORTEXTEX = 11;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_SETMAPMODE = 17;
constexpr uint32_t EMR_SETBKMODE = 18;
constexpr uint32_t EMR_SETROP2 = 20;
constexpr uint32_t EMR_SETTEXTALIGN = 22;
constexpr uint32_t EMR_SETTEXTCOLOR = 24;
constexpr uint32_t EMR_SETBKCOLOR = 25;
constexpr uint32_t EMR_MOVETOEX = 27;
constexpr uint32_t EMR_INTERSECTCLIPRECT = 30;
constexpr uint32_t EMR_SELECTOBJECT = 37;
constexpr uint32_t EMR_CREATEPEN = 38;
constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr uint32_t EMR_DELETEOBJECT = 40;
constexpr uint32_t EMR_ELLIPSE = 42;
constexpr uint32_t EMR_RECTANGLE = 43;
constexpr uint32_t EMR_LINETO = 54;
constexpr uint32_t EMR_EXTSELECTCLIPRGN = 75;
constexpr uint32_t EMR_STRETCHDIBITS = 81;
constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr uint32_t EMR_EXTTEXTOUTW = 84;

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kVersion = 0x00010000;
constexpr uint32_t kHeaderSize = 108;  // with both header extensions

// Stock objects.
constexpr uint32_t NULL_BRUSH = 0x80000005;
constexpr uint32_t NULL_PEN = 0x80000008;

// Brush styles.
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_HATCHED = 2;

constexpr uint32_t TA_BASELINE = 24;
constexpr uint32_t GM_COMPATIBLE = 1;
constexpr uint32_t RGN_COPY = 5;
constexpr uint32_t DIB_RGB_COLORS = 0;

struct RectL {
  int32_t left, top, right, bottom;
};
struct PointL {
  int32_t x, y;
};
struct SizeL {
  int32_t cx, cy;
};

using ColorRef = uint32_t;  // 0x00BBGGRR

struct Header {
  RectL bounds;  // device units, inclusive
  RectL frame;   // 0.01 mm, inclusive
  uint32_t bytes;
  uint32_t records;
  uint16_t handles;
  SizeL devicePixels;
  SizeL deviceMillimetres;
  SizeL deviceMicrometres;
  std::u16string description;  // with its inner and closing NULs
};
QByteArray HeaderRecord(const Header& header);
QByteArray EofRecord();

QByteArray SetMapModeRecord(uint32_t mode);
QByteArray SetWindowExtRecord(SizeL extent);
QByteArray SetViewportExtRecord(SizeL extent);
QByteArray SetBkModeRecord(uint32_t mode);
QByteArray SetBkColorRecord(ColorRef color);
QByteArray SetTextColorRecord(ColorRef color);
QByteArray SetTextAlignRecord(uint32_t align);
QByteArray SetRop2Record(uint32_t rop);
QByteArray MoveToRecord(PointL point);
QByteArray LineToRecord(PointL point);
QByteArray RectangleRecord(RectL box);
QByteArray EllipseRecord(RectL box);
QByteArray IntersectClipRecord(RectL clip);
// Sets the clip back to none.
QByteArray ResetClipRecord();

QByteArray SelectObjectRecord(uint32_t handle);
QByteArray DeleteObjectRecord(uint32_t handle);
QByteArray CreatePenRecord(uint32_t handle, uint32_t style, int32_t width, ColorRef color);
QByteArray CreateBrushRecord(uint32_t handle, uint32_t style, ColorRef color, uint32_t hatch);

struct LogFontW {
  int32_t height, width, escapement, orientation, weight;
  uint8_t italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality,
      pitchAndFamily;
  std::u16string faceName;  // at most 31 units are kept
};
QByteArray CreateFontRecord(uint32_t handle, const LogFontW& font);

struct TextOut {
  RectL bounds;  // device units
  PointL reference;
  uint32_t options;
  RectL rect;
  std::u16string text;
  std::vector<int32_t> dx;  // one advance per UTF-16 unit
};
QByteArray ExtTextOutRecord(const TextOut& text);

// Image (any format) as a bottom-up 24-bit device-independent bitmap
// stretched onto the destination rectangle.
QByteArray StretchDibRecord(RectL bounds, RectL destination, const QImage& image, uint32_t rop);

}  // namespace emf
