// The print and printer-setup dialogs read the printer list again as they
// open, so a queue the administrator added while the program runs is there
// to choose and a deleted one is gone; they show the chosen printer's state. Against the test
// scheduler (tests/printing/test_scheduler.h); skipped where it cannot run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/print_dialog.h"
#include "platform/forms/printer_setup_dialog.h"
#include "tests/printing/test_scheduler.h"
#include "tests/support/modal_dialog.h"

namespace {

struct DialogCase {
  const char* name;
  const char* objectName;
  std::function<void()> execute;
};

class PrinterDialogsRefresh : public testing::TestWithParam<DialogCase> {
 protected:
  void SetUp() override {
    if (const std::string missing = TestSchedulerMissing(); !missing.empty())
      GTEST_SKIP() << missing;
    client_.emplace();
  }

  // The printers the dialog lists when it opens.
  QStringList Listed() {
    QStringList names;
    WhenDialogShows(&timers_, GetParam().objectName, [&names](QDialog& dialog) {
      QComboBox& combo = DialogChild<QComboBox>(dialog, "PrinterCombo");
      for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
      ClickDialogButton(dialog, "CancelButton");
    });
    GetParam().execute();
    return names;
  }

  std::optional<TestCupsClient> client_;
  QObject timers_;
};

void RunPrintDialog() {
  TPrintDialog dialog(nullptr);
  dialog.Execute();
}

void RunSetupDialog() {
  TPrinterSetupDialog dialog(nullptr);
  dialog.Execute();
}

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

TEST_P(PrinterDialogsRefresh, OpeningTheDialogReadsTheQueuesAgain) {
  ASSERT_TRUE(Listed().contains(kTestQueue));
  std::optional<TestQueue> added;
  added.emplace("dialog");
  ASSERT_TRUE(added->Added());
  const QString name = QString::fromStdString(added->Name());
  EXPECT_TRUE(Listed().contains(name));
  added.reset();
  EXPECT_FALSE(Listed().contains(name));
}

// The dialog tells the chosen printer's state: a queue without a driver
// description says so. Both queues are this test's own, so no job of a test
// running beside it makes one of them busy.
TEST_P(PrinterDialogsRefresh, ShowsTheChosenPrintersState) {
  TestQueue idle("idle");
  TestQueue raw("raw", TestQueue::kNone);
  ASSERT_TRUE(idle.Added());
  ASSERT_TRUE(raw.Added());
  QString ready, rawState;
  WhenDialogShows(&timers_, GetParam().objectName, [&](QDialog& dialog) {
    const QLabel& status = DialogChild<QLabel>(dialog, "PrinterStatusLabel");
    ChooseInDialog(dialog, "PrinterCombo", QString::fromStdString(idle.Name()));
    ready = status.text();
    ChooseInDialog(dialog, "PrinterCombo", QString::fromStdString(raw.Name()));
    rawState = status.text();
    ClickDialogButton(dialog, "CancelButton");
  });
  GetParam().execute();
  EXPECT_EQ(ready, QString::fromUtf8("準備完了"));
  EXPECT_EQ(rawState, QString::fromUtf8("準備完了、ドライバ情報なし（標準の用紙）"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, PrinterDialogsRefresh,
    testing::Values(DialogCase{"Print", "PrintDialog", RunPrintDialog},
                    DialogCase{"PrinterSetup", "PrinterSetupDialog", RunSetupDialog}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });
