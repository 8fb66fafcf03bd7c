// A print from the window on the built-in PDF printer: into the file chosen
// in the print dialog or a new one in the printer's folder, and the path in
// the status bar afterwards, without a message box.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/printing/printer.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/printing/pdf_pages.h"
#include "tests/support/modal_dialog.h"

namespace {

class PrintToFileTest : public WindowCommandTest {
 protected:
  PrintToFileTest() : WindowCommandTest(ScopedPrinters::kBuiltinOnly) {
    // The member dir_ is already built when the constructor body runs, so Folder() is usable here.
    // Only dir_ itself exists at this point; its "pdf" subfolder is not created by the fixture.
    setenv("ZELKOVA_PDF_DIR", Folder().c_str(), 1);
    prev_->SetTitle("Report");
  }
  ~PrintToFileTest() override {
    unsetenv("ZELKOVA_PDF_DIR");
    // The output file is kept on the shared Printer(), so it is cleared to stop one test's choice
    // from reaching the next.
    Printer()->SetOutputFile("");
  }
  std::string Folder() const { return dir_.filePath("pdf").toStdString(); }
  // Joins all panels in brackets, so one comparison covers their number, order and texts, empty
  // ones included.
  std::string StatusPanels() const {
    std::string texts;
    for (int i = 0; i < window_->StatusBar->Panels()->Count(); ++i)
      texts += "[" + window_->StatusBar->Panels()->Items(i)->Text() + "]";
    return texts;
  }

  QTemporaryDir dir_;
};

TEST_F(PrintToFileTest, TheFileChosenInTheDialogIsNamedInTheStatusBar) {
  ShowDocument(2);
  const std::string chosen = dir_.filePath("chosen.pdf").toStdString();
  std::string proposed;
  WhenPrintDialogShows([&](QDialog& dialog) {
    auto& edit = DialogChild<QLineEdit>(dialog, "OutputFileEdit");
    // The placeholder shows the path used when the field stays empty, here the document's title
    // inside the printer's folder.
    proposed = edit.placeholderText().toStdString();
    edit.setText(QString::fromStdString(chosen));
    ClickDialogButton(dialog, "OkButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);

  EXPECT_EQ(proposed, Folder() + "/Report.pdf");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(chosen)));
  EXPECT_EQ(StatusPanels(), "[ Page  1/2  A4][][出力先: " + chosen + "]");
  EXPECT_TRUE(messages_.empty());
  if (PdfToolsInstalled()) {
    EXPECT_EQ(PdfPageSizes(chosen).size(), 2u);
  }
}

TEST_F(PrintToFileTest, WithoutAChoiceTheFolderFileIsNamed) {
  ShowDocument(1);
  AcceptPrintDialog();
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(StatusPanels(), "[ Page  1/1  A4][][出力先: " + Folder() + "/Report.pdf]");
  // The same document is printed again while Report.pdf exists, so the second job must take the
  // name "Report (2).pdf" instead of overwriting the first.
  AcceptPrintDialog();
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(StatusPanels(), "[ Page  1/1  A4][][出力先: " + Folder() + "/Report (2).pdf]");
}

// Uses the base fixture and its printers on purpose: without an output file the third panel is not
// added, and the count stays at two.
TEST_F(WindowCommandTest, APrintOnAPrinterNamesNoFile) {
  ShowDocument(1);
  AcceptPrintDialog();
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(window_->StatusBar->Panels()->Count(), 2);
}

}  // namespace
