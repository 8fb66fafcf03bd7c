// TMainWindow: the example's main window, built in code. It owns the preview
// component and offers three buttons: show the report in the preview window
// (modeless, so the main window stays usable), print pages 2 to 3, and the
// printer-setup dialog. It restores the printer settings from its settings
// file when it is created and stores them there when it closes.
#pragma once

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/speed_button.h"
#include "report_prev.h"

class TMainWindow : public TForm {
 public:
  ZELKOVA_CLASS_NAME(TMainWindow)

  explicit TMainWindow(TComponent* owner);

  // Restores the printer settings from the file, which the window later
  // stores them in; true when the file held usable settings.
  bool UseSettingsFile(const std::string& path);
  // Stores the printer settings in the settings file; true when written.
  bool StoreSettings();

  TReportPrev* Report = nullptr;
  TSpeedButton* PreviewButton = nullptr;
  TSpeedButton* PrintButton = nullptr;
  TSpeedButton* SetupButton = nullptr;

  void PreviewButtonClick(TObject* sender);
  void PrintButtonClick(TObject* sender);
  void SetupButtonClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);

 private:
  TSpeedButton* AddButton(int left, const std::string& caption,
                          void (TMainWindow::*click)(TObject*));

  std::string settingsPath_;
};
