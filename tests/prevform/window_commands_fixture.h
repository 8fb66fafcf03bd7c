// The preview window's print, printer-setup and copy commands on a recorded
// document: jobs go to a temporary folder, message boxes are answered and
// recorded, and the window's dialogs are driven while they are modal.
#pragma once

#include <QDialog>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "tests/prevform/preview_window_fixture.h"
#include "tests/support/job_folder.h"

class WindowCommandTest : public PreviewWindowTest {
 protected:
  explicit WindowCommandTest(const std::string& printers = "two-printers.json");
  ~WindowCommandTest() override;

  // Records pageCount pages, shows the window and goes to page.
  void ShowDocument(int pageCount, int page = 1);
  // Runs act on the print dialog (or the printer-setup dialog) once it shows;
  // whatever act leaves open is cancelled. Sets dialogShown_ when it shows.
  void WhenPrintDialogShows(std::function<void(QDialog&)> act);
  void WhenSetupDialogShows(std::function<void(QDialog&)> act);
  // Accepts the print dialog, on printer when one is named.
  void AcceptPrintDialog(const char* printer = nullptr);
  // Appends every page OnPrint reports to printed_.
  void TracePrintedPages();

  // The printer object's current printer and the engine's one.
  static std::string CurrentPrinter();
  std::string EnginePrinter() const;

  struct Message {
    std::string text;
    std::string caption;
    int flags;
  };
  std::vector<Message> messages_;
  std::vector<int> printed_;
  bool dialogShown_ = false;
  JobFolder jobs_;

 private:
  void WhenDialogNamedShows(const char* name, std::function<void(QDialog&)> act);

  QObject timers_;
};
