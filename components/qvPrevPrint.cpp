// Print: the recorded document, or the current print range of it, as one job
// on the current printer; and IsAcrobatPrinter, which switches the preview
// operations to printing.
#include <algorithm>
#include <cstdint>

#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/screen.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/printing/printer.h"

namespace {

const char* const kCaption = "印刷プレビュー制御コンポーネント";
const char* const kNothingRecorded = "Canvasへの描画コードが見つかりません．　　";
const char* const kNoPrinterCaption = " 印刷";
const char* const kNoPrinter = "プリンタがインストールされていないので印刷できません．　　";
const char* const kJobTitleSuffix = "印刷";

// Key down and toggle on: what an Acrobat printer's driver is to see for Ctrl.
constexpr uint8_t kKeyHeldDown = 0x81;

struct PageRange {
  int from;
  int to;
};

// The requested range in either order, cut to the document; a bound of 0 or
// less means its end of the document.
PageRange PagesToPrint(int printFrom, int printTo, int pageCount) {
  PageRange range{std::min(printFrom, printTo), std::max(printFrom, printTo)};
  if (range.from > pageCount) range.from = pageCount;
  if (range.to > pageCount) range.to = pageCount;
  if (range.from <= 0) range.from = 1;
  if (range.to <= 0) range.to = pageCount;
  return range;
}

}  // namespace

bool TCustomqvPrev::IsAcrobatPrinter() {
  return UpperCaseAscii(FqvSetPrinter->PrinterName()).find("ACROBAT") != std::string::npos;
}

std::string TCustomqvPrev::JobTitle() const {
  return FTitle.empty() ? Application()->Title() + kJobTitleSuffix : FTitle;
}

void TCustomqvPrev::Print() {
  if (!FForm || !FForm->Visible()) MakeDocument();
  if (FDocState == dsNone) {
    Application()->MessageBox(kNothingRecorded, kCaption, MB_ICONWARNING);
    return;
  }
  if (FNoPrinter) {
    Application()->MessageBox(kNoPrinter, kNoPrinterCaption, MB_ICONINFORMATION);
    return;
  }
  UpdatePageGeometry();
  const PageRange range = PagesToPrint(FPrintFrom, FPrintTo, FPageCount);
  if (IsAcrobatPrinter()) {
    GetKeyboardState(FKeyState.data());
    FSavedCtrlKey = FKeyState[VK_CONTROL];
    FKeyState[VK_CONTROL] = kKeyHeldDown;
    SetKeyboardState(FKeyState.data());
  }
  // The keyboard state of before the job comes back however the job ends,
  // after the job is over.
  struct KeyStateRestore {
    TCustomqvPrev& prev;
    ~KeyStateRestore() {
      if (!prev.IsAcrobatPrinter()) return;
      prev.FKeyState[VK_CONTROL] = prev.FSavedCtrlKey;
      SetKeyboardState(prev.FKeyState.data());
    }
  } restoreKeys{*this};
  TPrinter* printer = Printer();
  printer->SetTitle(JobTitle());
  printer->BeginDoc();
  FPrinting = true;
  Screen()->SetCursor(FCursor);
  try {
    PrintPages(range.from, range.to);
  } catch (...) {
    EndPrintJob();
    throw;
  }
  EndPrintJob();
}

void TCustomqvPrev::PrintPages(int from, int to) {
  TPrinter* printer = Printer();
  TCanvas* canvas = printer->Canvas();
  // Swapped corners mirror the page in both directions: a turn by 180 degrees.
  const TRect target = FInversePrint ? TRect(FDocPageWidth, FDocPageHeight, 0, 0)
                                     : TRect(0, 0, FDocPageWidth, FDocPageHeight);
  // A wide counter, so that a range ending at the largest page number ends.
  for (int64_t page = from; page <= to; ++page) {
    ApplyMapping(canvas, false);
    canvas->StretchDraw(target, RenderPage(int(page)));
    Application()->ProcessMessages();
    if (OnPrint) OnPrint(this, int(page));
    if (page < to) printer->NewPage();
  }
}

void TCustomqvPrev::EndPrintJob() {
  // FPrinting and the cursor come back even when ending the job fails.
  struct JobStateRestore {
    TCustomqvPrev& prev;
    ~JobStateRestore() {
      prev.FPrinting = false;
      Screen()->SetCursor(prev.FSavedCursor);
    }
  } restore{*this};
  TPrinter* printer = Printer();
  SetMapMode(printer->Canvas()->Handle(), MM_TEXT);
  printer->EndDoc();
  Application()->ProcessMessages();
}
