// The CUPS back end against a real scheduler: a cupsd of our own in a
// temporary folder, listening on a socket there, with one queue made from a
// small PPD (A4 and Letter with margins, two input slots, 600 dpi). Skipped
// when cupsd is not installed or does not start.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/printing/temporary_cupsd.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

struct Metrics {
  int dpiX, width, height, offsetX, offsetY, horzRes, vertRes;
  bool operator==(const Metrics&) const = default;
};

Metrics Read() {
  HDC dc = Printer()->Handle();
  return {GetDeviceCaps(dc, LOGPIXELSX),      GetDeviceCaps(dc, PHYSICALWIDTH),
          GetDeviceCaps(dc, PHYSICALHEIGHT),  GetDeviceCaps(dc, PHYSICALOFFSETX),
          GetDeviceCaps(dc, PHYSICALOFFSETY), GetDeviceCaps(dc, HORZRES),
          GetDeviceCaps(dc, VERTRES)};
}

// Merges a paper code into the printer object's block, in place.
void SelectPaper(HGLOBAL block, int16_t paper) {
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  ASSERT_NE(mode, nullptr);
  mode->dmFields = DM_PAPERSIZE;
  mode->dmPaperSize = paper;
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, mode->dmDeviceName, mode, mode,
                                DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);
  GlobalUnlock(block);
}

// The PWG media name the CUPS driver keeps in the private bytes.
std::string PrivateMediaName(HGLOBAL block) {
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  std::string name(bytes + sizeof(DEVMODEA));
  GlobalUnlock(block);
  return name;
}

}  // namespace

TEST(CupsQueue, QueueMediaTraysAndResolutionReachTheDriver) {
  if (!fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/sbin/lpadmin"))
    GTEST_SKIP() << "cupsd is not installed";
  TemporaryCupsd cupsd;
  if (!cupsd.Running()) GTEST_SKIP() << "cupsd did not start";
  ASSERT_TRUE(cupsd.AddQueue("zelkova-test", SourcePath("tests/printing/data/zelkova-test.ppd")));

  unsetenv("ZELKOVA_PRINTERS");
  setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
  ReloadSpooler();

  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"zelkova-test"});
  EXPECT_EQ(Printer()->PrinterIndex(), 0);
  char driver[512] = {}, device[512] = {}, port[512] = {};
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  EXPECT_STREQ(driver, "cups");

  std::vector<uint16_t> papers(
      DeviceCapabilitiesA("zelkova-test", nullptr, DC_PAPERS, nullptr, nullptr));
  DeviceCapabilitiesA("zelkova-test", nullptr, DC_PAPERS, reinterpret_cast<char*>(papers.data()),
                      nullptr);
  EXPECT_EQ(papers, (std::vector<uint16_t>{DMPAPER_A4, DMPAPER_LETTER}));
  std::vector<uint16_t> bins(
      DeviceCapabilitiesA("zelkova-test", nullptr, DC_BINS, nullptr, nullptr));
  DeviceCapabilitiesA("zelkova-test", nullptr, DC_BINS, reinterpret_cast<char*>(bins.data()),
                      nullptr);
  EXPECT_EQ(bins, (std::vector<uint16_t>{DMBIN_AUTO, DMBIN_MANUAL}));

  // A4 as the PPD gives it (595 x 842 pt) at 600 dpi, 12 pt margins all round.
  SelectPaper(block, DMPAPER_A4);
  EXPECT_EQ(Read(), (Metrics{600, 4958, 7017, 100, 100, 4758, 6817}));
  EXPECT_EQ(PrivateMediaName(block), "iso_a4_210x297mm");
  // Letter: 18 pt left, 36 pt bottom, 18 pt right, 36 pt top.
  SelectPaper(block, DMPAPER_LETTER);
  EXPECT_EQ(Read(), (Metrics{600, 5100, 6600, 150, 300, 4800, 6000}));
  EXPECT_EQ(PrivateMediaName(block), "na_letter_8.5x11in");

  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
