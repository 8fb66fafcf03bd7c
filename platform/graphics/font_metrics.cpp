/*
 * Turns a font record into metrics in logical units. ReferenceFont builds the Qt font at a fixed
 * size, ReadDesignMetrics takes its measures from the font tables, and MeasureFont scales them to
 * the height and width the record asks for; ToTextMetrics rounds the result. Design metrics are
 * cached by face for all threads, while each thread also remembers its last face and its last full
 * record.
 */
#include "platform/graphics/font_metrics.h"

#include <QByteArray>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

namespace {

// Metrics of a face in its design units.
struct DesignMetrics {
  double unitsPerEm;
  double winAscent;
  double winDescent;
  double lineGap;
  double averageWidth;
  double maxWidth;
};

// Font tables store numbers with the high byte first. A read past the end gives -1, which no
// unsigned 16-bit value can be.
int ReadUInt16(const QByteArray& table, int offset) {
  if (offset + 2 > table.size()) return -1;
  return (uint8_t(table[offset]) << 8) | uint8_t(table[offset + 1]);
}

int ReadInt16(const QByteArray& table, int offset) {
  const int value = ReadUInt16(table, offset);
  // The stored value 65534 becomes -2. A failed read stays -1 and looks like a real -1, so callers
  // test for a positive value or check the table size first.
  return value >= 0x8000 ? value - 0x10000 : value;
}

DesignMetrics ReadDesignMetrics(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  // Fallback: what the font engine reports at the reference size.
  const double upemRaw = raw.isValid() && raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 1000;
  // The engine reports pixels at the reference size of 256, so with 2048 units per em one pixel is
  // 8 units.
  const double toUnits = upemRaw / kReferencePixelSize;
  DesignMetrics m{upemRaw,
                  raw.isValid() ? raw.ascent() * toUnits : 0.8 * upemRaw,
                  raw.isValid() ? raw.descent() * toUnits : 0.2 * upemRaw,
                  raw.isValid() ? raw.leading() * toUnits : 0,
                  raw.isValid() ? raw.averageCharWidth() * toUnits : 0.5 * upemRaw,
                  raw.isValid() ? raw.maxCharWidth() * toUnits : upemRaw};
  if (!raw.isValid()) return m;
  const QByteArray head = raw.fontTable("head");
  const QByteArray os2 = raw.fontTable("OS/2");
  const QByteArray hhea = raw.fontTable("hhea");
  const int upem = ReadUInt16(head, 18);
  // Without a usable head table the fallback values are returned together, still in one common
  // unit.
  if (upem <= 0) return m;
  const double rescale = upem / m.unitsPerEm;
  m.unitsPerEm = upem;
  m.maxWidth *= rescale;
  m.lineGap *= rescale;
  const int winAscent = ReadUInt16(os2, 74);
  const int winDescent = ReadUInt16(os2, 76);
  const int average = ReadInt16(os2, 2);
  // A missing OS/2 table reads as -1 and falls to the other branch; a descent of 0 is accepted.
  if (winAscent > 0 && winDescent >= 0) {
    m.winAscent = winAscent;
    m.winDescent = winDescent;
  } else {
    m.winAscent *= rescale;
    m.winDescent *= rescale;
  }
  m.averageWidth = average > 0 ? average : m.averageWidth * rescale;
  if (hhea.size() >= 10) {
    const int ascender = ReadInt16(hhea, 4);
    const int descender = ReadInt16(hhea, 6);
    const int lineGap = ReadInt16(hhea, 8);
    // The descender is normally negative, so subtracting it gives the full hhea height. With 1900
    // + 500 = 2400 against 1800 + 400 = 2200, the extra 200 comes off a line gap of 300 and leaves
    // 100.
    const double extra = (m.winAscent + m.winDescent) - (ascender - descender);
    m.lineGap = std::max(0.0, lineGap - extra);
  }
  return m;
}

// What the design metrics depend on: face, weight, slant and pitch.
struct FaceKey {
  char face[LF_FACESIZE];
  LONG weight;
  BYTE italic;
  BYTE pitch;

