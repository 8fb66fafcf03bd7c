// The print button: the range proposed and taken from the print dialog, the
// printer chosen there serving one job only, failures told to the user, the
// veto of OnPrintButtonClick and the refusal without printers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/forms/application.h"
#include "platform/forms/print_dialog.h"
#include "platform/forms/screen.h"
#include "platform/forms/speed_button.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

using PrintButtonTest = WindowCommandTest;

TEST_F(PrintButtonTest, TheDialogProposesTheShownPageAndThePageComesBack) {
  ShowDocument(5, 3);
  TracePrintedPages();
  // Filled while the dialog is open and checked after the click has returned, so plain values are
  // copied instead of keeping references to the dialog's widgets.
  struct Seen {
    int from, to, min, max;
    bool allPages, pageNumsEnabled, selectionEnabled;
  } seen{};
  // The handler has to be in place before the click, because PrintBtnClick comes back only after
  // the dialog has been answered.
  WhenPrintDialogShows([&seen](QDialog& dialog) {
    const QSpinBox& from = DialogChild<QSpinBox>(dialog, "FromPageSpin");
    const QSpinBox& to = DialogChild<QSpinBox>(dialog, "ToPageSpin");
    seen = {from.value(),
            to.value(),
            from.minimum(),
            from.maximum(),
            DialogChild<QRadioButton>(dialog, "AllPagesRadio").isChecked(),
            DialogChild<QRadioButton>(dialog, "PageNumsRadio").isEnabled(),
            DialogChild<QRadioButton>(dialog, "SelectionRadio").isEnabled()};
    ClickDialogButton(dialog, "OkButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);

  // With page 3 of 5 on view, both ends of the proposed range are 3 and the spin runs from 1 to 5.
  // The "all pages" choice is still the checked one, so accepting the dialog unchanged prints
  // pages 1 to 5 and not just page 3.
  EXPECT_EQ(seen.from, 3);
  EXPECT_EQ(seen.to, 3);
  EXPECT_EQ(seen.min, 1);
  EXPECT_EQ(seen.max, 5);
  EXPECT_TRUE(seen.allPages);
  EXPECT_TRUE(seen.pageNumsEnabled);
  EXPECT_FALSE(seen.selectionEnabled);
  EXPECT_EQ(printed_, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(jobs_.OnlySidecar()["pages"].toInt(), 5);
  EXPECT_EQ(prev_->PrintFrom(), 1);
  EXPECT_EQ(prev_->PrintTo(), 5);
  // The job went through all five pages, yet the window has to be back on the page the user was
  // looking at.
  EXPECT_EQ(prev_->CurrentPage(), 3);
  EXPECT_TRUE(window_->PrintBtn->Enabled());
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  EXPECT_TRUE(messages_.empty());
}

// With pageNums false the dialog's range is left alone, and from and to have no effect. The list
// in printed also supplies the expected PrintFrom and PrintTo through its first and last entries,
// so it must not be empty.
struct RangeCase {
  const char* name;
  bool pageNums;
  int from, to, copies;
  std::vector<int> printed;
};

class PrintButtonRange : public WindowCommandTest, public testing::WithParamInterface<RangeCase> {};

// Every page of the range goes out once; the driver makes the copies.
TEST_P(PrintButtonRange, PrintsTheRangeChosenInTheDialog) {
  const RangeCase& c = GetParam();
  ShowDocument(5, 3);
  TracePrintedPages();
  WhenPrintDialogShows([&c](QDialog& dialog) {
    if (c.pageNums) {
      ClickDialogButton(dialog, "PageNumsRadio");
      // The dialog opens on 3 to 3. Raising the upper end first keeps the range in order at each
      // step: for 5 to 5 it goes 3-3, 3-5, 5-5, where the other order would pass through 5-3.
      DialogChild<QSpinBox>(dialog, "ToPageSpin").setValue(c.to);
      DialogChild<QSpinBox>(dialog, "FromPageSpin").setValue(c.from);
    }
    DialogChild<QSpinBox>(dialog, "CopiesSpin").setValue(c.copies);
    ClickDialogButton(dialog, "OkButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);

  EXPECT_EQ(printed_, c.printed);
  EXPECT_EQ(prev_->PrintFrom(), c.printed.front());
  EXPECT_EQ(prev_->PrintTo(), c.printed.back());
  const QJsonObject sidecar = jobs_.OnlySidecar();
  // Copies do not multiply the page count: three copies of pages 2 to 4 are recorded as 3 pages
  // and 3 copies, not as 9 pages.
  EXPECT_EQ(sidecar["pages"].toInt(), int(c.printed.size()));
  EXPECT_EQ(sidecar["copies"].toInt(), c.copies);
  EXPECT_EQ(prev_->CurrentPage(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintButtonRange,
    testing::Values(RangeCase{"AllPages", false, 0, 0, 1, {1, 2, 3, 4, 5}},
                    RangeCase{"PagesTwoToFour", true, 2, 4, 1, {2, 3, 4}},
                    RangeCase{"ThreeCopiesOfTwoToFour", true, 2, 4, 3, {2, 3, 4}},
                    RangeCase{"LastPageOnly", true, 5, 5, 1, {5}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(PrintButtonTest, TheNextDialogStartsFromTheRangeKindLastChosen) {
  ShowDocument(5, 2);
  WhenPrintDialogShows([](QDialog& dialog) {
    // Only the kind of range is switched; the spins keep the proposed page, the shown page 2,
    // which is why the range comes out as 2 to 2.
    ClickDialogButton(dialog, "PageNumsRadio");
    ClickDialogButton(dialog, "OkButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(prev_->PrintFrom(), 2);
  EXPECT_EQ(prev_->PrintTo(), 2);

  bool pageNums = false;
  WhenPrintDialogShows([&pageNums](QDialog& dialog) {
    pageNums = DialogChild<QRadioButton>(dialog, "PageNumsRadio").isChecked();
    // Cancelling keeps the second dialog a pure look at its starting state; the radio button has
    // to be read before this click closes it.
    ClickDialogButton(dialog, "CancelButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_TRUE(pageNums);
}

TEST_F(PrintButtonTest, CancellingPrintsNothingAndLeavesNoRange) {
  ShowDocument(3, 2);
  // The range is not zero before the click, so the zeros checked below come from the cancelled
  // dialog and not from an engine that never had a range.
  ASSERT_EQ(prev_->PrintTo(), 3);
  WhenPrintDialogShows([](QDialog& dialog) { ClickDialogButton(dialog, "CancelButton"); });
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_TRUE(dialogShown_);
  EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_EQ(prev_->PrintFrom(), 0);
  EXPECT_EQ(prev_->PrintTo(), 0);
  EXPECT_EQ(prev_->CurrentPage(), 2);
  EXPECT_TRUE(window_->PrintBtn->Enabled());
}

TEST_F(PrintButtonTest, AnotherPrinterServesOneJobOnly) {
  ShowDocument(2);
  // Taken before the job, so that the comparison below shows the whole settings text unchanged and
  // not only the printer's name.
  const std::string snapshot = prev_->PrinterSettingsText();
  AcceptPrintDialog("PDF Writer");
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(jobs_.OnlySidecar()["printer"].toString(), "PDF Writer");
  EXPECT_EQ(EnginePrinter(), "Canon MF4570dn");
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  EXPECT_EQ(prev_->PrinterSettingsText(), snapshot);

  // The second dialog is opened only to see its proposal: it must start from the standing printer,
  // not from the one used for the last job.
  QString proposed;
  WhenPrintDialogShows([&proposed](QDialog& dialog) {
    proposed = DialogChild<QComboBox>(dialog, "PrinterCombo").currentText();
    ClickDialogButton(dialog, "CancelButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(proposed, "Canon MF4570dn");
}

// The tests here show page 3 of 3 before printing, since the shared check expects that page back.
// They also choose "PDF Writer", so that finding the Canon printer afterwards proves the switch
// was undone.
class PrintButtonFailure : public WindowCommandTest {
 protected:
  // After a failed job the window comes back as after a good one, and the
  // user was told once, with the error's text.
  void ExpectToldAndRestored(const std::string& error) {
    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // before they read messages_[0] themselves.
    ASSERT_EQ(messages_.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test; the error's own text follows the two line breaks.
    EXPECT_EQ(messages_[0].text.rfind("印刷できませんでした．　　\n\n", 0), 0u)
        << messages_[0].text;
    EXPECT_NE(messages_[0].text.find(error), std::string::npos) << messages_[0].text;
    EXPECT_EQ(messages_[0].caption, "　印刷");
    EXPECT_EQ(messages_[0].flags, MB_ICONERROR);
    EXPECT_EQ(EnginePrinter(), "Canon MF4570dn");
    EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
    EXPECT_FALSE(prev_->Printing());
    EXPECT_EQ(prev_->CurrentPage(), 3);
    EXPECT_TRUE(window_->PrintBtn->Enabled());
    EXPECT_EQ(Screen()->Cursor(), crDefault);
  }
};

// OnPrint raising on page 2 ends the job with the pages sent so far.
TEST_F(PrintButtonFailure, AFailingPageIsToldAndTheSettingsComeBack) {
  ShowDocument(3, 3);
  prev_->OnPrint = TqvPrevPageEvent(nullptr, [](TObject*, int page) {
    if (page == 2) throw std::runtime_error("paper jam");
  });
  AcceptPrintDialog("PDF Writer");
  EXPECT_NO_THROW(window_->PrintBtnClick(window_->PrintBtn));

  const QJsonObject sidecar = jobs_.OnlySidecar();
  EXPECT_EQ(sidecar["printer"].toString(), "PDF Writer");
  // Page 2 has already been started when its handler throws, so it counts: the job holds pages 1
  // and 2, and page 3 is never reached.
  EXPECT_EQ(sidecar["pages"].toInt(), 2);
  ASSERT_NO_FATAL_FAILURE(ExpectToldAndRestored("paper jam"));
  EXPECT_EQ(messages_[0].text, "印刷できませんでした．　　\n\npaper jam");
}

// A job the printer cannot take is kept, and the message says where.
TEST_F(PrintButtonFailure, AnUndeliveredJobIsKeptAndToldWithItsPlace) {
  ShowDocument(3, 3);
  prev_->SetTitle("Kept");
  QTemporaryFile notAFolder;
  // A QTemporaryFile has no name until it is opened. Its path then names an ordinary file where
  // the job folder is expected, so no job can be stored beneath it.
  ASSERT_TRUE(notAFolder.open());
  setenv("ZELKOVA_JOB_DIR", notAFolder.fileName().toUtf8().constData(), 1);
  AcceptPrintDialog("PDF Writer");
  EXPECT_NO_THROW(window_->PrintBtnClick(window_->PrintBtn));

  ASSERT_NO_FATAL_FAILURE(ExpectToldAndRestored(notAFolder.fileName().toStdString()));
  const std::string& text = messages_[0].text;
  const size_t at = text.find("kept as ");
  ASSERT_NE(at, std::string::npos) << text;
  // Everything after the marker is taken as the path, so the message has to end with it; text
  // added behind the path would break the comparison.
  const QString kept = QString::fromStdString(text.substr(at + std::strlen("kept as ")));
  EXPECT_EQ(kept,
            QString(std::getenv("XDG_DATA_HOME")) + "/zelkova/kept-jobs/PDF Writer - Kept.pdf");
  EXPECT_TRUE(QFileInfo(kept).isFile());
}

// An engine that never recorded has no snapshot to go back to: the engine's
// own refusal is all the user sees.
TEST_F(PrintButtonTest, WithNothingRecordedTheEngineRefusesAndNothingEscapes) {
  CreateWindow();
  ASSERT_TRUE(prev_->PrinterSettingsText().empty());
  AcceptPrintDialog();
  EXPECT_NO_THROW(window_->PrintBtnClick(window_->PrintBtn));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "Canvasへの描画コードが見つかりません．　　");
  EXPECT_TRUE(jobs_.Files().isEmpty());
}

TEST_F(PrintButtonTest, AWindowWithoutEngineIgnoresBothButtons) {
  // CreateWindow would bind the engine, so the window is built by hand and Prev stays unset. The
  // empty dialog handlers are there only so that dialogShown_ would reveal a dialog opening.
  window_ = new TqvPrevForm(Application());
  window_->AfterConstruction();
  WhenPrintDialogShows([](QDialog&) {});
  WhenSetupDialogShows([](QDialog&) {});
  window_->PrintBtnClick(window_->PrintBtn);
  window_->PrinterSetBtnClick(window_->PrinterSetBtn);
  Application()->ProcessMessages();
  EXPECT_FALSE(dialogShown_);
  EXPECT_TRUE(messages_.empty());
}

// When assigned is false no handler is set, and answer and proposed are not looked at. The fields
// dialog and refused are never both true: a click ends in the dialog, in the message or in
// silence.
struct VetoCase {
  const char* name;
  const char* printers;
  bool assigned;  // OnPrintButtonClick set
  bool answer;    // what the handler leaves in CanPrint
  bool proposed;  // what the handler is offered
  bool dialog;    // the print dialog shows
  bool refused;   // the no-printer message shows
};

class PrintButtonVeto : public WindowCommandTest, public testing::WithParamInterface<VetoCase> {
 protected:
  // The parameter is already available while the fixture is constructed, which lets each case pick
  // its printers before the engine is set up.
  PrintButtonVeto() : WindowCommandTest(GetParam().printers) {}
};

TEST_P(PrintButtonVeto, OnPrintButtonClickDecidesBeforeThePrinterCheck) {
  const VetoCase& c = GetParam();
  ShowDocument(1);
  std::vector<std::pair<TObject*, bool>> offered;
  if (c.assigned)
    prev_->OnPrintButtonClick = TqvPrintButtonEvent(nullptr, [&](TObject* sender, bool& canPrint) {
      // The offered value is noted before canPrint is overwritten, as both travel in the same
      // reference.
      offered.emplace_back(sender, canPrint);
      canPrint = c.answer;
    });
  WhenPrintDialogShows([](QDialog& dialog) { ClickDialogButton(dialog, "CancelButton"); });
  window_->PrintBtnClick(window_->PrintBtn);
  Application()->ProcessMessages();

  if (c.assigned) {
    ASSERT_EQ(offered.size(), 1u);
    // The handler's sender is the window, although the click was given the button.
    EXPECT_EQ(offered[0].first, window_);
    EXPECT_EQ(offered[0].second, c.proposed);
  }
  EXPECT_EQ(dialogShown_, c.dialog);
  ASSERT_EQ(messages_.size(), c.refused ? 1u : 0u);
  if (c.refused) {
    EXPECT_EQ(messages_[0].text, "プリンタがインストールされていないので印刷できません．　　");
    EXPECT_EQ(messages_[0].caption, "　印刷");
    EXPECT_EQ(messages_[0].flags, MB_ICONINFORMATION);
  }
  // This holds for the allowed case too, because its dialog is cancelled.
  EXPECT_TRUE(jobs_.Files().isEmpty());
}

// The handler is offered true with printers and false without. Allowing without a printer does not
// help: false is turned into true, the click goes on to the printer check and the message appears.
// Leaving it false ends the click before that check, so neither dialog nor message shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintButtonVeto,
    testing::Values(VetoCase{"HandlerVetoes", "two-printers.json", true, false, true, false, false},
                    VetoCase{"HandlerAllows", "two-printers.json", true, true, true, true, false},
                    VetoCase{"NoPrinter", "none.json", false, false, false, false, true},
                    VetoCase{"NoPrinterHandlerAllows", "none.json", true, true, false, false, true},
                    VetoCase{"NoPrinterHandlerAgrees", "none.json", true, false, false, false,
                             false}),
    [](const testing::TestParamInfo<VetoCase>& info) { return info.param.name; });

}  // namespace
