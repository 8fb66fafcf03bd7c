// ApplyMapping: 0.1 mm page units onto the printer's canvas (the whole
// physical sheet, with print offsets and InversePrint) or onto a recording
// canvas (the document page, with background and printable-area clip).
#include "components/qvPrev.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/printing/printer.h"

void TCustomqvPrev::ApplyMapping(TCanvas* canvas, bool withBackground) {
  const HDC dc = canvas->Handle();
  // The recording canvas is never the printer's: the printer is not asked.
  const bool printerCanvas =
      !FNoPrinter && canvas != FCanvas.get() && canvas == Printer()->Canvas();
  SetMapMode(dc, FMapMode);
  if (printerCanvas) {
    SetWindowExtEx(dc, FPageWidth, FPageHeight, nullptr);
    SetViewportExtEx(dc, FPhysWidth, FPhysHeight, nullptr);
    if (FInversePrint) {
      SetWindowOrgEx(dc, FPrintOffsetX, FPrintOffsetY, nullptr);
      SetViewportOrgEx(dc, FDevMarginLeft + FHorzRes - FPhysWidth,
                       FDevMarginTop + FVertRes - FPhysHeight, nullptr);
    } else {
      SetWindowOrgEx(dc, -FPrintOffsetX, -FPrintOffsetY, nullptr);
      SetViewportOrgEx(dc, -FDevMarginLeft, -FDevMarginTop, nullptr);
    }
  } else {
    SetWindowExtEx(dc, FDocPageWidth, FDocPageHeight, nullptr);
    SetViewportExtEx(dc, FMetafileWidthPx, FMetafileHeightPx, nullptr);
    if (withBackground) DrawPageBackground(canvas, FDocPageWidth, FDocPageHeight);
    if (FViewClip)
      IntersectClipRect(dc, FPrintableLeft, FPrintableTop, FPrintableRight, FPrintableBottom);
  }
  canvas->Brush()->SetStyle(bsClear);
}
