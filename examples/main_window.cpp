/*
 * Builds the window in code and ties its buttons and close event to one report component. A
 * preview click records the report anew, while printing records only when no document is held.
 * UseSettingsFile must run before the window closes, or the settings have no path to go to.
 */
#include "main_window.h"

#include "components/qvSetPrinter.h"
#include "printer_settings_file.h"
#include "report.h"

TMainWindow::TMainWindow(TComponent* owner) : TForm(owner) {
  SetCaption("Zelkova example");
  SetBounds(40, 40, 480, 120);
  // [component]
  Report = new TReportPrev(this);
  Report->SetTitle("Stock report");
  Report->SetFormWindowState(fwNormal);
  Report->SetZoomType(ztPageWidth);
  // [component]
  PreviewButton = AddButton(10, "Preview", &TMainWindow::PreviewButtonClick);
  PrintButton = AddButton(160, "Print pages 2-3", &TMainWindow::PrintButtonClick);
  SetupButton = AddButton(310, "Printer...", &TMainWindow::SetupButtonClick);
  OnClose = TCloseEvent(this, &TMainWindow::FormClose);
}

TSpeedButton* TMainWindow::AddButton(int left, const std::string& caption,
                                     void (TMainWindow::*click)(TObject*)) {
  auto* button = new TSpeedButton(this);
  button->SetParent(this);
  // Left edges 10, 160 and 310 with a width of 140 leave gaps of 10.
  button->SetBounds(left, 10, 140, 40);
  button->SetCaption(caption);
  button->OnClick = TNotifyEvent(this, click);
  return button;
}

bool TMainWindow::UseSettingsFile(const std::string& path) {
  // Kept even when restoring fails, so a first run without a file can still create one on closing.
  settingsPath_ = path;
  return RestorePrinterSettings(*Report, path);
}

bool TMainWindow::StoreSettings() {
  return !settingsPath_.empty() && StorePrinterSettings(*Report, settingsPath_);
}

// [preview-modeless]
void TMainWindow::PreviewButtonClick(TObject*) {
  RecordReport(*Report);
  Report->PreviewModeless();  // returns at once; the window stays open
}
// [preview-modeless]

void TMainWindow::PrintButtonClick(TObject*) {
  // Printing can come before any preview.
  if (Report->DocState() == dsNone) RecordReport(*Report);
  Report->PrintPages(2, 3);
}

void TMainWindow::SetupButtonClick(TObject*) { Report->qvSetPrinter()->ExecuteSetupDialog(); }

void TMainWindow::FormClose(TObject*, TCloseAction&) {
  Report->ClosePreview();
  StoreSettings();
}
