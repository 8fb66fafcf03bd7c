// Restoring, capturing and adopting device modes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"
#include "tests/support/job_folder.h"

namespace {

class DeviceMode : public SetPrinterTest {
 protected:
  // The default here is "Canon MF4570dn"; "PDF Writer" serves as the other printer. Tests that
  // need different drivers call UsePrinters again.
  void SetUp() override { UsePrinters("printers/two-printers.json"); }

  // The stored copy equals the printer object's block, byte for byte.
  static void ExpectCopyOfPrinterBlock(const InspectableSetPrinter& component) {
    HGLOBAL handle = PrinterDevModeHandle();
    // The sizes are compared first, so that memcmp never reads past the end of the shorter block.
    ASSERT_EQ(size_t(component.FDevDataSize), GlobalSize(handle));
    ASSERT_TRUE(component.FDevData);
    const void* block = GlobalLock(handle);
    EXPECT_EQ(std::memcmp(block, component.FDevData.get(), GlobalSize(handle)), 0);
    GlobalUnlock(handle);
  }

  // Gives direct access to the stored bytes, past the component's setters, so an edit stays in the
  // copy until RestoreDevMode writes it to the printer object. FDevData must not be empty.
  static DEVMODEA& StoredFields(InspectableSetPrinter& component) {
    return *reinterpret_cast<DEVMODEA*>(component.FDevData.get());
  }
};

TEST_F(DeviceMode, SelectingCapturesTheMergedDefault) {
  InspectableSetPrinter* component = NewSelectedComponent();
  EXPECT_EQ(component->FPrinterName, "Canon MF4570dn");
  // FAppliedPrinterName tells which printer the stored copy belongs to; RestoreDevMode relies on
  // it to decide whether the copy may be written back.
  EXPECT_EQ(component->FAppliedPrinterName, "Canon MF4570dn");
  EXPECT_EQ(component->FDevDataSize, 3276);
  ExpectCopyOfPrinterBlock(*component);
  EXPECT_EQ(PrinterDevMode().dmPaperSize, DMPAPER_A4);
}

TEST_F(DeviceMode, StoredCopyOfTheSamePrinterIsWrittenBack) {
  InspectableSetPrinter* component = NewSelectedComponent();
  // Only the copy changes here; the printer object's block still has A4 and portrait, so the later
  // values can come only from the copy.
  StoredFields(*component).dmPaperSize = DMPAPER_A5;
  StoredFields(*component).dmOrientation = DMORIENT_LANDSCAPE;
  const uint8_t privateByte = 0x5A;
  // This byte, at offset 156 + 10 = 166, lies in the driver's private data. Its survival shows
  // that the whole block is restored, not just the public fields.
  component->FDevData[sizeof(DEVMODEA) + 10] = privateByte;
  component->FPaperSize = DMPAPER_A3;  // remembered values are not used on this path

  EXPECT_TRUE(component->RestoreDevMode());
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);
  ExpectCopyOfPrinterBlock(*component);
  EXPECT_EQ(component->FDevData[sizeof(DEVMODEA) + 10], privateByte);
  // Restoring also refreshes the remembered values from the block: the A3 set above becomes A5,
  // and landscape becomes 1.
  EXPECT_EQ(component->FPaperSize, DMPAPER_A5);
  EXPECT_EQ(component->FLandscape, 1);
}

