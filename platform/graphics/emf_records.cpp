/*
 * Serialises metafile records to bytes. Each function passes its fields, in the order the format
 * fixes, through a Record, which writes the type and a placeholder size, appends little-endian
 * values and, in Done, pads to four bytes and fills in the size. Nothing is kept between calls:
 * the sequence of records, the handle numbers and the totals in the header are the caller's
 * business. Offsets inside a record count from its first byte, the type field.
 */
#include "platform/graphics/emf_records.h"

#include <QPainter>
#include <cstring>

namespace emf {

namespace {

// Builds one record: type and size first, the size patched when done.
class Record {
 public:
  // The zero holds the place of the size at bytes 4 to 7, which Done overwrites; a record is
  // therefore never shorter than 8 bytes.
  explicit Record(uint32_t type) {
    U32(type);
    U32(0);
  }
  Record& U32(uint32_t value) {
    // Shifting out the low byte first gives little-endian output on a host of either byte order:
    // 0x0102 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes_.append(char((value >> shift) & 0xFF));
    return *this;
  }
  Record& I32(int32_t value) { return U32(uint32_t(value)); }
  Record& U16(uint16_t value) {
    bytes_.append(char(value & 0xFF));
    bytes_.append(char(value >> 8));
    return *this;
  }
  Record& U8(uint8_t value) {
    bytes_.append(char(value));
    return *this;
  }
  Record& F32(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return U32(bits);
  }
  Record& Rect(RectL r) { return I32(r.left).I32(r.top).I32(r.right).I32(r.bottom); }
  Record& Point(PointL p) { return I32(p.x).I32(p.y); }
  Record& Size(SizeL s) { return I32(s.cx).I32(s.cy); }
  // UTF-16 units, padded with NULs to Units (when given) and then to 4 bytes.
  Record& Text(const std::u16string& text, size_t units = 0) {
    // Units pads but does not cut: a longer text is written whole, so a fixed-width field needs
    // its text shortened beforehand.
    for (char16_t unit : text) U16(uint16_t(unit));
    for (size_t i = text.size(); i < units; ++i) U16(0);
    return Align();
  }
  Record& Zeros(int count) {
    bytes_.append(count, '\0');
    return *this;
  }
  Record& Align() {
    while (bytes_.size() % 4) bytes_.append('\0');
    return *this;
  }
  Record& Raw(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
  }
  QByteArray Done() {
    // Padding comes before the size is taken, since the size has to include it: 26 bytes become a
    // record of 28.
    Align();
    const uint32_t size = uint32_t(bytes_.size());
    for (int i = 0; i < 4; ++i) bytes_[4 + i] = char((size >> (8 * i)) & 0xFF);
    return bytes_;
  }

 private:
  QByteArray bytes_;
};

QByteArray OneValue(uint32_t type, uint32_t value) { return Record(type).U32(value).Done(); }

// The image's pixels bottom-up, three bytes a pixel (blue, green, red), rows
// padded to four bytes; transparent parts on white.
QByteArray DibBits(const QImage& image) {
  // BGR888 keeps blue first in memory, so rows can be copied as they are. A new QImage is
  // uninitialised; the white fill gives transparent pixels something to blend with.
  QImage rgb(image.size(), QImage::Format_BGR888);
  rgb.fill(Qt::white);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&rgb);
    painter.drawImage(0, 0, image);
  }
  // A row of 5 pixels takes 15 bytes and a stride of 16; the spare byte keeps the zero that bits
  // was filled with.
  const int stride = (image.width() * 3 + 3) / 4 * 4;
  QByteArray bits(qsizetype(stride) * image.height(), '\0');
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(bits.data() + qsizetype(stride) * (image.height() - 1 - y), rgb.constScanLine(y),
                size_t(image.width()) * 3);
  return bits;
}

}  // namespace

QByteArray HeaderRecord(const Header& h) {
  Record r(EMR_HEADER);
  r.Rect(h.bounds).Rect(h.frame).U32(kSignature).U32(kVersion).U32(h.bytes).U32(h.records);
  r.U16(h.handles).U16(0);
  // The fixed fields come to kHeaderSize bytes, so the description starts right there; its offset
  // is 0 when there is none.
  r.U32(uint32_t(h.description.size())).U32(h.description.empty() ? 0 : kHeaderSize);
  r.U32(0);  // palette entries
  r.Size(h.devicePixels).Size(h.deviceMillimetres);
  r.U32(0).U32(0).U32(0);  // no pixel format, no OpenGL
  r.Size(h.deviceMicrometres);
  return r.Text(h.description).Done();
}

QByteArray EofRecord() {
  // No palette; the last field repeats the record's size.
  return Record(EMR_EOF).U32(0).U32(16).U32(20).Done();
}

