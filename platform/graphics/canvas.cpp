/*
 * Turns drawing calls into metafile records for a device context. Drawing goes through
 * RequireContext, which compares font, pen and brush with what was last selected and emits records
 * for the differences, so attributes can change freely between calls.
 */
#include "platform/graphics/canvas.h"

#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/graphic.h"

TCanvas::TCanvas() = default;

TCanvas::TCanvas(HDC dc) : TCanvas() { dc_ = dc; }

TCanvas::~TCanvas() = default;

// An empty selected value differs from any present one, so clearing all four makes the next use
// select everything in the new context.
void TCanvas::SetHandle(HDC dc) {
  dc_ = dc;
  selectedFont_.reset();
  selectedFontColor_.reset();
  selectedPen_.reset();
  selectedBrush_.reset();
}

HDC TCanvas::Handle() {
  if (!dc_) return nullptr;
  return &RequireContext();
}

DeviceContext& TCanvas::RequireContext() {
  if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
  const LOGFONTA& font = font_.LogFont();
  // The structure is compared byte by byte, so bytes behind the end of the face name count too.
  if (!selectedFont_ || std::memcmp(selectedFont_.get(), &font, sizeof font) != 0) {
    selectedFont_ = FontPayload(font);
    dc_->Emit(SelectFontRecord{selectedFont_});
  }
  if (selectedFontColor_ != font_.Color()) {
    dc_->Emit(SetTextColorRecord{font_.Color()});
    selectedFontColor_ = font_.Color();
  }
  if (selectedPen_ != pen_.Data()) {
    dc_->Emit(SelectPenRecord{pen_.Data()});
    selectedPen_ = pen_.Data();
  }
  // Background colour and mode are sent just when the brush differs, so a mode set directly on the
  // context stays until then.
  if (selectedBrush_ != brush_.Data()) {
    const BrushData& brush = brush_.Data();
    dc_->Emit(SelectBrushRecord{brush});
    dc_->Emit(SetBkColorRecord{brush.color});
    dc_->Emit(SetBkModeRecord{brush.style == bsSolid ? OPAQUE : TRANSPARENT});
    selectedBrush_ = brush;
  }
  return *dc_;
}

TPoint TCanvas::PenPos() { return RequireContext().State().position; }

void TCanvas::MoveTo(int x, int y) { RequireContext().Emit(MoveToRecord{TPoint(x, y)}); }

void TCanvas::LineTo(int x, int y) { RequireContext().Emit(LineToRecord{TPoint(x, y)}); }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  RequireContext().Emit(RectangleRecord{TRect(x1, y1, x2, y2)});
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  RequireContext().Emit(EllipseRecord{TRect(x1, y1, x2, y2)});
}

void TCanvas::FillRect(const TRect& rect) {
  RequireContext().Emit(FillRectRecord{rect, brush_.Data()});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  DeviceContext& dc = RequireContext();
  // Both masked options work on a rectangle, and TextOut has none to give.
  const unsigned options = unsigned(textFlags_) & ~(ETO_OPAQUE | ETO_CLIPPED);
  dc.Emit(TextRecord{TPoint(x, y), text, options, TRect()});
  // Text 30 wide drawn at x = 10 leaves the pen at x = 40, same y.
  dc.Emit(MoveToRecord{TPoint(x + TextWidth(text), y)});
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text) {
  DeviceContext& dc = RequireContext();
  unsigned options = unsigned(textFlags_) | ETO_CLIPPED;
  if (brush_.Style() != bsClear) options |= ETO_OPAQUE;
  dc.Emit(TextRecord{TPoint(x, y), text, options, rect});
}

TSize TCanvas::TextExtent(const std::string& text) {
  TSize size;
  GetTextExtentPoint32A(&RequireContext(), text.data(), int(text.size()), &size);
  return size;
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
  DeviceContext& dc = RequireContext();
  // Tested after RequireContext, so a canvas without a device raises even when there is nothing to
  // draw.
  if (!graphic || graphic->Empty()) return;
  dc.Emit(graphic->StretchRecord(rect, copyMode_));
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  if (!graphic) return;
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}
