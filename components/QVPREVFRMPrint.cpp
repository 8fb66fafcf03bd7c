// The preview window's print and printer-setup buttons.
//
// A print from the window goes to the printer chosen in the print dialog for
// that one job: afterwards the engine's printer settings return to their
// snapshot, also after a failed job, which the user is told of. A confirmed
// printer setup becomes the engine's standing settings: a new snapshot, page
// geometry and document page size.
#include <exception>
#include <string>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/lock_window_update.h"
#include "platform/forms/print_dialog.h"
#include "platform/forms/screen.h"
#include "platform/forms/speed_button.h"
#include "platform/printing/printer.h"

namespace {

const char* const kPrintCaption = "　印刷";
const char* const kCannotPrint = "プリンタがインストールされていないので印刷できません．　　";
const char* const kSetupCaption = "　プリンタと用紙の設定";
const char* const kCannotSetUp = "プリンタがインストールされていないので設定できません．　　";
const char* const kPrintFailed = "印刷できませんでした．　　";

// A failed job is told to the user, with the error's own text below the
// message.
void ShowPrintFailure(std::exception_ptr failure) {
  std::string text = kPrintFailed;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    text += std::string("\n\n") + error.what();
  } catch (...) {
  }
  Application()->MessageBox(text, kPrintCaption, MB_ICONERROR);
}

}  // namespace

void TqvPrevForm::PrintBtnClick(TObject*) {
  if (!FPrev) return;
  bool canPrint = !FPrev->FNoPrinter;
  if (FPrev->OnPrintButtonClick) {
    FPrev->OnPrintButtonClick(this, canPrint);
    if (!canPrint) return;
  }
  if (FPrev->FNoPrinter) {
    Application()->MessageBox(kCannotPrint, kPrintCaption, MB_ICONINFORMATION);
    return;
  }
  const int shownPage = FPrev->FCurrentPage;
  FPrev->FPrintFrom = 0;
  FPrev->FPrintTo = 0;
  PrintDialog1->SetOptions({poPageNums});
  PrintDialog1->SetFromPage(shownPage);
  PrintDialog1->SetToPage(shownPage);
  PrintDialog1->SetMinPage(1);
  PrintDialog1->SetMaxPage(FPrev->FPageCount);
  // The dialog proposes an output file named after the job.
  Printer()->SetTitle(FPrev->JobTitle());
  if (!PrintDialog1->Execute()) return;

  SetButtonEnabled(PrintBtn, false);
  Repaint();
  std::exception_ptr failure;
  bool printed = false;
  try {
    FPrev->FqvSetPrinter->UpdateFromPrinter();
    switch (PrintDialog1->PrintRange()) {
      case prAllPages:
        FPrev->FPrintFrom = PrintDialog1->MinPage();
        FPrev->FPrintTo = PrintDialog1->MaxPage();
        break;
      case prPageNums:
        FPrev->FPrintFrom = PrintDialog1->FromPage();
        FPrev->FPrintTo = PrintDialog1->ToPage();
        break;
      case prSelection:
        // Not offered; 0 to 0 prints all pages.
        break;
    }
    try {
      FPrev->Print();
      printed = true;
    } catch (...) {
      ShowPrintFailure(std::current_exception());
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // In every case: the snapshot's settings and the page shown before.
  RestorePrinterSettingsAfter(failure);
  FPrev->FCurrentPage = shownPage;
  DisplayPage();
  if (printed) ShowOutputFile();
  Screen()->SetCursor(crDefault);
  Repaint();
  if (failure) std::rethrow_exception(failure);
}

void TqvPrevForm::PrinterSetBtnClick(TObject* Sender) {
  if (!FPrev) return;
  if (FPrev->FNoPrinter) {
    Application()->MessageBox(kCannotSetUp, kSetupCaption, MB_ICONINFORMATION);
    return;
  }
  TqvSetPrinter* settings = FPrev->FqvSetPrinter;
  if (Sender && !settings->ExecuteSetupDialog()) return;

  auto fitAndUnfreeze = [this] {
    PageWholeBtnClick(nullptr);
    LockWindowUpdate(nullptr);
  };
  try {
    SetButtonEnabled(PrinterSetBtn, false);
    settings->UpdateFromPrinter();
    FPrev->FPrinterSettingsText = FPrev->PrinterSettingsToText();
    FPrev->UpdatePageGeometry();
    FPrev->SetDocPageWidth(FPrev->FPageWidth);
    FPrev->SetDocPageHeight(FPrev->FPageHeight);
    if (FPrev->OnPrinterSetupDialog) FPrev->OnPrinterSetupDialog(this);
    LockWindowUpdate(Handle());
    DisplayPage();
  } catch (...) {
    fitAndUnfreeze();
    throw;
  }
  fitAndUnfreeze();
}

void TqvPrevForm::RestorePrinterSettingsAfter(std::exception_ptr& failure) {
  try {
    FPrev->RestorePrinterSettings();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}