QByteArray SetMapModeRecord(uint32_t mode) { return OneValue(EMR_SETMAPMODE, mode); }
QByteArray SetWindowExtRecord(SizeL extent) {
  return Record(EMR_SETWINDOWEXTEX).Size(extent).Done();
}
QByteArray SetViewportExtRecord(SizeL extent) {
  return Record(EMR_SETVIEWPORTEXTEX).Size(extent).Done();
}
QByteArray SetBkModeRecord(uint32_t mode) { return OneValue(EMR_SETBKMODE, mode); }
QByteArray SetBkColorRecord(ColorRef color) { return OneValue(EMR_SETBKCOLOR, color); }
QByteArray SetTextColorRecord(ColorRef color) { return OneValue(EMR_SETTEXTCOLOR, color); }
QByteArray SetTextAlignRecord(uint32_t align) { return OneValue(EMR_SETTEXTALIGN, align); }
QByteArray SetRop2Record(uint32_t rop) { return OneValue(EMR_SETROP2, rop); }
QByteArray MoveToRecord(PointL point) { return Record(EMR_MOVETOEX).Point(point).Done(); }
QByteArray LineToRecord(PointL point) { return Record(EMR_LINETO).Point(point).Done(); }
QByteArray RectangleRecord(RectL box) { return Record(EMR_RECTANGLE).Rect(box).Done(); }
QByteArray EllipseRecord(RectL box) { return Record(EMR_ELLIPSE).Rect(box).Done(); }
QByteArray IntersectClipRecord(RectL clip) {
  return Record(EMR_INTERSECTCLIPRECT).Rect(clip).Done();
}
QByteArray ResetClipRecord() { return Record(EMR_EXTSELECTCLIPRGN).U32(0).U32(RGN_COPY).Done(); }

QByteArray SelectObjectRecord(uint32_t handle) { return OneValue(EMR_SELECTOBJECT, handle); }
QByteArray DeleteObjectRecord(uint32_t handle) { return OneValue(EMR_DELETEOBJECT, handle); }

QByteArray CreatePenRecord(uint32_t handle, uint32_t style, int32_t width, ColorRef color) {
  return Record(EMR_CREATEPEN).U32(handle).U32(style).I32(width).I32(0).U32(color).Done();
}

QByteArray CreateBrushRecord(uint32_t handle, uint32_t style, ColorRef color, uint32_t hatch) {
  return Record(EMR_CREATEBRUSHINDIRECT).U32(handle).U32(style).U32(color).U32(hatch).Done();
}

QByteArray CreateFontRecord(uint32_t handle, const LogFontW& f) {
  Record r(EMR_EXTCREATEFONTINDIRECTW);
  r.U32(handle);
  r.I32(f.height).I32(f.width).I32(f.escapement).I32(f.orientation).I32(f.weight);
  r.U8(f.italic).U8(f.underline).U8(f.strikeOut).U8(f.charSet);
  r.U8(f.outPrecision).U8(f.clipPrecision).U8(f.quality).U8(f.pitchAndFamily);
  // The name field is 32 units wide: at most 31 are kept so that a closing NUL always fits.
  r.Text(f.faceName.substr(0, 31), 32);
  // The rest of the extended form: full name (64 units), style (32 units),
  // version, style size, match, reserved, vendor, culture and panose.
  r.Zeros(128 + 64 + 16 + 4 + 4 + 10);
  return r.Done();
}

QByteArray ExtTextOutRecord(const TextOut& t) {
  constexpr uint32_t kStringOffset = 76;
  const uint32_t count = uint32_t(t.text.size());
  // The advances follow the text, rounded up to four bytes as Text aligns it: 3 units take 6
  // bytes, padded to 8, so the advances start at 84.
  const uint32_t dxOffset = kStringOffset + (count * 2 + 3) / 4 * 4;
  Record r(EMR_EXTTEXTOUTW);
  r.Rect(t.bounds).U32(GM_COMPATIBLE).F32(1.0f).F32(1.0f);
  r.Point(t.reference).U32(count).U32(kStringOffset).U32(t.options).Rect(t.rect).U32(dxOffset);
  r.Text(t.text);
  // Each unit needs an advance: units that dx does not reach get 0, and surplus advances are
  // dropped.
  for (uint32_t i = 0; i < count; ++i) r.I32(i < t.dx.size() ? t.dx[i] : 0);
  return r.Done();
}

QByteArray StretchDibRecord(RectL bounds, RectL d, const QImage& image, uint32_t rop) {
  constexpr uint32_t kInfoOffset = 80;
  constexpr uint32_t kInfoSize = 40;
  const QByteArray bits = DibBits(image);
  Record r(EMR_STRETCHDIBITS);
  r.Rect(bounds).I32(d.left).I32(d.top);
  r.I32(0).I32(0).I32(image.width()).I32(image.height());
  // Offsets and sizes of the bitmap header and the pixels: 80 and 40, then 120 and the length of
  // bits. The fields before the bitmap header must keep adding up to 80.
  r.U32(kInfoOffset).U32(kInfoSize).U32(kInfoOffset + kInfoSize).U32(uint32_t(bits.size()));
  r.U32(DIB_RGB_COLORS).U32(rop).I32(d.right - d.left).I32(d.bottom - d.top);
  // BITMAPINFOHEADER: bottom-up, one plane, 24 bits, uncompressed.
  r.U32(kInfoSize).I32(image.width()).I32(image.height()).U16(1).U16(24).U32(0);
  r.U32(uint32_t(bits.size())).I32(0).I32(0).U32(0).U32(0);
  return r.Raw(bits).Done();
}

}  // namespace emf
