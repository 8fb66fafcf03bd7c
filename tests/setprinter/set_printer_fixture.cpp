/*
 * Puts virtual printers in place of the system's and opens the printer object's device-mode block
 * to the tests. A component counts the printers when it is created, so UsePrinters normally runs
 * before NewComponent. PrinterDevMode copies the block through EditPrinterDevMode, whose paired
 * lock and unlock leave the count at the zero that TearDown expects.
 */
#include "tests/setprinter/set_printer_fixture.h"

#include <cstdlib>
#include <cstring>

#include "platform/printing/printer.h"
#include "tests/support/test_paths.h"

DEVMODEA InspectableSetPrinter::StoredDevMode() const {
  DEVMODEA devMode{};
  // A missing or too short copy gives an all-zero structure. Private driver bytes behind the
  // public part are left out.
  if (FDevData && size_t(FDevDataSize) >= sizeof devMode)
    std::memcpy(&devMode, FDevData.get(), sizeof devMode);
  return devMode;
}

void SetPrinterTest::TearDown() {
  if (!Printer()->Printers().empty()) {
    EXPECT_EQ(GlobalLockCount(PrinterDevModeHandle()), 0);
  }
}

void SetPrinterTest::UsePrinters(const std::string& file) {
  setenv("ZELKOVA_PRINTERS", SourcePath(file).c_str(), 1);
  ReloadSpooler();
}

InspectableSetPrinter* SetPrinterTest::NewComponent() {
  return new InspectableSetPrinter(root_.get());
}

InspectableSetPrinter* SetPrinterTest::NewSelectedComponent() {
  InspectableSetPrinter* component = NewComponent();
  component->SetPrinterName(CurrentPrinter());
  return component;
}

std::string SetPrinterTest::CurrentPrinter() {
  return Printer()->Printers().at(size_t(Printer()->PrinterIndex()));
}

HGLOBAL SetPrinterTest::PrinterDevModeHandle() {
  char device[512], driver[512], port[512];
  HGLOBAL handle = nullptr;
  Printer()->GetPrinter(device, driver, port, handle);
  return handle;
}

DEVMODEA SetPrinterTest::PrinterDevMode() {
  DEVMODEA devMode{};
  EditPrinterDevMode([&](DEVMODEA& current) { devMode = current; });
  return devMode;
}
