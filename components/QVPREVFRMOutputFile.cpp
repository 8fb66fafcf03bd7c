// Where a print went, for a printer that writes files: the path of the file
// in a panel after the two of the status bar, so that the user learns it
// without a message to dismiss on every print.
#include "components/QVPREVFRM.h"
#include "platform/forms/status_bar.h"
#include "platform/printing/printer.h"

namespace {

constexpr int kOutputFilePanel = 2;
const char* const kOutputFileLabel = "出力先: ";

}  // namespace

void TqvPrevForm::ShowOutputFile() {
  const std::string& path = Printer()->LastOutputFile();
  if (path.empty()) return;
  TStatusPanels* panels = StatusBar->Panels();
  while (panels->Count() <= kOutputFilePanel) panels->Add();
  panels->Items(kOutputFilePanel)->SetText(kOutputFileLabel + path);
}
