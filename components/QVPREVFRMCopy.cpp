// The preview window's copy commands: the current page onto the clipboard as
// a metafile, the window's picture onto the clipboard, and the window's
// picture printed (the hard copy).
//
// The window's picture is taken by the system: the commands press Alt+Print
// Screen and let the pending messages run.
#include <exception>

#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMHardCopy.h"
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/keyboard_events.h"
#include "platform/forms/print_dialog.h"
#include "platform/graphics/bitmap.h"
#include "platform/printing/printer.h"

namespace {

// The scan codes the key events carry; the system goes by the virtual keys.
constexpr BYTE kAltScanCode = 0x56;
constexpr BYTE kPrintScreenScanCode = 0x79;

// Alt+Print Screen, Alt released first: the system puts a bitmap of the
// active window on the clipboard while the messages are processed.
void TakeWindowPicture() {
  keybd_event(VK_LMENU, kAltScanCode, KEYEVENTF_EXTENDEDKEY, 0);
  keybd_event(VK_SNAPSHOT, kPrintScreenScanCode, KEYEVENTF_EXTENDEDKEY, 0);
  keybd_event(VK_LMENU, kAltScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  keybd_event(VK_SNAPSHOT, kPrintScreenScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
  Application()->ProcessMessages();
}

// One sheet with the picture on it; the job is ended also when drawing fails.
void PrintPicture(const TBitmap& picture) {
  TPrinter* printer = Printer();
  const double ratio = double(picture.Height()) / double(picture.Width());
  const TRect target = HardCopyRect(printer->PageWidth(), ratio);
  printer->BeginDoc();
  try {
    printer->Canvas()->StretchDraw(target, &picture);
    Application()->ProcessMessages();
  } catch (...) {
    printer->EndDoc();
    throw;
  }
  printer->EndDoc();
}

}  // namespace

void TqvPrevForm::ActionPageCopyExecute(TObject*) {
  if (!FPrev || !FPrev->FMetafile) return;
  // A page without a size (no printer and no stored page) has no picture;
  // the clipboard keeps what it holds.
  TMetafile* page = FPrev->RenderPage(FPrev->FCurrentPage);
  if (page && page->MMWidth() > 0 && page->MMHeight() > 0) {
    Clipboard()->Clear();
    Clipboard()->Assign(page);
  }
  Application()->ProcessMessages();
}

void TqvPrevForm::ActionDispCopyExecute(TObject*) { TakeWindowPicture(); }

void TqvPrevForm::ActionHardCopyExecute(TObject*) {
  if (!FPrev) return;
  TakeWindowPicture();
  TBitmap picture;
  Clipboard()->GetBitmap(picture);

  std::exception_ptr failure;
  try {
    if (PrintDialog1->Execute()) {
      FPrev->FqvSetPrinter->UpdateFromPrinter();
      if (!FPrev->IsAcrobatPrinter()) PrintPicture(picture);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // In every case: the dialog's choice served this one hard copy.
  RestorePrinterSettingsAfter(failure);
  DisplayPage();
  Application()->ProcessMessages();
  if (failure) std::rethrow_exception(failure);
}
