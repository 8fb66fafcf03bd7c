// The print dialog, driven while it is modal.
#include "platform/forms/print_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <string>

#include "platform/classes/exceptions.h"
#include "platform/forms/printer_device_mode.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"
#include "tests/support/modal_dialog.h"

namespace {

// The ASSERT ends only this helper when the name is not in the combo; the calling act goes on with
// the printer that was selected before.
void ChoosePrinter(QDialog& dialog, const char* name) {
  ASSERT_TRUE(ChooseInDialog(dialog, "PrinterCombo", QString::fromUtf8(name))) << name;
}

// Sets the value through the widget, so the spin box's own limits apply and the dialog's handlers
// run as they would for a user's edit.
void SetSpin(QDialog& dialog, const char* spin, int value) {
  DialogChild<QSpinBox>(dialog, spin).setValue(value);
}

// The dialog is declared before the printer set-up, so it is created first, with its member
// initialiser. The destructor body frees it while the printer set-up still stands, as members are
// destroyed only after that body.
class PrintDialogTest : public testing::Test {
 protected:
  explicit PrintDialogTest(const std::string& printers = "two-printers.json")
      : printers_(printers) {}
  ~PrintDialogTest() override { dialog_->Free(); }

  // Runs act on the dialog once it shows; act ends by clicking OK or Cancel.
  void WhenDialogShows(std::function<void(QDialog&)> act) {
    ::WhenDialogShows(&timers_, "PrintDialog", std::move(act));
  }

  // The preview window's set-up: page numbers, the current page proposed.
  void ProposePages(int current, int pageCount) {
    // Callers that need other options set them after this call, which replaces whatever was there.
    dialog_->SetOptions({poPageNums});
    dialog_->SetFromPage(current);
    dialog_->SetToPage(current);
    dialog_->SetMinPage(1);
    // A page count of 0 puts the maximum below the minimum of 1; RefusesAnInvertedPageLimit starts
    // from that.
    dialog_->SetMaxPage(pageCount);
  }

  // Reads the current printer's settings anew on each call, so a test sees what Execute wrote. The
  // structure is returned by value because the bytes it is taken from are local.
  static DEVMODEA PrinterDevMode() {
    DevModeBytes bytes = ReadCurrentPrinterSettings().deviceMode;
    return DevModeFields(bytes);
  }
  // Needs a current printer: a negative index would turn into a huge one in the cast.
  static std::string CurrentPrinter() {
    return Printer()->Printers()[size_t(Printer()->PrinterIndex())];
  }

  TPrintDialog* dialog_ = new TPrintDialog(nullptr);

 private:
  ScopedPrinters printers_;
  QObject timers_;
};

// One run of the dialog: options and proposedRange are set before it shows, act edits it, and the
// last three fields are what the dialog must report after OK. An act must leave the dialog open,
// since the test clicks OK itself.
struct RangeCase {
  const char* name;
  TPrintDialogOptions options;
  TPrintRange proposedRange;
  std::function<void(QDialog&)> act;
  TPrintRange range;
  int fromPage;
  int toPage;
};

class PrintDialogRange : public PrintDialogTest, public testing::WithParamInterface<RangeCase> {};

// Page 3 of 5 is proposed; the dialog is then accepted after act.
TEST_P(PrintDialogRange, OkReturnsTheChosenRange) {
  const RangeCase& c = GetParam();
  ProposePages(3, 5);
  // Replaces the page number option that ProposePages set, so that a case can leave it out.
  dialog_->SetOptions(c.options);
  dialog_->SetPrintRange(c.proposedRange);
  // Must be arranged before Execute, which does not return until the dialog closes. Capturing by
  // reference is enough because the act runs inside that call.
  WhenDialogShows([&c](QDialog& dialog) {
    c.act(dialog);
    ClickDialogButton(dialog, "OkButton");
  });
  EXPECT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->PrintRange(), c.range);
  EXPECT_EQ(dialog_->FromPage(), c.fromPage);
  EXPECT_EQ(dialog_->ToPage(), c.toPage);
}