// A stored copy whose dmSize lies is refused by the driver's merge, whose
// result is not looked at, so the copy becomes the printer object's block;
// the job still prints with the driver's defaults, not with the copy's
// values.
TEST_F(DeviceMode, StoredCopyTheDriverRefusesPrintsWithTheDriversDefaults) {
  InspectableSetPrinter* component = NewSelectedComponent();
  DEVMODEA& stored = StoredFields(*component);
  // 100 is less than the 156 bytes of DEVMODEA, so the size the structure states contradicts its
  // real one.
  stored.dmSize = 100;
  stored.dmOrientation = DMORIENT_LANDSCAPE;
  stored.dmCopies = 32767;
  stored.dmDuplex = -3;
  stored.dmColor = 9;
  component->RestoreDevMode();
  // The copy did reach the printer object's block, so the defaults seen in the job below are not
  // due to a copy that never arrived.
  ASSERT_EQ(PrinterDevMode().dmCopies, 32767);

  JobFolder jobs;
  Printer()->SetTitle("Refused");
  Printer()->BeginDoc();
  Printer()->EndDoc();
  const QJsonObject sidecar = jobs.OnlySidecar();
  // The sidecar records the settings the job was printed with: portrait and one copy, although the
  // block says landscape and 32767.
  EXPECT_EQ(sidecar["orientation"].toInt(), DMORIENT_PORTRAIT);
  EXPECT_EQ(sidecar["copies"].toInt(), 1);
  EXPECT_EQ(sidecar["duplex"].toInt(), DMDUP_SIMPLEX);
  EXPECT_EQ(sidecar["color"].toInt(), DMCOLOR_MONOCHROME);
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
}

TEST_F(DeviceMode, StoredCopyWithoutBytesCommitsTheDefault) {
  InspectableSetPrinter* component = NewSelectedComponent();
  component->SetOrientation(1);
  // Only the bytes go; FDevDataSize and the printer name still match, so RestoreDevMode takes the
  // path for the same printer with nothing to copy.
  component->FDevData.reset();
  component->FPaperSize = DMPAPER_A3;
  // The printer object goes back to the printer's default device mode.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));
  // Switching away and back drops the landscape set above, which leaves the default block for
  // RestoreDevMode to commit. The remembered A3 must not show up in it.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("Canon MF4570dn"));

  EXPECT_TRUE(component->RestoreDevMode());
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_PORTRAIT);
  ExpectCopyOfPrinterBlock(*component);
}

TEST_F(DeviceMode, StoredCopyOfAnotherSizeFallsBackToRememberedValues) {
  InspectableSetPrinter* component = NewSelectedComponent();
  // These values are set in the fields alone, so the printer object can get them only through the
  // fallback.
  component->FLandscape = 1;
  component->FPaperSize = DMPAPER_A5;
  component->FDefaultSource = DMBIN_MANUAL;
  // The same printer, now with a driver whose device mode is larger.
  UsePrinters("tests/setprinter/data/canon-other-driver.json");

  // The name still matches, but the stored 3276 bytes do not fit the new driver's 1156. False
  // reports that the copy was not written back.
  EXPECT_FALSE(component->RestoreDevMode());
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmDefaultSource, DMBIN_MANUAL);
  // The fallback ends with a new capture in the new driver's size: 156 public bytes and 1000
  // private ones.
  EXPECT_EQ(component->FDevDataSize, 156 + 1000);
  ExpectCopyOfPrinterBlock(*component);
  EXPECT_EQ(component->FAppliedPrinterName, "Canon MF4570dn");
  // The fresh copy is written back unchanged the next time.
  EXPECT_TRUE(component->RestoreDevMode());
}

// A stored copy that belongs to another printer: only the remembered
// orientation, paper and source are applied, as far as the driver declares
// the fields.
struct RememberedCase {
  // Used as the last part of the test's name, so it must be unique and consist of letters, digits
  // or underscores.
  const char* title;
  const char* file;
  const char* printer;
  // 1 asks for landscape and 0 for portrait; another value leaves the driver's orientation alone.
  uint8_t landscape;
  int16_t paper;
  int16_t source;
  // The expected values are what the printer object's block holds after the restore, which differs
  // from the request where the driver does not allow it.
  int16_t expectedOrientation;
  int16_t expectedPaper;
  int16_t expectedSource;
};

class RememberedValues : public DeviceMode, public testing::WithParamInterface<RememberedCase> {};