  explicit FaceKey(const LOGFONTA& logFont)
      : face{},
        weight(logFont.lfWeight),
        italic(logFont.lfItalic != 0),
        pitch(BYTE(logFont.lfPitchAndFamily & 3)) {
    // The rest of the array stays zero, so bytes after the name's terminator cannot make two equal
    // faces differ.
    std::memcpy(face, logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
  }
  friend bool operator<(const FaceKey& a, const FaceKey& b) {
    if (const int order = std::memcmp(a.face, b.face, LF_FACESIZE)) return order < 0;
    return std::tie(a.weight, a.italic, a.pitch) < std::tie(b.weight, b.italic, b.pitch);
  }
  friend bool operator==(const FaceKey& a, const FaceKey& b) {
    return std::memcmp(a.face, b.face, LF_FACESIZE) == 0 &&
           std::tie(a.weight, a.italic, a.pitch) == std::tie(b.weight, b.italic, b.pitch);
  }
};

// Design metrics by face, weight and slant; reading the tables is the slow
// part and a page uses few fonts. Entries stay for the life of the process,
// so a thread keeps the one it asked for last and asks the cache only for
// another face.
const DesignMetrics& CachedDesignMetrics(const LOGFONTA& logFont) {
  static std::mutex mutex;
  static std::map<FaceKey, DesignMetrics> cache;
  thread_local const std::pair<const FaceKey, DesignMetrics>* last = nullptr;
  const FaceKey key(logFont);
  if (last && last->first == key) return last->second;
  std::lock_guard lock(mutex);
  auto found = cache.find(key);
  if (found == cache.end())
    found = cache.emplace(key, ReadDesignMetrics(ReferenceFont(logFont))).first;
  // Map entries keep their address when others are added and are not changed after insertion, so
  // this pointer and the returned reference can be used without the lock.
  last = &*found;
  return found->second;
}

}  // namespace

QFont ReferenceFont(const LOGFONTA& logFont) {
  QFont font;
  const std::string face(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
  if (!face.empty()) font.setFamily(QString::fromUtf8(face.data(), int(face.size())));
  font.setPixelSize(kReferencePixelSize);
  const int weight =
      logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(int(logFont.lfWeight), 100, 900);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  if ((logFont.lfPitchAndFamily & 3) == FIXED_PITCH) font.setStyleHint(QFont::Monospace);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

FontMetrics MeasureFont(const LOGFONTA& logFont) {
  const DesignMetrics& d = CachedDesignMetrics(logFont);
  const double cell = d.winAscent + d.winDescent;
  double em = 12;
  if (logFont.lfHeight < 0) em = -double(logFont.lfHeight);
  // A positive height is the whole cell. With 1000 units per em, ascent 900 and descent 300, a
  // height of 24 gives an em of 20, then ascent 18 and descent 6.
  if (logFont.lfHeight > 0)
    em = cell > 0 ? logFont.lfHeight * d.unitsPerEm / cell : logFont.lfHeight;
  const double perUnit = em / d.unitsPerEm;
  const double naturalAverage = d.averageWidth * perUnit;
  const double width = std::abs(double(logFont.lfWidth));
  // Only the widths are stretched: if the natural average is 10 and lfWidth is 15 or -15, the
  // factor is 1.5.
  const double stretch = width > 0 && naturalAverage > 0 ? width / naturalAverage : 1.0;
  return FontMetrics{em,
                     d.winAscent * perUnit,
                     d.winDescent * perUnit,
                     d.lineGap * perUnit,
                     naturalAverage * stretch,
                     d.maxWidth * perUnit * stretch,
                     stretch};
}

TEXTMETRICA ToTextMetrics(const LOGFONTA& logFont, const FontMetrics& m) {
  TEXTMETRICA tm{};
  tm.tmAscent = LONG(std::lround(m.ascent));
  tm.tmDescent = LONG(std::lround(m.descent));
  // Summing the rounded parts keeps height equal to ascent plus descent: 10.4 and 2.4 give 10 + 2
  // = 12, where rounding 12.8 would give 13.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = tm.tmHeight - LONG(std::lround(m.emHeight));
  tm.tmExternalLeading = LONG(std::lround(m.externalLeading));
  tm.tmAveCharWidth = LONG(std::lround(m.averageWidth));
  tm.tmMaxCharWidth = LONG(std::lround(m.maxWidth));
  tm.tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = logFont.lfItalic ? 1 : 0;
  tm.tmUnderlined = logFont.lfUnderline ? 1 : 0;
  tm.tmStruckOut = logFont.lfStrikeOut ? 1 : 0;
  // Outline font (0x4 TrueType, 0x2 vector); bit 0 set means variable pitch.
  tm.tmPitchAndFamily = BYTE(0x06 | ((logFont.lfPitchAndFamily & 3) == FIXED_PITCH ? 0 : 1));
  tm.tmCharSet = logFont.lfCharSet;
  return tm;
}

TEXTMETRICA MeasureTextMetrics(const LOGFONTA& logFont) {
  struct Measured {
    LOGFONTA font;
    TEXTMETRICA metrics;
  };
  thread_local std::optional<Measured> last;
  // The whole record is compared, so a change of height, underline or charset measures again.
  // Stray bytes behind the name's terminator only cost a repeated measurement.
  if (!last || std::memcmp(&last->font, &logFont, sizeof logFont) != 0)
    last = Measured{logFont, ToTextMetrics(logFont, MeasureFont(logFont))};
  return last->metrics;
}