// Each case starts from pages 3 to 3 within 1 to 5. Setting only the last page to 4 gives 3 to 4
// and switches the range to page numbers; setting the first page to 5 pulls the last page up from
// 3, giving 5 to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintDialogRange,
    testing::Values(
        RangeCase{"AllPagesFirstTime",
                  {poPageNums},
                  prAllPages,
                  [](QDialog& dialog) {
                    EXPECT_TRUE(DialogChild<QRadioButton>(dialog, "AllPagesRadio").isChecked());
                    // The proposed page fills both fields even while all pages are chosen, and OK
                    // hands it back unchanged.
                    EXPECT_EQ(DialogChild<QSpinBox>(dialog, "FromPageSpin").value(), 3);
                    EXPECT_EQ(DialogChild<QSpinBox>(dialog, "ToPageSpin").value(), 3);
                  },
                  prAllPages,
                  3,
                  3},
        RangeCase{"PagesTwoToFour",
                  {poPageNums},
                  prAllPages,
                  [](QDialog& dialog) {
                    ClickDialogButton(dialog, "PageNumsRadio");
                    SetSpin(dialog, "FromPageSpin", 2);
                    SetSpin(dialog, "ToPageSpin", 4);
                  },
                  prPageNums,
                  2,
                  4},
        RangeCase{"PagesAreLimitedToMinAndMax",
                  {poPageNums},
                  prPageNums,
                  [](QDialog& dialog) {
                    EXPECT_TRUE(DialogChild<QRadioButton>(dialog, "PageNumsRadio").isChecked());
                    // With limits of 1 to 5, 9 becomes 5 and then 0 becomes 1, so the result is 1
                    // to 5.
                    SetSpin(dialog, "ToPageSpin", 9);
                    SetSpin(dialog, "FromPageSpin", 0);
                  },
                  prPageNums,
                  1,
                  5},
        RangeCase{"EditingAPageChoosesPageNumbers",
                  {poPageNums},
                  prAllPages,
                  [](QDialog& dialog) { SetSpin(dialog, "ToPageSpin", 4); },
                  prPageNums,
                  3,
                  4},
        RangeCase{"FromPageAfterToPageMovesIt",
                  {poPageNums},
                  prPageNums,
                  [](QDialog& dialog) { SetSpin(dialog, "FromPageSpin", 5); },
                  prPageNums,
                  5,
                  5},
        RangeCase{"PageNumbersNeedTheOption",
                  {},
                  prPageNums,
                  [](QDialog& dialog) {
                    // Without the option the proposed page range cannot be kept: the dialog falls
                    // back to all pages, while the page numbers stay 3 and 3.
                    EXPECT_FALSE(DialogChild<QRadioButton>(dialog, "PageNumsRadio").isEnabled());
                    EXPECT_FALSE(DialogChild<QSpinBox>(dialog, "FromPageSpin").isEnabled());
                    EXPECT_FALSE(DialogChild<QRadioButton>(dialog, "SelectionRadio").isEnabled());
                    EXPECT_TRUE(DialogChild<QRadioButton>(dialog, "AllPagesRadio").isChecked());
                  },
                  prAllPages,
                  3,
                  3},
        RangeCase{"SelectionWithItsOption",
                  {poSelection},
                  prSelection,
                  [](QDialog& dialog) {
                    EXPECT_TRUE(DialogChild<QRadioButton>(dialog, "SelectionRadio").isChecked());
                  },
                  prSelection,
                  3,
                  3}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The printer to pick and the copies to enter, with whether collating can be had on that printer;
// the same flag decides the collate results expected after OK.
struct CopiesCase {
  const char* name;
  const char* printer;
  int copies;
  bool collateOffered;  // whether the printer's driver honours DM_COLLATE
};

class PrintDialogCopies : public PrintDialogTest, public testing::WithParamInterface<CopiesCase> {};

TEST_P(PrintDialogCopies, ChosenPrinterBecomesCurrentWithCopiesInItsDeviceMode) {
  const CopiesCase& c = GetParam();
  // Fixes the starting point, so that one case really switches printers and the other stays on the
  // current one.
  ASSERT_EQ(CurrentPrinter(), "Canon MF4570dn");
  WhenDialogShows([&c](QDialog& dialog) {
    EXPECT_EQ(DialogChild<QComboBox>(dialog, "PrinterCombo").currentText(), "Canon MF4570dn");
    ChoosePrinter(dialog, c.printer);
    // Checked after the printer is chosen, because the box follows the chosen printer and not the
    // one the dialog opened with.
    EXPECT_EQ(DialogChild<QCheckBox>(dialog, "CollateCheck").isEnabled(), c.collateOffered);
    SetSpin(dialog, "CopiesSpin", c.copies);
    // Clicked in both cases: where collating is offered one click turns it on, elsewhere it must
    // have no effect.
    ClickDialogButton(dialog, "CollateCheck");
    ClickDialogButton(dialog, "OkButton");
  });
  EXPECT_TRUE(dialog_->Execute());
  EXPECT_EQ(CurrentPrinter(), c.printer);
  const DEVMODEA devMode = PrinterDevMode();
  // The device mode must belong to the chosen printer, not be the former printer's with new copies
  // in it.
  EXPECT_EQ(std::string(devMode.dmDeviceName), c.printer);
  EXPECT_EQ(devMode.dmCopies, c.copies);
  EXPECT_EQ(devMode.dmCollate, c.collateOffered ? DMCOLLATE_TRUE : DMCOLLATE_FALSE);
  EXPECT_EQ(dialog_->Copies(), c.copies);
  EXPECT_EQ(dialog_->Collate(), c.collateOffered);
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrintDialogCopies,
    testing::Values(CopiesCase{"OtherPrinter", "PDF Writer", 3, true},
                    CopiesCase{"CurrentWithoutCollate", "Canon MF4570dn", 2, false}),
    [](const testing::TestParamInfo<CopiesCase>& info) { return std::string(info.param.name); });

TEST_F(PrintDialogTest, ProposesTheDeviceModesCopiesUntilCopiesIsSet) {
  // The device mode asks for 4 copies while the dialog's own count is still unset, so 4 is
  // proposed; once SetCopies(2) is called, 2 wins although the device mode still says 4.
  EditPrinterDeviceMode(Printer()->PrinterIndex(), [](DEVMODEA& devMode) { devMode.dmCopies = 4; });
  int proposed = 0;
  WhenDialogShows([&proposed](QDialog& dialog) {
    proposed = DialogChild<QSpinBox>(dialog, "CopiesSpin").value();
  });
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(proposed, 4);
  dialog_->SetCopies(2);
  WhenDialogShows([&proposed](QDialog& dialog) {
    proposed = DialogChild<QSpinBox>(dialog, "CopiesSpin").value();
  });
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(proposed, 2);
}

TEST_F(PrintDialogTest, CancelChangesNothing) {
  ProposePages(2, 4);
  // The printer and its device mode are kept from before the dialog, as choosing another printer
  // in it is just what could alter them.
  const int printerBefore = Printer()->PrinterIndex();
  const DevModeBytes modeBefore = ReadCurrentPrinterSettings().deviceMode;
  // Records sender and event together, so the comparison at the end checks the order, the number
  // of calls and that the dialog itself is the sender.
  std::vector<std::pair<TObject*, std::string>> events;
  dialog_->OnShow =
      TNotifyEvent(nullptr, [&](TObject* sender) { events.emplace_back(sender, "Show"); });
  dialog_->OnClose =
      TNotifyEvent(nullptr, [&](TObject* sender) { events.emplace_back(sender, "Close"); });
  WhenDialogShows([](QDialog& dialog) {
    // Printer, range, last page and copies are each changed, so that cancelling has something to
    // discard in every value checked below.
    ChoosePrinter(dialog, "PDF Writer");
    ClickDialogButton(dialog, "PageNumsRadio");
    SetSpin(dialog, "ToPageSpin", 4);
    SetSpin(dialog, "CopiesSpin", 5);
    ClickDialogButton(dialog, "CancelButton");
  });
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(Printer()->PrinterIndex(), printerBefore);
  EXPECT_EQ(ReadCurrentPrinterSettings().deviceMode, modeBefore);
  EXPECT_EQ(dialog_->PrintRange(), prAllPages);
  EXPECT_EQ(dialog_->FromPage(), 2);
  EXPECT_EQ(dialog_->ToPage(), 2);
  // Still 0, the unset count, and not the 5 entered: a later run would again propose the device
  // mode's copies.
  EXPECT_EQ(dialog_->Copies(), 0);
  const std::vector<std::pair<TObject*, std::string>> expected{{dialog_, "Show"},
                                                               {dialog_, "Close"}};
  EXPECT_EQ(events, expected);
}

// The limits end up as 2 to 0. No act is arranged, so the exception has to come before the dialog
// waits for a user; otherwise nothing would close it.
TEST_F(PrintDialogTest, RefusesAnInvertedPageLimit) {
  ProposePages(1, 0);
  dialog_->SetMinPage(2);
  EXPECT_THROW(dialog_->Execute(), EInvalidOperation);
}

// For the built-in PDF printer the dialog shows the file the job becomes,
// lets the user choose another and says that a PDF holds one copy.
class PrintDialogToFile : public PrintDialogTest {
 protected:
  PrintDialogToFile() : PrintDialogTest(ScopedPrinters::kBuiltinOnly) {
    // Runs after the base constructor has set up the printers. The directory and the title
    // together make the default file name checked in the test.
    setenv("ZELKOVA_PDF_DIR", "/srv/pdf", 1);
    Printer()->SetTitle("Report");
  }
  // The environment and the printer object outlive the fixture, so the directory and the chosen
  // file are cleared here to keep them out of later tests.
  ~PrintDialogToFile() override {
    unsetenv("ZELKOVA_PDF_DIR");
    Printer()->SetOutputFile("");
  }
};

TEST_F(PrintDialogToFile, ShowsTheFileAndTakesTheChosenOne) {
  // Values are copied out while the dialog shows and checked after it has closed. The copies
  // fields and the note start at values the checks reject, so an act that never ran cannot pass.
  struct Seen {
    std::string text, placeholder;
    bool copiesEnabled = true;
    int copies = 0;
    bool note = false;
  } seen;
  WhenDialogShows([&seen](QDialog& dialog) {
    auto& edit = DialogChild<QLineEdit>(dialog, "OutputFileEdit");
    seen = {edit.text().toStdString(), edit.placeholderText().toStdString(),
            DialogChild<QSpinBox>(dialog, "CopiesSpin").isEnabled(),
            DialogChild<QSpinBox>(dialog, "CopiesSpin").value(),
            DialogChild<QLabel>(dialog, "CopiesNote").isVisible()};
    edit.setText("/srv/pdf/chosen.pdf");
    ClickDialogButton(dialog, "OkButton");
  });
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(seen.text, "");
  // The default path appears only as a placeholder: directory /srv/pdf and title Report give
  // /srv/pdf/Report.pdf.
  EXPECT_EQ(seen.placeholder, "/srv/pdf/Report.pdf");
  EXPECT_FALSE(seen.copiesEnabled);
  EXPECT_EQ(seen.copies, 1);
  EXPECT_TRUE(seen.note);
  // OK stores the file on the shared printer object, which is where the next dialog finds it.
  EXPECT_EQ(Printer()->OutputFile(), "/srv/pdf/chosen.pdf");

  // The next dialog proposes the file chosen; cancelling keeps it.
  WhenDialogShows([&seen](QDialog& dialog) {
    seen.text = DialogChild<QLineEdit>(dialog, "OutputFileEdit").text().toStdString();
    ClickDialogButton(dialog, "CancelButton");
  });
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(seen.text, "/srv/pdf/chosen.pdf");
  EXPECT_EQ(Printer()->OutputFile(), "/srv/pdf/chosen.pdf");
}

TEST_F(PrintDialogTest, APrinterThatPrintsHasNoOutputFile) {
  // Both start true, so the checks pass only if the act ran and found neither widget.
  bool hasFile = true, hasNote = true;
  WhenDialogShows([&](QDialog& dialog) {
    // Searches with findChild, which gives null for a missing widget; DialogChild yields a
    // reference and so cannot report absence.
    hasFile = dialog.findChild<QLineEdit*>("OutputFileEdit") != nullptr;
    hasNote = dialog.findChild<QLabel*>("CopiesNote") != nullptr;
    ClickDialogButton(dialog, "OkButton");
  });
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_FALSE(hasFile);
  EXPECT_FALSE(hasNote);
}

// Uses no fixture, since PrintDialogTest would set up two printers. The printer list is declared
// first and so outlasts the dialog; with no act arranged, Execute must throw instead of waiting.
TEST(PrintDialogWithoutPrinters, RaisesAPrinterError) {
  ScopedPrinters none("none.json");
  TOwned<TPrintDialog> dialog(new TPrintDialog(nullptr));
  EXPECT_THROW(dialog->Execute(), EPrinter);
}

}  // namespace