TEST_P(RememberedValues, ApplyAsTheDriverAllows) {
  const RememberedCase& c = GetParam();
  UsePrinters(c.file);
  InspectableSetPrinter* component = NewComponent();
  component->SetPrinterName(c.printer);
  StoredFields(*component).dmPaperSize = DMPAPER_B5;  // must not travel
  // The copy was just captured from this very printer and has the right size; only the changed
  // name makes it count as foreign and forces the remembered values.
  component->FAppliedPrinterName = "Another Printer";
  component->FLandscape = c.landscape;
  component->FPaperSize = c.paper;
  component->FDefaultSource = c.source;
  component->SelectPrinter();  // the printer object takes the driver's defaults

  EXPECT_FALSE(component->RestoreDevMode());
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmOrientation, c.expectedOrientation);
  EXPECT_EQ(devMode.dmPaperSize, c.expectedPaper);
  EXPECT_EQ(devMode.dmDefaultSource, c.expectedSource);
  EXPECT_EQ(component->FAppliedPrinterName, c.printer);
  ExpectCopyOfPrinterBlock(*component);
}

// "Wide Plotter" starts in landscape: 0 turns it to portrait, while 2 leaves it. Without an
// orientation field the request for landscape is dropped, but A5 and the upper bin still apply.
// Without a paper size field nothing applies, not even orientation 0. A6 is not among the Canon's
// papers, so the driver's A4 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedValues,
    testing::Values(
        RememberedCase{"AllFields", "printers/two-printers.json", "Canon MF4570dn", 1, DMPAPER_A3,
                       DMBIN_MANUAL, DMORIENT_LANDSCAPE, DMPAPER_A3, DMBIN_MANUAL},
        RememberedCase{"Portrait", "printers/landscape-default.json", "Wide Plotter", 0, DMPAPER_A4,
                       DMBIN_AUTO, DMORIENT_PORTRAIT, DMPAPER_A4, DMBIN_AUTO},
        RememberedCase{"OtherOrientationValueLeavesIt", "printers/landscape-default.json",
                       "Wide Plotter", 2, DMPAPER_A4, DMBIN_AUTO, DMORIENT_LANDSCAPE, DMPAPER_A4,
                       DMBIN_AUTO},
        RememberedCase{"NoOrientationField", "printers/no-orientation.json", "Label Printer", 1,
                       DMPAPER_A5, DMBIN_UPPER, DMORIENT_PORTRAIT, DMPAPER_A5, DMBIN_UPPER},
        RememberedCase{"NoPaperSizeFieldAppliesNothing", "tests/setprinter/data/capabilities.json",
                       "No Paper Size", 0, DMPAPER_A5, DMBIN_UPPER, DMORIENT_LANDSCAPE, DMPAPER_A4,
                       DMBIN_AUTO},
        RememberedCase{"UnlistedPaperLeftToTheDriver", "printers/two-printers.json",
                       "Canon MF4570dn", 0, DMPAPER_A6, DMBIN_AUTO, DMORIENT_PORTRAIT, DMPAPER_A4,
                       DMBIN_AUTO}),
    [](const testing::TestParamInfo<RememberedCase>& info) {
      return std::string(info.param.title);
    });

// The print dialog changed the printer object; UpdateFromPrinter adopts it.
TEST_F(DeviceMode, UpdateFromAnotherPrinterCarriesOnlyOrientationPaperAndSource) {
  InspectableSetPrinter* component = NewSelectedComponent();
  // This moves the printer object alone, as a dialog would; the component still holds the Canon's
  // name and copy.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));
  // A copy by value, taken before the edit, so it keeps the driver's own source, copies and colour
  // for the comparison below.
  const DEVMODEA defaults = PrinterDevMode();
  // Orientation and paper are expected to be carried over; copies and colour are changed to show
  // that they are not.
  EditPrinterDevMode([](DEVMODEA& devMode) {
    devMode.dmOrientation = DMORIENT_LANDSCAPE;
    devMode.dmPaperSize = DMPAPER_A5;
    devMode.dmCopies = 3;
    devMode.dmColor = DMCOLOR_MONOCHROME;
  });

  component->UpdateFromPrinter();
  EXPECT_EQ(component->FPrinterName, "PDF Writer");
  EXPECT_EQ(component->FAppliedPrinterName, "PDF Writer");
  EXPECT_EQ(CurrentPrinter(), "PDF Writer");
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmDefaultSource, defaults.dmDefaultSource);
  // The 3 copies from the edit are gone: the new printer's defaults were loaded again and only the
  // remembered values laid over them.
  EXPECT_EQ(devMode.dmCopies, defaults.dmCopies);
  EXPECT_EQ(devMode.dmColor, defaults.dmColor);
  ExpectCopyOfPrinterBlock(*component);
}

