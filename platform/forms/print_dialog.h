// TPrintDialog: the class library's print dialog, on Qt.
//
// A component that, on Execute, shows a modal dialog with the installed
// printers (the printer object's current one selected), the print range —
// "すべて", "選択した部分" (only with poSelection) and "ページ指定" with from
// and to pages limited to MinPage..MaxPage (only with poPageNums) — the number
// of copies, collation and, with poPrintToFile, a print-to-file check box
// (disabled with poDisablePrintToFile). Copies and collation can be edited
// only when the chosen printer's driver honours them.
//
// OK makes the chosen printer current in the printer object, merges the
// copies and collation into its device mode through the driver, hands the
// block to the printer object and stores the choice in PrintRange, Copies,
// Collate, PrintToFile and, when page numbers were chosen, FromPage and
// ToPage; Execute then returns true. Cancel changes nothing and returns
// false. OnShow fires when the dialog appears and OnClose when it has closed,
// both with the dialog component as Sender.
//
// poWarning and poHelp are kept in Options for code that sets them; the
// dialog has no help button, and a missing printer raises EPrinter whether or
// not poWarning is set.
//
// Properties (PropertiesButton) opens the printer-setup dialog for the
// printer chosen in the list; the paper, source and orientation chosen there
// go into the device mode with the copies when OK is pressed, and are
// dropped when another printer is chosen or the dialog is cancelled.
//
// The widgets carry stable object names (PrintDialog, PrinterCombo,
// AllPagesRadio, SelectionRadio, PageNumsRadio, FromPageSpin, ToPageSpin,
// CopiesSpin, CollateCheck, PrintToFileCheck, OkButton, CancelButton) so that
// tests can drive the dialog.
//
// For printers that write files (TPrinter::WritesFiles) the dialog also shows
// the output file (OutputFileEdit, chosen with a file dialog through
// OutputFileButton; until then the file the back end would write shows
// greyed) and says that a PDF holds one copy (CopiesNote, the copies fixed
// at 1). OK makes the chosen file the printer object's OutputFile.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/forms/enum_set.h"

enum TPrintDialogOption : uint8_t {
  poPrintToFile,
  poPageNums,
  poSelection,
  poWarning,
  poHelp,
  poDisablePrintToFile
};
using TPrintDialogOptions = TSet<TPrintDialogOption>;

enum TPrintRange : uint8_t { prAllPages, prSelection, prPageNums };

class TPrintDialog : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TPrintDialog)

  explicit TPrintDialog(TComponent* owner) : TComponent(owner) {}

  TPrintDialogOptions Options() const { return options_; }
  void SetOptions(TPrintDialogOptions options) { options_ = options; }
  int FromPage() const { return fromPage_; }
  void SetFromPage(int page) { fromPage_ = page; }
  int ToPage() const { return toPage_; }
  void SetToPage(int page) { toPage_ = page; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int page) { minPage_ = page; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int page) { maxPage_ = page; }
  TPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TPrintRange range) { printRange_ = range; }
  // 0 proposes the number the printer's device mode holds.
  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies; }
  bool Collate() const { return collate_; }
  void SetCollate(bool collate) { collate_ = collate; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool printToFile) { printToFile_ = printToFile; }

  // Shows the dialog modally; true when the user accepted it. Raises EPrinter
  // when no printer is installed or the driver refuses the chosen settings,
  // and EInvalidOperation when poPageNums is set and MinPage exceeds MaxPage.
  bool Execute();

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 private:
  TPrintDialogOptions options_;
  int fromPage_ = 0;
  int toPage_ = 0;
  int minPage_ = 0;
  int maxPage_ = 0;
  TPrintRange printRange_ = prAllPages;
  int copies_ = 0;
  bool collate_ = false;
  bool printToFile_ = false;
};
