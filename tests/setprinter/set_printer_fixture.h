// Fixture of the printer-settings tests: chooses the virtual printers a test
// runs with, creates components with their fields open to inspection, reads
// the printer object's device mode, and checks after every test that no lock
// of a device-mode block was left behind.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "components/qvSetPrinter.h"
#include "platform/printing/devmode.h"
#include "platform/printing/global_memory.h"

class InspectableSetPrinter : public TqvSetPrinter {
 public:
  using TqvSetPrinter::FAppliedPrinterName;
  using TqvSetPrinter::FDefaultSource;
  using TqvSetPrinter::FDevData;
  using TqvSetPrinter::FDevDataSize;
  using TqvSetPrinter::FDevModeHandle;
  using TqvSetPrinter::FLandscape;
  using TqvSetPrinter::FPaperSize;
  using TqvSetPrinter::FPrinterCount;
  using TqvSetPrinter::FPrinterIndex;
  using TqvSetPrinter::FPrinterName;
  using TqvSetPrinter::FReservedText;
  using TqvSetPrinter::FReservedValue;
  using TqvSetPrinter::TqvSetPrinter;

  // The public part of the stored copy FDevData.
  DEVMODEA StoredDevMode() const;
};

class SetPrinterTest : public testing::Test {
 protected:
  void TearDown() override;

  // Makes the spooler list the virtual printers of a file, given relative to
  // the repository root.
  static void UsePrinters(const std::string& file);
  // A component owned by the fixture.
  InspectableSetPrinter* NewComponent();
  // A component named like the printer object's current printer, as the
  // preview component sets up its own.
  InspectableSetPrinter* NewSelectedComponent();

  // The printer object's current printer and device mode.
  static std::string CurrentPrinter();
  static HGLOBAL PrinterDevModeHandle();
  static DEVMODEA PrinterDevMode();
  // Edits the printer object's block in place.
  template <class Edit>
  static void EditPrinterDevMode(Edit edit) {
    HGLOBAL handle = PrinterDevModeHandle();
    edit(*static_cast<DEVMODEA*>(GlobalLock(handle)));
    GlobalUnlock(handle);
  }

 private:
  TOwned<TComponent> root_{new TComponent(nullptr)};
};
