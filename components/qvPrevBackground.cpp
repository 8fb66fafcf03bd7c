// The page background of a view page: paper colour, the OnNoPrintDraw event
// and the marks of continuous tractor-feed paper.
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"

namespace {

// Tractor-feed marks, in 0.1 mm: round holes of 4 mm at 4 mm from each side
// edge, one row every 12.7 mm from 4 mm down, and dotted perforations at
// 12.7 mm from each side edge.
constexpr int kHoleInset = 40;
constexpr int kHoleSize = 40;
constexpr int kHoleFirstRow = 40;
constexpr int kHolePitch = 127;
constexpr int kPerforationInset = 127;

bool IsTractorFeed(const std::string& binName) {
  return TCustomqvPrev::ToFullWidth(binName).find("トラクタ") != std::string::npos;
}

void DrawTractorFeedMarks(TCanvas& canvas, int width, int height, TColor paper) {
  canvas.Pen()->SetWidth(0);
  canvas.Pen()->SetColor(clSilver);
  // The row that reaches the page's bottom edge is still drawn.
  for (int64_t y = kHoleFirstRow;; y += kHolePitch) {
    canvas.Brush()->SetColor(clBtnFace);
    const int top = int(y);
    canvas.Ellipse(kHoleInset, top, kHoleInset + kHoleSize, top + kHoleSize);
    canvas.Ellipse(width - kHoleInset, top, width - kHoleInset - kHoleSize, top + kHoleSize);
    if (y >= height) break;
  }
  canvas.Pen()->SetStyle(psDot);
  canvas.MoveTo(kPerforationInset, 0);
  canvas.LineTo(kPerforationInset, height);
  canvas.MoveTo(width - kPerforationInset, 0);
  canvas.LineTo(width - kPerforationInset, height);
  canvas.Brush()->SetColor(paper);
}

}  // namespace

void TCustomqvPrev::DrawPageBackground(TCanvas* canvas, int width, int height) {
  if (FPrinting) return;
  canvas->Brush()->SetColor(FPaperColor);
  canvas->FillRect(TRect(0, 0, width, height));
  if (OnNoPrintDraw) OnNoPrintDraw(this, FCurrentPage);
  if (!FNoPrinter) FDesignBinName = FqvSetPrinter->GetBinName();
  if (IsTractorFeed(FDesignBinName)) DrawTractorFeedMarks(*canvas, width, height, FPaperColor);
}
