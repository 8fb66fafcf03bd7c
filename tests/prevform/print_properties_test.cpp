// The print dialog's Properties button: paper and orientation chosen in the
// printer-setup dialog it opens serve that one job, for the printer chosen
// in the print dialog.
#include <gtest/gtest.h>

#include "platform/forms/speed_button.h"
#include "platform/printing/devmode.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/printing/pdf_pages.h"
#include "tests/support/modal_dialog.h"

namespace {

// The fields paper and orientation are what the job's sidecar must record, which is the setup
// dialog's choice only where that choice survives to the print.
struct PropertiesCase {
  const char* name;
  // Printer chosen before and after Properties (nullptr: unchanged).
  const char* before;
  const char* after;
  bool acceptSetup;
  int paper, orientation;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PropertiesCase; parameters are then printed by name instead of as raw bytes.
void PrintTo(const PropertiesCase& c, std::ostream* os) { *os << c.name; }

class PrintProperties : public WindowCommandTest,
                        public testing::WithParamInterface<PropertiesCase> {};

TEST_P(PrintProperties, TheChoiceServesTheJobOnItsPrinter) {
  const PropertiesCase& c = GetParam();
  ShowDocument(1);
  const std::string standing = EnginePrinter();
  WhenPrintDialogShows([this, &c](QDialog& dialog) {
    if (c.before) {
      EXPECT_TRUE(ChooseInDialog(dialog, "PrinterCombo", QString::fromUtf8(c.before)));
    }
    // Registered from inside the print dialog's handler and before the Properties click, since
    // that click opens the setup dialog on top of the print dialog.
    WhenSetupDialogShows([&c](QDialog& setup) {
      // The setup dialog is tied to the printer picked in the print dialog, so its own printer
      // list must be locked.
      EXPECT_FALSE(DialogChild<QComboBox>(setup, "PrinterCombo").isEnabled());
      EXPECT_TRUE(ChooseInDialog(setup, "PaperCombo", "A3"));
      ClickDialogButton(setup, "LandscapeRadio");
      ClickDialogButton(setup, c.acceptSetup ? "OkButton" : "CancelButton");
    });
    ClickDialogButton(dialog, "PropertiesButton");
    // Switching printers after Properties discards what was set there: A3 landscape was accepted,
    // but the job goes to "PDF Writer" as A4 portrait.
    if (c.after) {
      EXPECT_TRUE(ChooseInDialog(dialog, "PrinterCombo", QString::fromUtf8(c.after)));
    }
    ClickDialogButton(dialog, "OkButton");
  });
  window_->PrintBtnClick(window_->PrintBtn);

  const QJsonObject job = jobs_.OnlySidecar();
  EXPECT_EQ(job["paper"].toInt(), c.paper);
  EXPECT_EQ(job["orientation"].toInt(), c.orientation);
  // The sidecar only tells what was asked for; where the tools exist, the PDF itself is measured,
  // and a landscape page must be wider than it is high.
  if (PdfToolsInstalled()) {
    const std::vector<QSizeF> pages = PdfPageSizes(jobs_.OnlyPdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width() > pages[0].height(), c.orientation == DMORIENT_LANDSCAPE);
  }
  // The standing settings are back for the next job.
  EXPECT_EQ(EnginePrinter(), standing);
}

// Each case picks A3 landscape in the setup dialog. The choice reaches the job in the first two;
// cancelling the setup or changing the printer afterwards leaves A4 portrait.
INSTANTIATE_TEST_SUITE_P(Cases, PrintProperties,
                         testing::Values(PropertiesCase{"OnTheStandingPrinter", nullptr, nullptr,
                                                        true, DMPAPER_A3, DMORIENT_LANDSCAPE},
                                         PropertiesCase{"OnAnotherPrinter", "PDF Writer", nullptr,
                                                        true, DMPAPER_A3, DMORIENT_LANDSCAPE},
                                         PropertiesCase{"Cancelled", nullptr, nullptr, false,
                                                        DMPAPER_A4, DMORIENT_PORTRAIT},
                                         PropertiesCase{"DroppedWithAnotherPrinter", nullptr,
                                                        "PDF Writer", true, DMPAPER_A4,
                                                        DMORIENT_PORTRAIT}),
                         [](const testing::TestParamInfo<PropertiesCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
