// DrawTextA: lines of text aligned in a rectangle, each line one text record.
#include <QVarLengthArray>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/font_metrics.h"
#include "platform/graphics/text_layout_cache.h"

namespace {

// Room for the lines of a text without allocating: most texts have one.
template <class T>
using LineArray = QVarLengthArray<T, 8>;

// Splits at CR LF, LF or CR.
LineArray<std::string_view> SplitLines(std::string_view text) {
  LineArray<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      // Steps over the LF of a CR LF pair, so that the pair counts as one break. In "a\r\nb" the
      // CR at 1 ends "a", i moves to 2 and the next line starts at 3.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The rest is added even when empty, so there is at least one line: an empty text gives one
  // empty line, and "a\n" gives "a" and an empty one.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

int DrawTextA(HDC dc, const char* text, int length, RECT* rect, unsigned format) {
  // A null text is accepted only with length 0. A negative length means that the text ends at its
  // zero byte.
  if (!dc || !rect || (!text && length != 0)) return 0;
  const std::string_view all =
      length < 0 ? std::string_view(text) : std::string_view(text ? text : "", size_t(length));
  const LineArray<std::string_view> lines =
      (format & DT_SINGLELINE) ? LineArray<std::string_view>{all} : SplitLines(all);
  const LOGFONTA& font = dc->State().font;
  const TEXTMETRICA tm = MeasureTextMetrics(font);
  const bool prefix = !(format & DT_NOPREFIX);
  const int lineHeight = tm.tmHeight;
  const int textHeight = lineHeight * int(lines.size());

  // Widths only when something is aligned by them.
  LineArray<int> widths(lines.size(), 0);
  int widest = 0;
  if (format & (DT_CALCRECT | DT_RIGHT | DT_CENTER)) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      widths[i] = int(std::lround(SharedLineLayout(font, lines[i], prefix)->Width()));
      widest = std::max(widest, widths[i]);
    }
  }

  // Measuring only: the right and bottom edges are moved to fit the text and no record is emitted.
  if (format & DT_CALCRECT) {
    rect->Right = rect->Left + widest;
    rect->Bottom = rect->Top + textHeight;
    return textHeight;
  }

  int top = rect->Top;
  // Vertical alignment applies to single lines only, and DT_BOTTOM wins over DT_VCENTER. For a
  // rectangle from 10 to 50 and a text 16 high, the top is 34 at the bottom and 10 + (40 - 16) / 2
  // = 22 in the centre.
  if (format & DT_SINGLELINE) {
    if (format & DT_BOTTOM)
      top = rect->Bottom - textHeight;
    else if (format & DT_VCENTER)
      top = rect->Top + (rect->Height() - textHeight) / 2;
  }
  unsigned options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  // Must agree with the prefix flag used for the widths, or the text would be aligned by a width
  // other than the drawn one.
  if (prefix) options |= TEXT_PREFIX;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    int left = rect->Left;
    if (format & DT_RIGHT)
      left = rect->Right - widths[i];
    else if (format & DT_CENTER)
      left = rect->Left + (rect->Width() - widths[i]) / 2;
    dc->Emit(
        TextRecord{TPoint(left, top + lineHeight * int(i)), std::string(lines[i]), options, *rect});
  }
  // The distance from the top of the rectangle to the bottom of the text: 22 - 10 + 16 = 28 in the
  // centred example above. For several lines top has not moved, so this equals textHeight.
  if (format & (DT_VCENTER | DT_BOTTOM)) return top - rect->Top + textHeight;
  return textHeight;
}