// With the printer unchanged the stored copy's name still matches, so the edited block is adopted
// whole and even the 3 copies survive, unlike after a change of printer.
TEST_F(DeviceMode, UpdateFromTheSamePrinterKeepsEverySetting) {
  InspectableSetPrinter* component = NewSelectedComponent();
  EditPrinterDevMode([](DEVMODEA& devMode) {
    devMode.dmPaperSize = DMPAPER_A5;
    devMode.dmCopies = 3;
  });

  component->UpdateFromPrinter();
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(devMode.dmCopies, 3);
  ExpectCopyOfPrinterBlock(*component);
}

TEST_F(DeviceMode, LockDevModeSwitchesBackToTheComponentsPrinter) {
  InspectableSetPrinter* component = NewSelectedComponent();
  component->SetOrientation(1);
  // Selecting the other printer replaces the printer object's block, so the landscape found later
  // must come from the component's own copy.
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));

  component->LockDevMode();
  // LockDevMode returns with one lock held on FDevModeHandle, and the caller has to release it.
  // The handle is the printer object's own block, not a duplicate.
  EXPECT_EQ(GlobalLockCount(component->FDevModeHandle), 1);
  EXPECT_EQ(component->FDevModeHandle, PrinterDevModeHandle());
  GlobalUnlock(component->FDevModeHandle);
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_LANDSCAPE);
}

TEST_F(DeviceMode, ApplySettingsPutsTheComponentsSettingsBack) {
  InspectableSetPrinter* component = NewSelectedComponent();
  component->SetOrientation(1);
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));
  // Has the same effect on printer and settings as LockDevMode above, but the caller gets no lock
  // to release.
  component->ApplySettings();
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_LANDSCAPE);
}

// Edits need the printer object and raise; the readers still answer from the
// component's own copy of its device mode.
TEST_F(DeviceMode, VanishedPrintersRaiseEPrinterOnEditsOnly) {
  InspectableSetPrinter* component = NewSelectedComponent();
  // The installed printers change under a component that has already captured its copy; that copy
  // is all it has left to answer from.
  UsePrinters("printers/none.json");
  EXPECT_THROW(component->SetOrientation(1), EPrinter);
  EXPECT_THROW(component->ApplySettings(), EPrinter);
  EXPECT_EQ(component->GetPaperSize(), DMPAPER_A4);
}

}  // namespace

TEST_F(DeviceMode, BlockTooSmallForADeviceModeRaisesEPrinterAndKeepsTheCopy) {
  InspectableSetPrinter* component = NewSelectedComponent();
  const int storedSize = component->FDevDataSize;
  char device[512], driver[512], port[512];
  HGLOBAL handle = nullptr;
  Printer()->GetPrinter(device, driver, port, handle);
  // 40 bytes cannot hold the 156 of a DEVMODEA. SetPrinter takes the block all the same, and the
  // size is first refused when the component captures it.
  HGLOBAL tiny = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40);
  Printer()->SetPrinter(device, driver, port, tiny);

  EXPECT_THROW(component->CaptureDevMode(), EPrinter);
  // The lock count must be back at zero although the capture raised; a lock left behind would keep
  // the block pinned.
  EXPECT_EQ(GlobalLockCount(tiny), 0);
  // The size and the bytes are checked together, since a failed capture that changed only one of
  // them would leave the copy inconsistent.
  EXPECT_EQ(component->FDevDataSize, storedSize);
  ASSERT_TRUE(component->FDevData);
  EXPECT_EQ(component->StoredDevMode().dmPaperSize, DMPAPER_A4);
  // The component's own settings are put back over the broken block.
  component->ApplySettings();
  EXPECT_EQ(PrinterDevMode().dmPaperSize, DMPAPER_A4);
}
