// RenderPage: one stored page drawn into the work metafile, over the page
// background unless printing, with OnBeforeView while the canvas is open.
#include <algorithm>

#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"

TMetafile* TCustomqvPrev::RenderPage(int page) {
  if (FDocState != dsRecorded) return nullptr;
  if (FCanvas) throw EInvalidOperation("RenderPage: a page is being recorded (call EndDoc first)");
  page = std::clamp(page, 1, std::max(FPageCount, 1));
  TMetafile* stored = StoredPage(page);
  if (!stored)
    throw EInvalidOperation("RenderPage: page " + std::to_string(page) + " is not stored");
  OpenPageCanvas(false);
  try {
    ApplyMapping(FCanvas.get(), !FPrinting);
    FCanvas->StretchDraw(TRect(0, 0, FDocPageWidth, FDocPageHeight), stored);
    if (OnBeforeView) OnBeforeView(this, page);
  } catch (...) {
    FCanvas.reset();
    throw;
  }
  FCanvas.reset();
  return FMetafile.get();
}
