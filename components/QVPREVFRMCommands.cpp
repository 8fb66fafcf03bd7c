// The preview window's commands that reach the printer and the clipboard.
#include "components/QVPREVFRM.h"

// FIXME: the print dialog, the printing of the chosen range and the restore
// of the printer settings from the snapshot come with the printing issue.
void TqvPrevForm::PrintBtnClick(TObject*) {}

// FIXME: the printer-setup dialog and the adoption of its settings come with
// the printing issue.
void TqvPrevForm::PrinterSetBtnClick(TObject*) {}

// FIXME: the page copy to the clipboard comes with the printing issue.
void TqvPrevForm::ActionPageCopyExecute(TObject*) {}

// FIXME: the copy of the window's picture comes with the printing issue.
void TqvPrevForm::ActionDispCopyExecute(TObject*) {}

// FIXME: the hard copy of the window's picture comes with the printing issue.
void TqvPrevForm::ActionHardCopyExecute(TObject*) {}
