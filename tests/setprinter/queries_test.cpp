// The device-mode readers, the driver's paper and bin names, the device
// metrics and the orientation switch.
#include <gtest/gtest.h>

#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"
#include "tests/support/case_name.h"

namespace {

// There is no SetUp here: each test calls UsePrinters itself, before it creates its component.
class Queries : public SetPrinterTest {};

// The codes are held as the component returns them, a signed reading of a 16-bit field, and may
// therefore be negative.
struct NameCase {
  const char* file;
  const char* printer;
  int paperSize;
  int defaultSource;
  std::string paperName;
  std::string binName;
};

class DriverNames : public Queries, public testing::WithParamInterface<NameCase> {};

TEST_P(DriverNames, NameTheCurrentPaperAndBin) {
  const NameCase& c = GetParam();
  UsePrinters(c.file);
  InspectableSetPrinter* component = NewComponent();
  // Selecting the printer brings in its device mode, whose paper and bin are the current ones
  // checked below.
  component->SetPrinterName(c.printer);
  EXPECT_EQ(component->GetPaperSize(), c.paperSize);
  EXPECT_EQ(component->GetDefaultSource(), c.defaultSource);
  EXPECT_EQ(component->GetPaperName(), c.paperName);
  EXPECT_EQ(component->GetBinName(), c.binName);
}

// A name is found by looking the current code up in the driver's list. For "Big Codes" the field
// reads 40000 - 65536 = -25536 while the list holds 40000, so the lookup fails and the name is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverNames,
    testing::Values(NameCase{"printers/two-printers.json", "Canon MF4570dn", DMPAPER_A4, DMBIN_AUTO,
                             "A4", "自動"},
                    NameCase{"printers/dot-matrix.json", "Dot Matrix VP-360", DMPAPER_FANFOLD_US,
                             DMBIN_TRACTOR, "US Std Fanfold", "トラクタ"},
                    // Names that fill their whole element, without a terminating zero.
                    NameCase{"tests/setprinter/data/capabilities.json", "Long Names", DMPAPER_A4,
                             DMBIN_AUTO,
                             "Paper whose name fills all sixty-four bytes of its list element!",
                             "Bin filling 24 bytes ..."},
                    // Codes from 32768 on read as negative and match no listed code,
                    // although the driver lists 40000 for both.
                    NameCase{"tests/setprinter/data/capabilities.json", "Big Codes", 40000 - 65536,
                             40000 - 65536, "", ""}),
    [](const auto& info) { return CaseName(info.param.printer); });

TEST_F(Queries, UnlistedCodesHaveNoName) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  // The edit bypasses the component. The readers still see it, because they look at the printer
  // object's block and not at what was captured on selection.
  EditPrinterDevMode([](DEVMODEA& devMode) {
    devMode.dmPaperSize = DMPAPER_A6;
    devMode.dmDefaultSource = 0;
  });
  EXPECT_EQ(component->GetPaperName(), "");
  EXPECT_EQ(component->GetBinName(), "");
}

TEST_F(Queries, IsLandscapeForEveryValueButPortrait) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  // Only 1, DMORIENT_PORTRAIT, counts as portrait. A field left at 0 reads as landscape.
  const std::pair<int16_t, bool> cases[] = {{0, true}, {1, false}, {2, true}};
  for (const auto& [orientation, landscape] : cases) {
    EditPrinterDevMode([&](DEVMODEA& devMode) { devMode.dmOrientation = orientation; });
    EXPECT_EQ(component->IsLandscape(), landscape) << orientation;
  }
}

TEST_F(Queries, DeviceValuesOfAnA4SheetAt600Dpi) {
  // Canon MF4570dn: A4 is 4960 x 7014 pixels with 120-pixel margins.
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  // Kinds 3 and 4 are the sheet, 5 and 6 the printable area: 4960 - 2 * 120 = 4720 and 7014 - 2 *
  // 120 = 6774. Kinds 7 to 10 are the printable area's top, bottom, left and right edges, measured
  // from the sheet's corner: the bottom is 7014 - 120 = 6894 and the right 4960 - 120 = 4840.
  // Kinds outside 1 to 10 give 0.
  const std::pair<uint32_t, int> cases[] = {
      {0, 0},    {1, 600}, {2, 600},  {3, 4960}, {4, 7014},  {5, 4720},
      {6, 6774}, {7, 120}, {8, 6894}, {9, 120},  {10, 4840}, {11, 0},
  };
  for (const auto& [kind, value] : cases) EXPECT_EQ(component->GetDeviceValue(kind), value) << kind;
}

