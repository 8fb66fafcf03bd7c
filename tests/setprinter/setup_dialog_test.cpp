// The printer-setup dialog, driven while it is modal.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "platform/forms/printer_setup_dialog.h"
#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

class SetupDialog : public SetPrinterTest {
 protected:
  void SetUp() override { UsePrinters("printers/two-printers.json"); }

  // Runs act on the dialog once it shows; act ends by clicking OK or Cancel.
  void WhenDialogShows(std::function<void(QDialog&)> act) {
    ::WhenDialogShows(&timers_, "PrinterSetupDialog", std::move(act));
  }

  // ASSERT_TRUE needs a function that returns void. On failure it leaves only Choose; the calling
  // lambda goes on and still reaches its closing click.
  static void Choose(QDialog& dialog, const char* combo, const QString& text) {
    ASSERT_TRUE(ChooseInDialog(dialog, combo, text)) << text.toStdString();
  }

 private:
  // Lives as long as the fixture, and so outlasts the modal call during which act runs.
  QObject timers_;
};

TEST_F(SetupDialog, ShowsTheComponentsSettingsAndCancelKeepsThem) {
  InspectableSetPrinter* component = NewSelectedComponent();
  component->SetOrientation(1);
  // Kept to show after the cancel that the stored copy was not captured anew at another size.
  const int storedSize = component->FDevDataSize;
  // The print dialog left the printer object on the other printer.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));

  std::vector<std::pair<TObject*, std::string>> senders;
  // The class name is copied while the event runs. Afterwards the sender is compared only as a
  // pointer, since the dialog may be gone by then.
  auto record = [&](TObject* sender) { senders.emplace_back(sender, sender->ClassName()); };
  component->OnSetupDialogShow = TNotifyEvent(nullptr, record);
  component->OnSetupDialogClose = TNotifyEvent(nullptr, record);
  // Has to be arranged before ExecuteSetupDialog, which does not return until the dialog is
  // closed. The lambda runs inside that call.
  WhenDialogShows([](QDialog& dialog) {
    // The dialog opens on the component's printer, although the printer object was just moved to
    // "PDF Writer".
    EXPECT_EQ(DialogChild<QComboBox>(dialog, "PrinterCombo").currentText(), "Canon MF4570dn");
    EXPECT_EQ(DialogChild<QComboBox>(dialog, "PaperCombo").currentText(), "A4");
    EXPECT_EQ(DialogChild<QComboBox>(dialog, "SourceCombo").currentText(),
              QString::fromUtf8("自動"));
    EXPECT_TRUE(DialogChild<QRadioButton>(dialog, "LandscapeRadio").isChecked());
    // Paper and orientation are changed first, so that Cancel has something to discard.
    Choose(dialog, "PaperCombo", "A3");
    ClickDialogButton(dialog, "PortraitRadio");
    ClickDialogButton(dialog, "CancelButton");
  });

  EXPECT_FALSE(component->ExecuteSetupDialog());
  EXPECT_EQ(component->FPrinterName, "Canon MF4570dn");
  EXPECT_EQ(component->FDevDataSize, storedSize);
  EXPECT_EQ(component->FLandscape, 1);
  // Cancelling does not bring back the printer that was current before the call: the printer
  // object stays on the component's.
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);

  // One event for showing and one for closing, both sent by the dialog and not by the component.
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0].first, senders[1].first);
  EXPECT_EQ(senders[0].second, "TPrinterSetupDialog");
}

TEST_F(SetupDialog, AcceptedChoiceOfAnotherPrinterBecomesTheComponents) {
  InspectableSetPrinter* component = NewSelectedComponent();
  int changes = 0;
  component->OnPrinterChange = TNotifyEvent(nullptr, [&](TObject*) { ++changes; });
  WhenDialogShows([](QDialog& dialog) {
    // The printer is chosen first, because the other boxes then offer that printer's entries: the
    // bin now reads "Automatic" where the Canon has "自動".
    Choose(dialog, "PrinterCombo", "PDF Writer");
    EXPECT_EQ(DialogChild<QComboBox>(dialog, "SourceCombo").currentText(), "Automatic");
    Choose(dialog, "PaperCombo", "A5");
    ClickDialogButton(dialog, "LandscapeRadio");
    ClickDialogButton(dialog, "OkButton");
  });

  EXPECT_TRUE(component->ExecuteSetupDialog());
  EXPECT_EQ(component->FPrinterName, "PDF Writer");
  EXPECT_EQ(component->FAppliedPrinterName, "PDF Writer");
  EXPECT_EQ(component->FPrinterIndex, 1);
  EXPECT_EQ(CurrentPrinter(), "PDF Writer");
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);
  // The choice has to reach the component's own fields and its stored copy as well as the printer
  // object's block, or a later restore would undo it.
  EXPECT_EQ(component->FPaperSize, DMPAPER_A5);
  EXPECT_EQ(component->FLandscape, 1);
  EXPECT_EQ(component->StoredDevMode().dmPaperSize, DMPAPER_A5);
  // A printer chosen in the dialog becomes the component's without OnPrinterChange, unlike one
  // written to PrinterName.
  EXPECT_EQ(changes, 0);
  // The accepted settings are the component's own from now on.
  EXPECT_TRUE(component->RestoreDevMode());
  // RestoreDevMode puts the stored copy back into the printer object. Still reading A5 shows that
  // the copy was taken after the dialog, not before it.
  EXPECT_EQ(PrinterDevMode().dmPaperSize, DMPAPER_A5);
}

TEST_F(SetupDialog, AcceptedSourceOnTheSamePrinter) {
  InspectableSetPrinter* component = NewSelectedComponent();
  WhenDialogShows([](QDialog& dialog) {
    Choose(dialog, "SourceCombo", QString::fromUtf8("手差し"));
    ClickDialogButton(dialog, "OkButton");
  });
  EXPECT_TRUE(component->ExecuteSetupDialog());
  // The dialog works with the driver's bin name, the block with its code. Choosing "手差し" has to
  // arrive as DMBIN_MANUAL and be translated back to the same name.
  EXPECT_EQ(PrinterDevMode().dmDefaultSource, DMBIN_MANUAL);
  EXPECT_EQ(component->GetBinName(), "手差し");
  EXPECT_EQ(component->FDefaultSource, DMBIN_MANUAL);
}

TEST_F(SetupDialog, OrientationIsOfferedOnlyWhenTheDriverHonoursIt) {
  // Replaces the list from SetUp before the component is created.
  UsePrinters("printers/no-orientation.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  WhenDialogShows([](QDialog& dialog) {
    // Only the orientation is locked; the paper can still be chosen, so the dialog as a whole
    // remains usable.
    EXPECT_FALSE(DialogChild<QRadioButton>(dialog, "LandscapeRadio").isEnabled());
    EXPECT_TRUE(DialogChild<QComboBox>(dialog, "PaperCombo").isEnabled());
    ClickDialogButton(dialog, "OkButton");
  });
  EXPECT_TRUE(component->ExecuteSetupDialog());
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_PORTRAIT);
}

}  // namespace
