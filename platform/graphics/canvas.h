// TCanvas: a drawing surface with a font, a pen and a brush over a device
// context. Before drawing, the canvas selects into the context whatever of
// its font, pen and brush has changed since the last time (Handle() does the
// same, so that drawing functions called on the handle see them). Selecting a
// brush also sets the background: colour = brush colour, mode OPAQUE for
// bsSolid and TRANSPARENT otherwise.
//
// A canvas made without a device context only holds its font, pen, brush,
// copy mode and text flags (drawing on it raises EInvalidOperation); the
// engine uses one to carry the drawing state from page to page. Shapes follow
// the original conventions: Rectangle and Ellipse cover Left..Right-1 and
// Top..Bottom-1 in device pixels, LineTo leaves out the end point.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/classes/component.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pen.h"

class TMetafile;
class TGraphic;

using TCopyMode = uint32_t;

class TCanvas : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TCanvas)

  // A canvas without a device.
  TCanvas();
  // A canvas over a context the caller keeps alive (the canvas does not own
  // it).
  explicit TCanvas(HDC dc);
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The device context with the canvas font, pen and brush selected; nullptr
  // for a canvas without a device.
  HDC Handle();
  // Puts the canvas onto another context (or none); everything is selected
  // anew on first use.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  TFont* Font() { return &font_; }
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
  // ExtTextOut options used by TextOut and TextRect (ETO_* values).
  int TextFlags() const { return textFlags_; }
  void SetTextFlags(int flags) { textFlags_ = flags; }

  TPoint PenPos();
  void SetPenPos(TPoint point) { MoveTo(point.X, point.Y); }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  // Fills with the brush, no outline.
  void FillRect(const TRect& rect);
  // Text whose cell starts at (x, y); moves the pen position to its end.
  // With a brush other than bsClear the cell is filled with the brush colour.
  void TextOut(int x, int y, const std::string& text);
  // Text at (x, y) cut at Rect; with a brush other than bsClear Rect is filled
  // with the brush colour first.
  void TextRect(const TRect& rect, int x, int y, const std::string& text);
  TSize TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }

  // Draws a graphic (metafile, bitmap or icon) stretched into Rect; a
  // rectangle with swapped corners mirrors it.
  void StretchDraw(const TRect& rect, const TGraphic* graphic);
  // Draws a graphic at its own size with its top-left corner at (x, y).
  void Draw(int x, int y, const TGraphic* graphic);

 protected:
  // Selects changed font, pen and brush; raises EInvalidOperation without a
  // device.
  DeviceContext& RequireContext();

 private:
  HDC dc_ = nullptr;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  TCopyMode copyMode_ = cmSrcCopy;
  int textFlags_ = 0;
  // What was last selected into the context by this canvas.
  std::shared_ptr<const LOGFONTA> selectedFont_;
  std::optional<TColor> selectedFontColor_;
  std::optional<PenData> selectedPen_;
  std::optional<BrushData> selectedBrush_;
};
