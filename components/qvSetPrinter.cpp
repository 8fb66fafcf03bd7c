/*
 * Keeps the component's printer name, its index in the printer object and the device mode in step.
 * A text is resolved against a fresh spooler enumeration, SelectPrinter makes the result current,
 * and RestoreDevMode then puts the settings on top; the order matters because selecting resets the
 * printer to its defaults. The setup dialog and UpdateFromPrinter work the other way, reading the
 * printer object and capturing its block.
 */
#include "components/qvSetPrinter.h"

#include "components/qvSetPrinterBlock.h"
#include "components/qvSetPrinterEnum.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/printing/printer.h"

TqvSetPrinter::TqvSetPrinter(TComponent* owner) : TComponent(owner) {
  FPrinterCount = CountPrinters();
}

void TqvSetPrinter::Loaded() {
  TComponent::Loaded();
  if (FPrinterCount == 0) return;
  SelectPrinter();
  RestoreDevMode();
}

int TqvSetPrinter::CountPrinters() {
  const auto printers = EnumerateInstalledPrinters();
  return printers ? int(printers->size()) : 0;
}

std::pair<int, std::string> TqvSetPrinter::ScanPrinters(const std::string& text) {
  if (text.empty()) return {-1, {}};
  const auto printers = EnumerateInstalledPrinters();
  if (!printers) return {-1, {}};
  // Refreshed on every successful enumeration, so the count follows printers added or removed
  // since construction.
  FPrinterCount = int32_t(printers->size());
  const int position = MatchPrinterText(*printers, text);
  if (position < 0) return {-1, {}};
  return {position, (*printers)[position].name};
}

int TqvSetPrinter::FindPrinterIndex(const std::string& text) { return ScanPrinters(text).first; }

std::string TqvSetPrinter::FindPrinterName(const std::string& text) {
  return ScanPrinters(text).second;
}

std::string TqvSetPrinter::CurrentPrinterName() {
  TPrinter* printer = Printer();
  const std::vector<std::string>& printers = printer->Printers();
  const int index = printer->PrinterIndex();
  if (index < 0 || size_t(index) >= printers.size())
    throw EPrinter("The printer object has no current printer");
  // The entry may carry more than the name, such as a port, so it is resolved to the spooler's
  // spelling; the result is empty when nothing matches.
  return FindPrinterName(printers[size_t(index)]);
}

std::string TqvSetPrinter::PrinterName() {
  if (FPrinterCount == 0) return {};
  return FindPrinterName(FPrinterName);
}

void TqvSetPrinter::SetPrinterName(const std::string& value) {
  if (FPrinterCount == 0) return;
  const std::string previous = FPrinterName;
  const std::string found = FindPrinterName(value);
  if (!found.empty()) {
    FPrinterName = found;
  } else {
    // Index -1 makes the printer object fall back to the default printer, whose name is then read
    // back.
    Printer()->SetPrinterIndex(-1);
    FPrinterName = CurrentPrinterName();
  }
  // While a stream is being read only the name is stored. Loaded selects and restores once the
  // device mode has been read as well.
  if (ComponentState().Contains(csReading) || ComponentState().Contains(csLoading)) return;
  SelectPrinter();
  RestoreDevMode();
  if (!ComponentState().Contains(csDesigning) && OnPrinterChange && FPrinterName != previous)
    OnPrinterChange(this);
}

void TqvSetPrinter::SelectPrinter() {
  if (FPrinterCount == 0) return;
  FPrinterIndex = FindPrinterIndex(FPrinterName);
  TPrinter* printer = Printer();
  printer->SetPrinterIndex(FPrinterIndex);
  printer->GetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  // The null device mode makes the printer object load the printer's defaults. This can replace
  // the block just fetched, so RestoreDevMode fetches the handle again before locking it.
  printer->SetPrinter(FDevice, FDriver, FPort, nullptr);
  // No listed printer matched, so the name and index of the default printer are adopted and both
  // sides agree again.
  if (FPrinterIndex == -1) {
    FPrinterName = CurrentPrinterName();
    FPrinterIndex = printer->PrinterIndex();
  }
}

void TqvSetPrinter::ApplySettings() {
  SelectPrinter();
  RestoreDevMode();
}

void TqvSetPrinter::UpdateFromPrinter() {
  if (FPrinterCount == 0) return;
  FPrinterName = CurrentPrinterName();
  // Must come before SelectPrinter, which discards the live settings. For a printer other than
  // FAppliedPrinterName, RestoreDevMode then carries over just the orientation, paper and source
  // remembered here.
  CaptureDevMode();
  if (FPrinterName != FAppliedPrinterName) SelectPrinter();
  RestoreDevMode();
}

bool TqvSetPrinter::ExecuteSetupDialog() {
  if (FPrinterCount == 0) return false;
  TOwned<TPrinterSetupDialog> dialog(new TPrinterSetupDialog(this));
  dialog->OnShow = TNotifyEvent(this, &TqvSetPrinter::SetupDialogShow, "SetupDialogShow");
  dialog->OnClose = TNotifyEvent(this, &TqvSetPrinter::SetupDialogClose, "SetupDialogClose");
  {
    // Wanted for its side effect: the printer object takes on the component's printer and
    // settings, so the dialog starts from them. The lock ends with this block, before the dialog
    // runs.
    LockDevMode();
    DevModeUnlockAtExit unlock(FDevModeHandle);
  }
  if (!dialog->Execute()) return false;
  FPrinterIndex = Printer()->PrinterIndex();
  FPrinterName = CurrentPrinterName();
  // Marks the copy captured next as this printer's own, so that a later RestoreDevMode may write
  // it back whole.
  FAppliedPrinterName = FPrinterName;
  CaptureDevMode();
  return true;
}

void TqvSetPrinter::SetupDialogShow(TObject* sender) {
  if (OnSetupDialogShow) OnSetupDialogShow(sender);
}

void TqvSetPrinter::SetupDialogClose(TObject* sender) {
  if (OnSetupDialogClose) OnSetupDialogClose(sender);
}
