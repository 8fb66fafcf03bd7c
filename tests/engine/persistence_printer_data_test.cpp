// "PrinterData": the stored "Default" printer settings read back on a machine
// with the same printer, with that printer under another driver, without it
// and without any printer; empty and broken values.
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/printing/devmode.h"
#include "platform/printing/global_memory.h"
#include "platform/printing/printer.h"
#include "tests/engine/persistence_fixture.h"

namespace {

// A private byte of the driver's data that only the same driver keeps.
constexpr size_t kMarkerOffset = sizeof(DEVMODEA) + 10;
constexpr uint8_t kMarker = 0xAB;

class PrinterDataTest : public EngineTest {
 protected:
  // A TqvPrev stream written on the Canon of two-printers.json whose
  // "Default" holds a landscape A5 device mode with a marked private byte.
  static Bytes StoredLandscapeA5() {
    UsePrinters("two-printers.json");
    TComponent owner(nullptr);
    auto* prev = new TqvPrev(&owner);
    prev->SetName("qvPrev1");
    char device[512], driver[512], port[512];
    HGLOBAL handle = nullptr;
    Printer()->GetPrinter(device, driver, port, handle);
    auto* block = static_cast<uint8_t*>(GlobalLock(handle));
    auto* devMode = reinterpret_cast<DEVMODEA*>(block);
    devMode->dmOrientation = DMORIENT_LANDSCAPE;
    devMode->dmPaperSize = DMPAPER_A5;
    block[kMarkerOffset] = kMarker;
    GlobalUnlock(handle);
    prev->DefaultSetPrinter()->UpdateFromPrinter();
    return WriteStream(prev);
  }

  // The nested stream inside a TqvPrev stream's "PrinterData".
  static Bytes NestedStream(const Bytes& stream) {
    const Bytes value = AfterProperty(stream, "PrinterData");
    if (value.size() < 5 || value[0] != 0x0A) return {};
    const size_t length =
        size_t(value[1]) | size_t(value[2]) << 8 | size_t(value[3]) << 16 | size_t(value[4]) << 24;
    return Bytes(value.begin() + 5, value.begin() + 5 + long(length));
  }

  // A TqvPrev entry holding only "PrinterData" with the given bytes, then
  // "Tag" = 5.
  static Bytes PrevWithPrinterData(const Bytes& data) {
    const uint32_t n = uint32_t(data.size());
    return Join({Text("TPF0"),
                 {0x07},
                 Text("TqvPrev"),
                 {0x07},
                 Text("qvPrev1"),
                 {0x0B},
                 Text("PrinterData"),
                 {0x0A, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)},
                 data,
                 {0x03},
                 Text("Tag"),
                 {0x02, 0x05, 0x00, 0x00}});
  }
};

struct MachineCase {
  const char* name;
  const char* printerFile;  // relative to the repository root
  const char* printerName;  // the component's printer afterwards
  size_t blockSize;         // of the printer object's device mode
  bool markerKept;          // the stored bytes were written back
};

class PrinterDataMachineTest : public PrinterDataTest,
                               public testing::WithParamInterface<MachineCase> {};

// The same printer and driver get the stored bytes back; another driver or
// another printer gets only the stored orientation and paper.
TEST_P(PrinterDataMachineTest, RestoresWhatTheMachineAllows) {
  const Bytes stored = StoredLandscapeA5();
  UsePrinterFile(SourcePath(GetParam().printerFile));
  TqvPrev* prev = NewPrev();
  ReadStream(stored, prev);
  TqvSetPrinter* settings = prev->DefaultSetPrinter();
  EXPECT_EQ(settings->PrinterName(), GetParam().printerName);
  EXPECT_TRUE(settings->IsLandscape());
  EXPECT_EQ(settings->GetPaperSize(), DMPAPER_A5);
  const Bytes block = PrinterBlock();
  ASSERT_EQ(block.size(), GetParam().blockSize);
  EXPECT_EQ(block[kMarkerOffset] == kMarker, GetParam().markerKept);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, PrinterDataMachineTest,
    testing::Values(
        MachineCase{"SamePrinter", "printers/two-printers.json", "Canon MF4570dn", 3276, true},
        MachineCase{"OtherDriver", "tests/engine/canon-other-driver.json", "Canon MF4570dn", 1156,
                    false},
        // Its default printer has a landscape A3 default.
        MachineCase{"OtherPrinter", "printers/landscape-default.json", "Wide Plotter", 412, false}),
    [](const testing::TestParamInfo<MachineCase>& info) { return info.param.name; });

