// The drawing operations on the open page and the font-width fix of a new
// page's canvas.
#include <cstring>
#include <optional>

#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/drawing_functions.h"

TMetafileCanvas& TCustomqvPrev::OpenCanvas(const char* operation) const {
  // Every drawing operation passes through here, so a call without an open page raises an error
  // naming the operation instead of using a null canvas.
  if (!FCanvas)
    throw EInvalidOperation(std::string(operation) + ": no page is open (call BeginDoc first)");
  return *FCanvas;
}

void TCustomqvPrev::SetFontSize(double size) {
  // Converts points, 72 to the inch, into 0.1 mm: 12 points give 42.33, stored as -42. The
  // negative sign makes GDI take it as character height, without internal leading.
  OpenCanvas("SetFontSize").Font()->SetHeight(-RoundToInt(size * 254 / 72));
}

void TCustomqvPrev::SetFontName(const std::string& name) {
  OpenCanvas("SetFontName").Font()->SetName(name);
}

void TCustomqvPrev::SetPenColor(TColor color) { OpenCanvas("SetPenColor").Pen()->SetColor(color); }

void TCustomqvPrev::SetPenWidth(int width) {
  TPen* pen = OpenCanvas("SetPenWidth").Pen();
  // GDI draws dotted and dashed pens only up to one device pixel wide. Width 1 is 0.1 mm, which
  // can cover several printer pixels, so it becomes 0, always a single pixel.
  const bool broken = pen->Style() == psDot || pen->Style() == psDash;
  pen->SetWidth(width == 1 && broken ? 0 : width);
}

void TCustomqvPrev::DrawRectangle(int x1, int x2, int y1, int y2) {
  OpenCanvas("DrawRectangle").Rectangle(x1, y1, x2, y2);
}

void TCustomqvPrev::DrawTextLT(int x1, int x2, int y1, int y2, const std::string& text) {
  DrawText(x1, x2, y1, y2, text, DT_SINGLELINE);
}

void TCustomqvPrev::DrawTextRB(int x1, int x2, int y1, int y2, const std::string& text) {
  // DT_BOTTOM takes effect only together with DT_SINGLELINE.
  DrawText(x1, x2, y1, y2, text, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
}

void TCustomqvPrev::DrawText(int x1, int x2, int y1, int y2, const std::string& text,
                             unsigned flags) {
  const HDC dc = OpenCanvas("DrawText").Handle();
  SetBkMode(dc, TRANSPARENT);
  RECT rect{x1, y1, x2, y2};
  // Length -1 makes GDI read up to the terminating zero, so text after an embedded zero byte is
  // not drawn.
  DrawTextA(dc, text.c_str(), -1, &rect, flags);
}

void TCustomqvPrev::FixFontWidth(TCanvas* canvas) {
  const LOGFONTA& font = canvas->Font()->LogFont();
  // A width that is already set is kept.
  if (font.lfWidth != 0) return;
  // The metrics depend on the selected font and the device: every page starts
  // with the same font on the same device, measured once.
  struct Measured {
    LOGFONTA font;
    DeviceCaps caps;
    TEXTMETRICA metrics;
  };
  thread_local std::optional<Measured> last;
  const HDC dc = canvas->Handle();
  const LOGFONTA& selected = dc->State().font;
  const DeviceCaps& caps = dc->Caps();
  // Compares raw bytes, so a difference in unused bytes costs only another measurement, never a
  // wrong reuse.
  if (!last || std::memcmp(&last->font, &selected, sizeof selected) != 0 ||
      std::memcmp(&last->caps, &caps, sizeof caps) != 0) {
    TEXTMETRICA metrics{};
    if (!GetTextMetricsA(dc, &metrics)) return;
    last = Measured{selected, caps, metrics};
  }
  const TEXTMETRICA& metrics = last->metrics;
  if (metrics.tmHeight == 0) return;
  // Scales the average character width to the requested height: with lfHeight -42, average width
  // 21 and tmHeight 48, the result is 882 / 48, cut to 18.
  canvas->Font()->SetWidth((-font.lfHeight * metrics.tmAveCharWidth) / metrics.tmHeight);
}
