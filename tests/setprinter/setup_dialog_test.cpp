// The printer-setup dialog, driven while it is modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/forms/printer_setup_dialog.h"
#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

class SetupDialog : public SetPrinterTest {
 protected:
  void SetUp() override { UsePrinters("printers/two-printers.json"); }

  // Runs act on the dialog once it shows; act ends by clicking OK or Cancel.
  // Whatever act leaves open is cancelled, so a failing test does not hang.
  void WhenDialogShows(std::function<void(QDialog&)> act, int spins = 100) {
    // The timers die with the test, so none reaches a dialog of another one.
    QTimer::singleShot(0, &timers_, [this, act, spins] {
      QDialog* dialog = nullptr;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "PrinterSetupDialog" && widget->isVisible())
          dialog = qobject_cast<QDialog*>(widget);
      if (!dialog) {
        // Not shown yet: look again once the events queued before it ran.
        if (spins > 0) WhenDialogShows(act, spins - 1);
        return;
      }
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
  }

  template <class Widget>
  static Widget& Child(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
  }

  static void Choose(QDialog& dialog, const char* combo, const QString& text) {
    QComboBox& box = Child<QComboBox>(dialog, combo);
    const int index = box.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box.setCurrentIndex(index);
  }

  static void Click(QDialog& dialog, const char* button) {
    QTest::mouseClick(&Child<QAbstractButton>(dialog, button), Qt::LeftButton);
  }

 private:
  QObject timers_;
};

TEST_F(SetupDialog, ShowsTheComponentsSettingsAndCancelKeepsThem) {
  InspectableSetPrinter* component = NewSelectedComponent();
  component->SetOrientation(1);
  const int storedSize = component->FDevDataSize;
  // The print dialog left the printer object on the other printer.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));

  std::vector<std::pair<TObject*, std::string>> senders;
  auto record = [&](TObject* sender) { senders.emplace_back(sender, sender->ClassName()); };
  component->OnSetupDialogShow = TNotifyEvent(nullptr, record);
  component->OnSetupDialogClose = TNotifyEvent(nullptr, record);
  WhenDialogShows([](QDialog& dialog) {
    EXPECT_EQ(Child<QComboBox>(dialog, "PrinterCombo").currentText(), "Canon MF4570dn");
    EXPECT_EQ(Child<QComboBox>(dialog, "PaperCombo").currentText(), "A4");
    EXPECT_EQ(Child<QComboBox>(dialog, "SourceCombo").currentText(), QString::fromUtf8("自動"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "LandscapeRadio").isChecked());
    Choose(dialog, "PaperCombo", "A3");
    Click(dialog, "PortraitRadio");
    Click(dialog, "CancelButton");
  });

  EXPECT_FALSE(component->ExecuteSetupDialog());
  EXPECT_EQ(component->FPrinterName, "Canon MF4570dn");
  EXPECT_EQ(component->FDevDataSize, storedSize);
  EXPECT_EQ(component->FLandscape, 1);
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);

  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0].first, senders[1].first);
  EXPECT_EQ(senders[0].second, "TPrinterSetupDialog");
}

TEST_F(SetupDialog, AcceptedChoiceOfAnotherPrinterBecomesTheComponents) {
  InspectableSetPrinter* component = NewSelectedComponent();
  int changes = 0;
  component->OnPrinterChange = TNotifyEvent(nullptr, [&](TObject*) { ++changes; });
  WhenDialogShows([](QDialog& dialog) {
    Choose(dialog, "PrinterCombo", "PDF Writer");
    EXPECT_EQ(Child<QComboBox>(dialog, "SourceCombo").currentText(), "Automatic");
    Choose(dialog, "PaperCombo", "A5");
    Click(dialog, "LandscapeRadio");
    Click(dialog, "OkButton");
  });

  EXPECT_TRUE(component->ExecuteSetupDialog());
  EXPECT_EQ(component->FPrinterName, "PDF Writer");
  EXPECT_EQ(component->FAppliedPrinterName, "PDF Writer");
  EXPECT_EQ(component->FPrinterIndex, 1);
  EXPECT_EQ(CurrentPrinter(), "PDF Writer");
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(component->FPaperSize, DMPAPER_A5);
  EXPECT_EQ(component->FLandscape, 1);
  EXPECT_EQ(component->StoredDevMode().dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(changes, 0);
  // The accepted settings are the component's own from now on.
  EXPECT_TRUE(component->RestoreDevMode());
  EXPECT_EQ(PrinterDevMode().dmPaperSize, DMPAPER_A5);
}

TEST_F(SetupDialog, AcceptedSourceOnTheSamePrinter) {
  InspectableSetPrinter* component = NewSelectedComponent();
  WhenDialogShows([](QDialog& dialog) {
    Choose(dialog, "SourceCombo", QString::fromUtf8("手差し"));
    Click(dialog, "OkButton");
  });
  EXPECT_TRUE(component->ExecuteSetupDialog());
  EXPECT_EQ(PrinterDevMode().dmDefaultSource, DMBIN_MANUAL);
  EXPECT_EQ(component->GetBinName(), "手差し");
  EXPECT_EQ(component->FDefaultSource, DMBIN_MANUAL);
}

TEST_F(SetupDialog, OrientationIsOfferedOnlyWhenTheDriverHonoursIt) {
  UsePrinters("printers/no-orientation.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  WhenDialogShows([](QDialog& dialog) {
    EXPECT_FALSE(Child<QRadioButton>(dialog, "LandscapeRadio").isEnabled());
    EXPECT_TRUE(Child<QComboBox>(dialog, "PaperCombo").isEnabled());
    Click(dialog, "OkButton");
  });
  EXPECT_TRUE(component->ExecuteSetupDialog());
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_PORTRAIT);
}

}  // namespace
