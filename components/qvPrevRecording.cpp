// Recording a document: BeginDoc, NewPage and EndDoc, the page set-up of the
// work metafile and the page store.
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/forms/screen.h"
#include "platform/printing/printer.h"

namespace {

// 10.5 points in 0.1 mm (10.5 x 254 / 72): every page starts with this font.
constexpr double kDefaultFontHeight = 37.041666666666664;

// Font (with its height set again explicitly), pen, brush, copy mode and
// text flags: the drawing state a new page takes over from the previous one.
void CopyDrawingState(TCanvas& from, TCanvas& to) {
  to.Font()->Assign(from.Font());
  to.Font()->SetHeight(from.Font()->Height());
  to.Pen()->Assign(from.Pen());
  to.Brush()->Assign(from.Brush());
  to.SetCopyMode(from.CopyMode());
  to.SetTextFlags(from.TextFlags());
}

}  // namespace

void TCustomqvPrev::BeginDoc() {
  Screen()->SetCursor(FCursor);
  if (!FNoPrinter) {
    if (FqvSetPrinter->Name() != "Default") FqvSetPrinter->ApplySettings();
    FPrinterSettingsText = PrinterSettingsToText();
  }
  // Without a printer this restores the snapshot Loaded took.
  RestorePrinterSettings();
  UpdatePageGeometry();
  FBtnOptions.Exclude(boPrinterSetBtn);
  ClearPages();
  FDocState = dsRecorded;
  FCurrentPage = 1;
  FPageCount = 1;
  FPrintFrom = 1;
  OpenPageCanvas(true);
  ApplyMapping(FCanvas.get(), false);
}

void TCustomqvPrev::NewPage() {
  TCanvas state;
  CopyDrawingState(OpenCanvas("NewPage"), state);
  FCanvas.reset();
  StorePage();
  ++FCurrentPage;
  OpenPageCanvas(false);
  CopyDrawingState(state, *FCanvas);
  ApplyMapping(FCanvas.get(), false);
}

void TCustomqvPrev::EndDoc() {
  struct CursorRestore {
    TCursor cursor;
    ~CursorRestore() { Screen()->SetCursor(cursor); }
  } restore{FSavedCursor};
  OpenCanvas("EndDoc");
  FCanvas.reset();
  StorePage();
  FPageCount = FCurrentPage;
  FCurrentPage = 1;
  FPrintTo = FPageCount;
}

void TCustomqvPrev::OpenPageCanvas(bool recreate) {
  if (recreate || !FMetafile) {
    FMetafile.reset(new TMetafile);
    if (FDocPageWidth == 0) FDocPageWidth = FPageWidth;
    if (FDocPageHeight == 0) FDocPageHeight = FPageHeight;
  }
  FMetafile->SetMMWidth(FDocPageWidth * 10);
  FMetafile->SetMMHeight(FDocPageHeight * 10);
  const HDC reference = FNoPrinter ? nullptr : Printer()->Handle();
  // An empty recording makes the metafile report its frame in pixels of the
  // reference device.
  CloseEmptyRecording(FMetafile.get(), reference);
  FMetafileWidthPx = FMetafile->Width();
  FMetafileHeightPx = FMetafile->Height();
  FCanvas.reset(new TMetafileCanvas(FMetafile.get(), reference));
  FCanvas->Font()->SetPixelsPerInch(FDpiY);
  FCanvas->Font()->SetHeight(-RoundToInt(kDefaultFontHeight));
  FixFontWidth(FCanvas.get());
  Application()->ProcessMessages();
}

void TCustomqvPrev::StorePage() {
  FPages.resize(size_t(FCurrentPage));
  FPages[size_t(FCurrentPage) - 1].reset(CopyPage(FMetafile.get()));
}

TMetafile* TCustomqvPrev::CopyPage(const TMetafile* source) {
  TOwned<TMetafile> copy(new TMetafile);
  copy->Assign(source);
  return copy.release();
}

void TCustomqvPrev::ClearPages() {
  // The open recording goes first: it writes into the work metafile.
  FCanvas.reset();
  FPages.clear();
  FMetafile.reset();
}