// Without printers the stored values stay as they are and are written out
// again unchanged; only PrinterName, which reads as empty, is left out.
TEST_F(PrinterDataTest, WithoutPrintersTheStoredValuesAreKept) {
  const Bytes stored = NestedStream(StoredLandscapeA5());
  ASSERT_FALSE(stored.empty());
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  ReadStream(PrevWithPrinterData(stored), prev);
  const Bytes printerName =
      Join({{0x0B}, Text("PrinterName"), {0x06, 0x0E}, Text("Canon MF4570dn")});
  const size_t at = Find(stored, printerName);
  ASSERT_NE(at, std::string::npos);
  Bytes expected = stored;
  expected.erase(expected.begin() + long(at), expected.begin() + long(at + printerName.size()));
  EXPECT_EQ(WriteStream(prev->DefaultSetPrinter()), expected);
}

// The stored class name is not looked at.
TEST_F(PrinterDataTest, ReadsIntoDefaultWhateverClassIsStored) {
  Bytes stored = StoredLandscapeA5();
  const Bytes className = Join({{0x0D}, Text("TqvSetPrinter")});
  const size_t at = Find(stored, Join({Text("TPF0"), className}));
  ASSERT_NE(at, std::string::npos);
  stored[at + 4 + className.size() - 1] = 'X';
  UsePrinters("two-printers.json");
  TqvPrev* prev = NewPrev();
  ReadStream(stored, prev);
  EXPECT_TRUE(prev->DefaultSetPrinter()->IsLandscape());
}

// What is stored is the internal component, also while another is linked.
TEST_F(PrinterDataTest, StoresTheInternalComponentWhileAnotherIsLinked) {
  TqvPrev* prev = NewPrev();
  auto* other = new TqvSetPrinter(&form_);
  other->SetName("Office");
  other->SetPrinterName("PDF Writer");
  prev->SetqvSetPrinter(other);
  ASSERT_EQ(prev->qvSetPrinter(), other);
  const Bytes nested = NestedStream(WriteStream(prev));
  EXPECT_EQ(nested, WriteStream(prev->DefaultSetPrinter()));
  EXPECT_EQ(Find(nested, Text("PDF Writer")), std::string::npos);
}

struct UnusableCase {
  const char* name;
  Bytes data;
};

class UnusablePrinterDataTest : public PrinterDataTest,
                                public testing::WithParamInterface<UnusableCase> {};

// An empty value is skipped and a broken one absorbed: "Default" keeps its
// printer and device mode, and the properties after the value are read.
TEST_P(UnusablePrinterDataTest, LeavesDefaultUntouched) {
  TqvPrev* prev = NewPrev();
  prev->DefaultSetPrinter()->SetPrinterName("PDF Writer");
  const Bytes before = WriteStream(prev->DefaultSetPrinter());
  ASSERT_NO_THROW(ReadStream(PrevWithPrinterData(GetParam().data), prev));
  EXPECT_EQ(WriteStream(prev->DefaultSetPrinter()), before);
  EXPECT_EQ(prev->Tag, 5);
}

INSTANTIATE_TEST_SUITE_P(Values, UnusablePrinterDataTest,
                         testing::Values(UnusableCase{"Empty", {}},
                                         UnusableCase{"NoSignature", Text("garbage")},
                                         UnusableCase{"Truncated", Join({Text("TPF0"),
                                                                         {0x0D},
                                                                         Text("TqvSetPrinter"),
                                                                         {0x07},
                                                                         Text("Default"),
                                                                         {0x0B},
                                                                         Text("PrinterName")})}),
                         [](const testing::TestParamInfo<UnusableCase>& info) {
                           return info.param.name;
                         });

class StoredComponentsTest : public PrinterDataTest,
                             public testing::WithParamInterface<const char*> {};

// The printer settings hold no components: a stored one is refused (the
// error absorbed) and nothing of it stays in "Default", so writing and
// reading the engine again gives the same bytes.
TEST_P(StoredComponentsTest, LeaveNothingInDefault) {
  TqvPrev* prev = NewPrev();
  ASSERT_NO_THROW(ReadStream(DataFile(GetParam()), prev));
  EXPECT_EQ(prev->DefaultSetPrinter()->ComponentCount(), 0);
  const Bytes written = WriteStream(prev);
  prev->Free();
  TqvPrev* again = NewPrev();
  ReadStream(written, again);
  EXPECT_EQ(again->DefaultSetPrinter()->ComponentCount(), 0);
  EXPECT_EQ(WriteStream(again), written);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StoredComponentsTest,
                         testing::Values("printer-data-holding-a-preview.bin",
                                         "printer-data-holding-a-broken-preview.bin"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return c == '-' || c == '.'; });
                           return name;
                         });

// A stored name other than "Default" is not taken: the internal component
// keeps its name, and a reference to it through the engine resolves.
TEST_F(PrinterDataTest, DefaultKeepsItsNameAndStaysReachable) {
  ReadStream(DataFile("printer-data-named-other.bin"), &form_);
  auto* first = dynamic_cast<TqvPrev*>(form_.FindComponent("qvPrev1"));
  auto* second = dynamic_cast<TqvPrev*>(form_.FindComponent("qvPrev2"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->DefaultSetPrinter()->Name(), "Default");
  EXPECT_EQ(second->qvSetPrinter(), first->DefaultSetPrinter());
}

}  // namespace
