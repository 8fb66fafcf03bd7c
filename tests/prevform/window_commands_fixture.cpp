/*
 * Runs the window's commands without a user. A test first queues what to do in a dialog and then
 * clicks the button, because the click does not return while the dialog is modal. When the named
 * dialog shows, dialogShown_ is set and the queued act runs. Message boxes are answered with IDOK
 * and kept in messages_.
 */
#include "tests/prevform/window_commands_fixture.h"

#include <gtest/gtest.h>

#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "tests/support/modal_dialog.h"

WindowCommandTest::WindowCommandTest(const std::string& printers) : PreviewWindowTest(printers) {
  Application()->OnMessageBox = [this](const std::string& text, const std::string& caption,
                                       int flags) {
    messages_.push_back({text, caption, flags});
    return IDOK;
  };
}

// The handler holds this fixture's pointer, so it must go before the fixture does.
WindowCommandTest::~WindowCommandTest() { Application()->OnMessageBox = nullptr; }

void WindowCommandTest::ShowDocument(int pageCount, int page) {
  Record(pageCount);
  CreateWindow();
  ShowWindow();
  if (page != 1) {
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(prev_->ShowPage(page));
  }
}

void WindowCommandTest::WhenDialogNamedShows(const char* name, std::function<void(QDialog&)> act) {
  // The callback keeps its own copy of act, since it runs after this function has returned.
  WhenDialogShows(&timers_, name, [this, act](QDialog& dialog) {
    dialogShown_ = true;
    act(dialog);
  });
}

void WindowCommandTest::WhenPrintDialogShows(std::function<void(QDialog&)> act) {
  WhenDialogNamedShows("PrintDialog", std::move(act));
}

void WindowCommandTest::WhenSetupDialogShows(std::function<void(QDialog&)> act) {
  WhenDialogNamedShows("PrinterSetupDialog", std::move(act));
}

void WindowCommandTest::AcceptPrintDialog(const char* printer) {
  WhenPrintDialogShows([printer](QDialog& dialog) {
    // Without a name the dialog's own selection stands.
    if (printer) {
      EXPECT_TRUE(ChooseInDialog(dialog, "PrinterCombo", QString::fromUtf8(printer)));
    }
    ClickDialogButton(dialog, "OkButton");
  });
}

void WindowCommandTest::TracePrintedPages() {
  prev_->OnPrint =
      TqvPrevPageEvent(nullptr, [this](TObject*, int page) { printed_.push_back(page); });
}

std::string WindowCommandTest::CurrentPrinter() {
  TPrinter* printer = Printer();
  return printer->Printers()[size_t(printer->PrinterIndex())];
}

std::string WindowCommandTest::EnginePrinter() const {
  return prev_->qvSetPrinter()->PrinterName();
}
