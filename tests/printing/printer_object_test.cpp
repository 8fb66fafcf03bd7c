/*
 * Exercises the shared printer object through Printer(): its list of printers, the selected index,
 * and the names and DEVMODE block exchanged by GetPrinter and SetPrinter. Each test first creates
 * a ScopedPrinters from a JSON description, so the expected indexes, names and defaults depend on
 * that file. The block is a movable global handle whose fields are reached only between a lock and
 * an unlock. Comparing handles and sizes shows which block the object holds and whether an old one
 * is gone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"

namespace {

// Output buffers for GetPrinter. Each holds 511 characters and a terminator, the limit that the
// long-name test measures.
struct Names {
  char device[512] = {};
  char driver[512] = {};
  char port[512] = {};
};

// Each call adds one lock to the block, so the caller owes one GlobalUnlock for it.
DEVMODEA* Lock(HGLOBAL block) { return static_cast<DEVMODEA*>(GlobalLock(block)); }

}  // namespace

TEST(PrinterObject, ListsPrintersInEnumerationOrderHiddenIncluded) {
  ScopedPrinters printers("hp-pair.json");
  EXPECT_EQ(Printer()->Printers(), (std::vector<std::string>{"HP", "Hidden Fax", "HP LaserJet"}));
}

TEST(PrinterObject, FirstReadOfIndexSelectsTheDefaultPrinter) {
  ScopedPrinters printers("hp-pair.json");
  // No index was set before this read, so the object picks the default printer, "HP LaserJet",
  // third in the list and therefore 2.
  EXPECT_EQ(Printer()->PrinterIndex(), 2);
  Printer()->SetPrinterIndex(0);
  EXPECT_EQ(Printer()->PrinterIndex(), 0);
  // -1 asks for the default printer again, so the index goes from 0 back to 2.
  Printer()->SetPrinterIndex(-1);
  EXPECT_EQ(Printer()->PrinterIndex(), 2);
}

TEST(PrinterObject, IndexOutsideTheListRaises) {
  ScopedPrinters printers("hp-pair.json");
  // With three printers the valid values are 0 to 2, and -1 for the default; -2 and 3 are the
  // nearest values outside.
  for (int index : {-2, 3, 100}) EXPECT_THROW(Printer()->SetPrinterIndex(index), EPrinter) << index;
  EXPECT_EQ(Printer()->PrinterIndex(), 2);
}

TEST(PrinterObject, NoPrinterInstalledRaisesOnIndex) {
  ScopedPrinters printers("none.json");
  EXPECT_TRUE(Printer()->Printers().empty());
  EXPECT_THROW(Printer()->PrinterIndex(), EPrinter);
  // Even -1 raises here, because there is no default printer to resolve it to.
  EXPECT_THROW(Printer()->SetPrinterIndex(-1), EPrinter);
  EXPECT_THROW(Printer()->Handle(), EPrinter);
}

TEST(PrinterObject, GetPrinterReturnsNamesAndTheDriversDefaultBlock) {
  ScopedPrinters printers("two-printers.json");
  Names names;
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, block);
  EXPECT_STREQ(names.device, "Canon MF4570dn");
  EXPECT_STREQ(names.port, "USB001");
  ASSERT_NE(block, nullptr);
  // The size goes beyond the 156 bytes of DEVMODEA: the other 3120 bytes are the driver's private
  // data, which must travel with the block.
  EXPECT_EQ(GlobalSize(block), 3276u);
  DEVMODEA* mode = Lock(block);
  EXPECT_STREQ(mode->dmDeviceName, "Canon MF4570dn");
  EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(mode->dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(mode->dmDefaultSource, DMBIN_AUTO);
  GlobalUnlock(block);
  // The printer object keeps owning it: a second call hands out the same block.
  HGLOBAL again = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, again);
  EXPECT_EQ(again, block);
}

TEST(PrinterObject, SetPrinterWithZeroReloadsTheDefaults) {
  ScopedPrinters printers("two-printers.json");
  Names names;
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, block);
  // The driver's default is portrait, so landscape marks this block and a reload becomes visible.
  Lock(block)->dmOrientation = DMORIENT_LANDSCAPE;
  GlobalUnlock(block);

  Printer()->SetPrinter(names.device, names.driver, names.port, nullptr);
  HGLOBAL fresh = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, fresh);
  // GlobalSize gives 0 for a handle that is no longer valid, which is how the test sees the
  // release without touching the memory.
  EXPECT_EQ(GlobalSize(block), 0u) << "the old block is freed";
  EXPECT_EQ(Lock(fresh)->dmOrientation, DMORIENT_PORTRAIT);
  GlobalUnlock(fresh);
}

TEST(PrinterObject, SetPrinterAdoptsAGivenBlockAndFreesTheOldOne) {
  ScopedPrinters printers("two-printers.json");
  Names names;
  HGLOBAL old = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, old);
  // The new block has the full size of the old one, so the copy includes the private data behind
  // DEVMODEA.
  HGLOBAL mine = GlobalAlloc(GMEM_MOVEABLE, GlobalSize(old));
  std::memcpy(GlobalLock(mine), GlobalLock(old), GlobalSize(old));
  GlobalUnlock(old);
  Lock(mine)->dmPaperSize = DMPAPER_A3;
  // The block was locked twice, once for the memcpy and once for the paper edit, so it takes two
  // unlocks to bring its lock count back to zero.
  GlobalUnlock(mine);
  GlobalUnlock(mine);

  // Driver and port are empty: the device name alone finds the printer. From here the printer
  // object owns the block, so the test does not free it.
  Printer()->SetPrinter("PDF Writer", "", "", mine);
  HGLOBAL current = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, current);
  EXPECT_STREQ(names.device, "PDF Writer");
  EXPECT_EQ(current, mine);
  EXPECT_EQ(GlobalSize(old), 0u);
  EXPECT_EQ(Printer()->PrinterIndex(), 1);

  // Handing back the block it already holds keeps it.
  Printer()->SetPrinter("PDF Writer", "", "", mine);
  EXPECT_EQ(GlobalSize(mine), GlobalSize(current));
}

TEST(PrinterObject, SetPrinterRefusesUnknownDevicesAndDeadHandles) {
  ScopedPrinters printers("two-printers.json");
  EXPECT_THROW(Printer()->SetPrinter("No Such Printer", "", "", nullptr), EPrinter);
  EXPECT_THROW(Printer()->SetPrinter(nullptr, "", "", nullptr), EPrinter);
  // Freeing the block at once leaves a handle value that no longer names a block.
  HGLOBAL dead = GlobalAlloc(GMEM_MOVEABLE, 16);
  GlobalFree(dead);
  EXPECT_THROW(Printer()->SetPrinter("PDF Writer", "", "", dead), EPrinter);
  // The refused calls changed nothing: the default printer, index 0, is still selected.
  EXPECT_EQ(Printer()->PrinterIndex(), 0);
}

TEST(PrinterObject, LongNamesAreCutToTheBuffer) {
  const std::string name(600, 'N');
  const std::string path = testing::TempDir() + "long-name.json";
  FILE* file = fopen(path.c_str(), "w");
  fprintf(file,
          R"({"printers": [{"name": "%s", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
          R"( "papers": [{"code": 9, "name": "A4", "width": 2480, "height": 3508}]}]})",
          name.substr(0, 511).c_str());
  // Closing flushes the text to disk, which has to happen before ScopedPrinters reads the file.
  fclose(file);
  ScopedPrinters printers(path);
  Names names;
  // The buffer is filled without a terminator, so a length of 511 shows that GetPrinter wrote the
  // last byte's zero itself.
  std::memset(names.device, 'x', sizeof names.device);
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(names.device, names.driver, names.port, block);
  EXPECT_EQ(std::strlen(names.device), 511u);
  // dmDeviceName has 32 bytes, so it keeps 31 characters of the name and a terminator.
  EXPECT_EQ(std::string(Lock(block)->dmDeviceName), name.substr(0, 31));
  GlobalUnlock(block);
}
