/*
 * Checks the metrics that GetDeviceCaps reports for the shared printer object as its device mode
 * and its printer description change. Each test first installs a printer source, mostly a JSON
 * description held by ScopedPrinters, then compares a snapshot from Read with fixed numbers.
 * EditDeviceMode alters the mode between snapshots, and its edits add up within a test. Sheet
 * size, offset and printable area are all in device pixels.
 */
#include <gtest/gtest.h>

#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"

namespace {

struct Metrics {
  int dpiX, dpiY, width, height, offsetX, offsetY, horzRes, vertRes;
  bool operator==(const Metrics&) const = default;
};

// gtest prints both operands of a failed EXPECT_EQ through this operator, so a mismatch reads as
// text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Metrics& m) {
  return out << m.dpiX << "x" << m.dpiY << " dpi, sheet " << m.width << "x" << m.height
             << ", offset " << m.offsetX << "/" << m.offsetY << ", printable " << m.horzRes << "x"
             << m.vertRes;
}

Metrics Read() {
  HDC dc = Printer()->Handle();
  // The values fill Metrics by position, so their order has to match the declaration of its
  // members.
  return {GetDeviceCaps(dc, LOGPIXELSX),      GetDeviceCaps(dc, LOGPIXELSY),
          GetDeviceCaps(dc, PHYSICALWIDTH),   GetDeviceCaps(dc, PHYSICALHEIGHT),
          GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY),
          GetDeviceCaps(dc, HORZRES),         GetDeviceCaps(dc, VERTRES)};
}

// Edits the printer object's device mode in place.
template <typename Edit>
void EditDeviceMode(Edit edit) {
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  edit(*static_cast<DEVMODEA*>(GlobalLock(block)));
  GlobalUnlock(block);
}

}  // namespace

TEST(DeviceMetrics, CanonA4PortraitAtSixHundredDpi) {
  ScopedPrinters printers("two-printers.json");
  EXPECT_EQ(Read(), (Metrics{600, 600, 4960, 7014, 120, 120, 4720, 6774}));
}

TEST(DeviceMetrics, FollowPaperAndOrientationOfTheDeviceMode) {
  ScopedPrinters printers("two-printers.json");
  EditDeviceMode([](DEVMODEA& mode) { mode.dmPaperSize = DMPAPER_A3; });
  // The printable area is the sheet less both margins: 7016 - 2 * 120 = 6776 and 9921 - 2 * 120 =
  // 9681.
  EXPECT_EQ(Read(), (Metrics{600, 600, 7016, 9921, 120, 120, 6776, 9681}));
  EditDeviceMode([](DEVMODEA& mode) { mode.dmOrientation = DMORIENT_LANDSCAPE; });
  EXPECT_EQ(Read(), (Metrics{600, 600, 9921, 7016, 120, 120, 9681, 6776}));
  EditDeviceMode([](DEVMODEA& mode) { mode.dmPaperSize = 999; });
  // Landscape is still set from the edit before, so the default sheet of 4960 x 7014 shows up
  // turned.
  EXPECT_EQ(Read(), (Metrics{600, 600, 7014, 4960, 120, 120, 6774, 4720}))
      << "an unknown paper code measures the default paper";
}

// Margins left 10, top 20, right 30, bottom 40 on a 1000 x 2000 sheet: landscape
// turns the sheet counter-clockwise, so the page's left margin is the sheet's bottom.
TEST(DeviceMetrics, LandscapeRotatesUnevenMarginsAndResolutions) {
  ScopedPrinters printers(WriteTempFile(
      "uneven.json",
      R"({"printers": [{"name": "Uneven", "resolution": {"x": 300, "y": 150}, "fields": 3,)"
      R"( "papers": [{"code": 9, "name": "A4", "width": 1000, "height": 2000,)"
      R"( "margins": [10, 20, 30, 40]}]}]})"));
  EXPECT_EQ(Read(), (Metrics{300, 150, 1000, 2000, 10, 20, 960, 1940}));
  EditDeviceMode([](DEVMODEA& mode) { mode.dmOrientation = DMORIENT_LANDSCAPE; });
  // The left offset is now the bottom margin 40 and the top offset the old left margin 10. The
  // printable width is 2000 - 40 - 20 = 1940, and the two resolutions change places with the axes.
  EXPECT_EQ(Read(), (Metrics{150, 300, 2000, 1000, 40, 10, 1940, 960}));
}

TEST(DeviceMetrics, DriverWithoutOrientationStaysPortrait) {
  ScopedPrinters printers("no-orientation.json");
  const Metrics portrait = Read();
  EditDeviceMode([](DEVMODEA& mode) { mode.dmOrientation = DMORIENT_LANDSCAPE; });
  EXPECT_EQ(Read(), portrait);
}

TEST(DeviceMetrics, DotMatrixHasDifferentResolutionsAcrossAndDown) {
  ScopedPrinters printers("dot-matrix.json");
  EXPECT_EQ(Read(), (Metrics{360, 180, 3960, 2678, 0, 0, 3960, 2678}));
  EditDeviceMode([](DEVMODEA& mode) { mode.dmPaperSize = DMPAPER_A4; });
  // Both offsets are 0.3 inch, 108 / 360 and 54 / 180, so the pixel counts differ only through the
  // resolutions.
  EXPECT_EQ(Read(), (Metrics{360, 180, 2976, 2105, 108, 54, 2760, 1997}));
}

TEST(DeviceMetrics, LandscapeDefaultPrinterStartsTurned) {
  ScopedPrinters printers("landscape-default.json");
  const Metrics m = Read();
  EXPECT_GT(m.width, m.height);
}

TEST(DeviceMetrics, BlockTooSmallForTheFieldsMeasuresTheDefaults) {
  ScopedPrinters printers("two-printers.json");
  // 40 bytes end just before dmFields, which starts at offset 40, so the block cannot say which
  // settings it carries.
  HGLOBAL tiny = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40);
  Printer()->SetPrinter("Canon MF4570dn", "", "", tiny);
  EXPECT_EQ(Read(), (Metrics{600, 600, 4960, 7014, 120, 120, 4720, 6774}));
}

TEST(DeviceMetrics, BuiltinPrinterHasNoMargins) {
  // Both other printer sources are shut off before the reload: no description file is named and
  // the scheduler's socket does not exist.
  unsetenv("ZELKOVA_PRINTERS");
  setenv("CUPS_SERVER", "/nonexistent/zelkova-test.sock", 1);
  ReloadSpooler();
  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"Zelkova PDF"});
  // 210 x 297 mm at 600 dpi is 4960.6 x 7015.7, rounded here to 4961 x 7016.
  EXPECT_EQ(Read(), (Metrics{600, 600, 4961, 7016, 0, 0, 4961, 7016}));
  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