TEST_F(Queries, DeviceValuesFollowTheMargins) {
  // Margins left 50, top 60, right 70, bottom 80 on a 2480 x 3508 sheet.
  UsePrinters("tests/setprinter/data/capabilities.json");
  InspectableSetPrinter* component = NewComponent();
  // Four different margins tell the edges apart, which the equal ones of the A4 test cannot: there
  // kinds 7 and 9 are both 120. Here the bottom edge is 3428 and the right edge 2410.
  component->SetPrinterName("Long Names");
  EXPECT_EQ(component->GetDeviceValue(7), 60);
  EXPECT_EQ(component->GetDeviceValue(8), 3508 - 80);
  EXPECT_EQ(component->GetDeviceValue(9), 50);
  EXPECT_EQ(component->GetDeviceValue(10), 2480 - 70);
}

struct OrientationCase {
  const char* title;
  const char* file;
  const char* printer;
  uint8_t before;  // the remembered orientation the component starts with
  uint8_t argument;
  int16_t expected;
};

class Orientation : public Queries, public testing::WithParamInterface<OrientationCase> {};

TEST_P(Orientation, SwitchesWhenTheDriverHonoursIt) {
  const OrientationCase& c = GetParam();
  UsePrinters(c.file);
  InspectableSetPrinter* component = NewComponent();
  component->SetPrinterName(c.printer);
  // The first call sets the state that an argument other than 0 or 1 is meant to keep.
  component->SetOrientation(c.before);

  component->SetOrientation(c.argument);
  // Three places have to agree: the printer object's block, the reader that looks at it, and the
  // component's remembered FLandscape.
  EXPECT_EQ(PrinterDevMode().dmOrientation, c.expected);
  EXPECT_EQ(component->IsLandscape(), c.expected != DMORIENT_PORTRAIT);
  EXPECT_EQ(component->FLandscape, c.expected != DMORIENT_PORTRAIT ? 1 : 0);
  // The printer object's device context follows the block it was handed.
  const bool wide = component->GetDeviceValue(3) > component->GetDeviceValue(4);
  EXPECT_EQ(wide, c.expected == DMORIENT_LANDSCAPE);
}

// The argument is not a dmOrientation value: 0 asks for portrait and 1 for landscape, while 2,
// which is DMORIENT_LANDSCAPE in the block, changes nothing here. That is why 2 is tried from both
// starting states. A driver without orientation leaves the block at portrait, and the component
// then remembers portrait too, not the landscape it was asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, Orientation,
    testing::Values(OrientationCase{"ToLandscape", "printers/two-printers.json", "Canon MF4570dn",
                                    0, 1, DMORIENT_LANDSCAPE},
                    OrientationCase{"ToPortrait", "printers/two-printers.json", "Canon MF4570dn", 1,
                                    0, DMORIENT_PORTRAIT},
                    OrientationCase{"OtherValueKeepsLandscape", "printers/two-printers.json",
                                    "Canon MF4570dn", 1, 2, DMORIENT_LANDSCAPE},
                    OrientationCase{"OtherValueKeepsPortrait", "printers/two-printers.json",
                                    "Canon MF4570dn", 0, 2, DMORIENT_PORTRAIT},
                    OrientationCase{"DriverWithoutOrientation", "printers/no-orientation.json",
                                    "Label Printer", 0, 1, DMORIENT_PORTRAIT}),
    [](const testing::TestParamInfo<OrientationCase>& info) {
      return std::string(info.param.title);
    });

TEST_F(Queries, SetOrientationSwitchesBackToTheComponentsPrinter) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  // Moves the printer object without telling the component. SetOrientation has to select its own
  // printer first, or the landscape setting would land in the block of "PDF Writer".
  Printer()->SetPrinterIndex(component->FindPrinterIndex("PDF Writer"));
  component->SetOrientation(1);
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_LANDSCAPE);
}

}  // namespace

// A second component that selects another printer makes the printer object
// replace its block; the first one still reports its own device mode.
TEST_F(Queries, ReadersSurviveAnotherComponentReplacingTheBlock) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* first = NewComponent();
  first->SetPrinterName("Canon MF4570dn");
  first->SetOrientation(1);
  InspectableSetPrinter* second = NewComponent();
  // From here on the printer object's block belongs to "PDF Writer", so the first component has to
  // answer from its own device mode. Only the first one was turned to landscape.
  second->SetPrinterName("PDF Writer");

  EXPECT_TRUE(first->IsLandscape());
  EXPECT_EQ(first->GetPaperSize(), DMPAPER_A4);
  EXPECT_EQ(first->GetDefaultSource(), DMBIN_AUTO);
  // The code is looked up among the names of the first component's printer, although another one
  // is current.
  EXPECT_EQ(first->GetPaperName(), "A4");
}
