/*
 * Keeps a font's attributes in one LOGFONTA record and makes the font object for it only when
 * Handle is called. The setters for name, style, charset, pitch and orientation edit a copy of the
 * record and hand it to Change, which drops the current object if any byte differs. Height and
 * width are compared and stored directly.
 */
#include "platform/graphics/font.h"

#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/graphics/geometry.h"

namespace {

const char kDefaultFace[] = "ＭＳ Ｐゴシック";

// The longest prefix of Text that fits Bytes and does not split a UTF-8
// sequence.
size_t Utf8Prefix(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text.size();
  // The byte at end is the first one dropped, so a continuation byte there means the cut falls
  // inside a sequence. Eleven three-byte characters take 33 bytes; with a limit of 31 the cut
  // moves back to 30 and ten whole characters stay.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace

TFont::TFont() {
  std::memset(&logFont_, 0, sizeof logFont_);
  logFont_.lfHeight = -12;
  logFont_.lfWeight = FW_NORMAL;
  logFont_.lfCharSet = DEFAULT_CHARSET;
  std::memcpy(logFont_.lfFaceName, kDefaultFace, sizeof kDefaultFace);
}

TFont::~TFont() { ReleaseHandle(); }

void TFont::ReleaseHandle() {
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

void TFont::Change(const LOGFONTA& changed) {
  // Comparing bytes works because the record has no padding and the setters pass an edited copy of
  // logFont_.
  if (std::memcmp(&changed, &logFont_, sizeof logFont_) == 0) return;
  ReleaseHandle();
  logFont_ = changed;
  // SetWidth stores its value directly because a width passed through here would be cleared.
  logFont_.lfWidth = 0;
}

std::string TFont::Name() const { return std::string(logFont_.lfFaceName); }

void TFont::SetName(const std::string& name) {
  LOGFONTA changed = logFont_;
  std::memset(changed.lfFaceName, 0, LF_FACESIZE);
  std::memcpy(changed.lfFaceName, name.data(), Utf8Prefix(name, LF_FACESIZE - 1));
  Change(changed);
}

void TFont::SetHeight(int height) {
  // Change without a copy of the record to compare.
  if (height == logFont_.lfHeight) return;
  ReleaseHandle();
  logFont_.lfHeight = height;
  logFont_.lfWidth = 0;
}

int TFont::Size() const { return -MulDiv(logFont_.lfHeight, 72, pixelsPerInch_); }

// At 96 pixels per inch, 10 points give 13.33, so the height becomes -13; Size turns that into
// 9.75 and reports 10 again.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, pixelsPerInch_, 72)); }

void TFont::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch > 0) pixelsPerInch_ = pixelsPerInch;
}

TFontStyles TFont::Style() const {
  TFontStyles style = 0;
  if (logFont_.lfWeight >= FW_SEMIBOLD) style |= fsBold;
  if (logFont_.lfItalic) style |= fsItalic;
  if (logFont_.lfUnderline) style |= fsUnderline;
  if (logFont_.lfStrikeOut) style |= fsStrikeOut;
  return style;
}

void TFont::SetStyle(TFontStyles style) {
  LOGFONTA changed = logFont_;
  changed.lfWeight = (style & fsBold) ? FW_BOLD : FW_NORMAL;
  changed.lfItalic = (style & fsItalic) ? 1 : 0;
  changed.lfUnderline = (style & fsUnderline) ? 1 : 0;
  changed.lfStrikeOut = (style & fsStrikeOut) ? 1 : 0;
  Change(changed);
}

void TFont::SetCharset(TFontCharset charset) {
  LOGFONTA changed = logFont_;
  changed.lfCharSet = charset;
  Change(changed);
}

TFontPitch TFont::Pitch() const {
  switch (logFont_.lfPitchAndFamily & 0x3) {
    case FIXED_PITCH:
      return fpFixed;
    case VARIABLE_PITCH:
      return fpVariable;
    default:
      return fpDefault;
  }
}

void TFont::SetPitch(TFontPitch pitch) {
  LOGFONTA changed = logFont_;
  const BYTE bits = pitch == fpFixed      ? FIXED_PITCH
                    : pitch == fpVariable ? VARIABLE_PITCH
                                          : DEFAULT_PITCH;
  changed.lfPitchAndFamily = BYTE((changed.lfPitchAndFamily & ~0x3) | bits);
  Change(changed);
}

void TFont::SetOrientation(int tenthsOfDegree) {
  LOGFONTA changed = logFont_;
  changed.lfEscapement = tenthsOfDegree;
  changed.lfOrientation = tenthsOfDegree;
  Change(changed);
}

HFONT TFont::Handle() const {
  if (!handle_) handle_ = CreateFontIndirectA(&logFont_);
  return handle_;
}

void TFont::SetHandle(HFONT handle) {
  // Going on with the font's own handle would delete the object being adopted.
  if (handle == handle_) return;
  LOGFONTA adopted;
  // A handle the table does not know, null included, yields 0 bytes and throws before the font has
  // changed.
  if (GetObjectA(handle, sizeof adopted, &adopted) != int(sizeof adopted))
    throw EInvalidOperation("Invalid font handle");
  ReleaseHandle();
  handle_ = handle;
  logFont_ = adopted;
}

void TFont::SetWidth(int width) {
  if (width == logFont_.lfWidth) return;
  ReleaseHandle();
  logFont_.lfWidth = width;
}

void TFont::Assign(const TPersistent* source) {
  if (auto* font = AssignedAs<TFont>(source)) {
    if (font == this) return;
    // The source's handle is not taken over, since both fonts would then delete the same object;
    // this one makes its own on demand.
    ReleaseHandle();
    logFont_ = font->logFont_;
    color_ = font->color_;
    pixelsPerInch_ = font->pixelsPerInch_;
    return;
  }
  TPersistent::Assign(source);
}
