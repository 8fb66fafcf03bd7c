// With no printer installed every operation is inert.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

class NoPrinter : public SetPrinterTest {
 protected:
  // The list is installed before the test body creates a component, whose constructor counts the
  // printers. The base TearDown then skips its lock check, as an empty list has no current printer
  // to ask for a block.
  void SetUp() override { UsePrinters("printers/none.json"); }
};

TEST_F(NoPrinter, EveryOperationIsInert) {
  InspectableSetPrinter* component = NewComponent();
  int changes = 0;
  component->OnPrinterChange = TNotifyEvent(nullptr, [&](TObject*) { ++changes; });
  EXPECT_EQ(component->CountPrinters(), 0);
  EXPECT_EQ(component->FPrinterCount, 0);

  // With nothing to match and no default to fall back on, the name is dropped rather than stored.
  component->SetPrinterName("Canon MF4570dn");
  EXPECT_EQ(component->FPrinterName, "");
  EXPECT_EQ(component->PrinterName(), "");
  EXPECT_EQ(component->FindPrinterIndex("Canon MF4570dn"), -1);
  EXPECT_EQ(component->FindPrinterName("Canon MF4570dn"), "");
  EXPECT_TRUE(component->RestoreDevMode());
  component->SelectPrinter();
  component->ApplySettings();
  component->CaptureDevMode();
  component->UpdateFromPrinter();
  component->LockDevMode();
  component->SetOrientation(1);
  component->Loaded();
  EXPECT_EQ(component->GetPaperSize(), 0);
  EXPECT_FALSE(component->IsLandscape());
  EXPECT_EQ(component->GetDefaultSource(), 0);
  EXPECT_EQ(component->GetPaperName(), "");
  EXPECT_EQ(component->GetBinName(), "");
  // Kinds 1 to 10 are the ones that carry a metric when a printer is present; 0 and 11 lie just
  // outside that range.
  for (uint32_t kind = 0; kind <= 11; ++kind) EXPECT_EQ(component->GetDeviceValue(kind), 0);
  EXPECT_FALSE(component->FDevData);
  EXPECT_EQ(changes, 0);
}

TEST_F(NoPrinter, SetupDialogIsNotShown) {
  InspectableSetPrinter* component = NewComponent();
  bool shown = false;
  component->OnSetupDialogShow = TNotifyEvent(nullptr, [&](TObject*) { shown = true; });
  // Should a dialog appear after all, close it so that the test ends.
  QObject guard;
  // A zero-delay timer fires once an event loop runs, which here would be the dialog's own. If
  // none opens, guard dies with the test and takes the pending call with it.
  QTimer::singleShot(0, &guard, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  EXPECT_FALSE(component->ExecuteSetupDialog());
  EXPECT_FALSE(shown);
}

}  // namespace
