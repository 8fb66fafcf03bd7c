// Reading a printer-settings component back from its component stream, on
// machines with the same, another or no printer, and from broken streams.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "tests/setprinter/component_stream.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

// Size of the whole device-mode block for "Canon MF4570dn" in two-printers.json: the public
// DEVMODEA of 156 bytes and the driver's private bytes after it.
constexpr size_t kCanonBlock = 3276;
// Marks the private part, to tell a block restored byte for byte from one where only the public
// fields were carried over.
constexpr uint8_t kPrivateByte = 0x5A;

// A negative offset or a range past the end gives an empty result instead of reading outside the
// bytes. Two empty slices compare equal, so a comparison of slices needs a second check against
// known content.
Bytes Slice(const Bytes& bytes, int64_t offset, size_t count) {
  if (offset < 0 || size_t(offset) + count > bytes.size()) return {};
  return Bytes(bytes.begin() + offset, bytes.begin() + offset + int64_t(count));
}

class StreamReading : public SetPrinterTest {
 protected:
  // The stream of a "Default" component on "Canon MF4570dn", landscape, A5,
  // manual feed, with one private byte the driver keeps as it comes.
  void SetUp() override {
    UsePrinters("printers/two-printers.json");
    InspectableSetPrinter* component = NewSelectedComponent();
    component->SetName("Default");
    // Edits the component's own copy in place, which has to happen before RestoreDevMode and
    // before the stream is written.
    auto& devMode = *reinterpret_cast<DEVMODEA*>(component->FDevData.get());
    devMode.dmOrientation = DMORIENT_LANDSCAPE;
    devMode.dmPaperSize = DMPAPER_A5;
    devMode.dmDefaultSource = DMBIN_MANUAL;
    // Offset 166, ten bytes past the public structure. It also lies inside the smaller blocks of
    // the other drivers, so the same offset can be checked for each of them.
    component->FDevData[sizeof(DEVMODEA) + 10] = kPrivateByte;
    component->RestoreDevMode();
    stored_ = WriteComponentBytes(component);
    // Skips the binary tag and its four-byte length to reach the block itself.
    storedDevMode_ = Slice(stored_, ValueOffset(stored_, "ADevData") + 5, kCanonBlock);
    // Only the bytes are kept; the tests read them into components of their own.
    component->Free();
  }

  // The printer object's whole device-mode block.
  static Bytes PrinterBlock() {
    HGLOBAL handle = PrinterDevModeHandle();
    const auto* block = static_cast<const uint8_t*>(GlobalLock(handle));
    // The bytes are copied while the handle is locked, since the pointer holds only until
    // GlobalUnlock.
    Bytes bytes(block, block + GlobalSize(handle));
    GlobalUnlock(handle);
    return bytes;
  }

  static Bytes StoredCopy(const InspectableSetPrinter& component) {
    // The size can be above zero without a copy, so the pointer decides, not the size.
    if (!component.FDevData) return {};
    return Bytes(component.FDevData.get(), component.FDevData.get() + component.FDevDataSize);
  }

  // A component whose OnPrinterChange counts into changes_.
  InspectableSetPrinter* NewWatchedComponent() {
    InspectableSetPrinter* component = NewComponent();
    // Attached before the read, so that a notification raised while reading or loading is counted
    // as well.
    component->OnPrinterChange = TNotifyEvent(nullptr, [this](TObject*) { ++changes_; });
    return component;
  }

  Bytes stored_;
  Bytes storedDevMode_;
  int changes_ = 0;
};

struct OutcomeCase {
  const char* title;
  // The printers present when the stream is read; it was written under the set chosen in SetUp.
  const char* file;
  const char* printer;  // the printer the component ends with
  // Public structure plus the driver's private bytes, for example 156 + 1000 = 1156.
  size_t blockSize;
  int16_t orientation;
  int16_t paper;
  int16_t source;
  bool restoredExactly;  // the stored bytes, private data included
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.title; }

class ReadingOutcome : public StreamReading, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(ReadingOutcome, PrinterObjectUsesWhatTheStreamAllows) {
  const OutcomeCase& c = GetParam();
  // Replaces the printers after SetUp has written the stream, as if it were opened on another
  // machine.
  UsePrinters(c.file);
  InspectableSetPrinter* component = NewWatchedComponent();
  ReadComponentBytes(stored_, component);

  EXPECT_EQ(CurrentPrinter(), c.printer);
  EXPECT_EQ(component->PrinterName(), c.printer);
  EXPECT_EQ(component->FAppliedPrinterName, c.printer);
  const Bytes block = PrinterBlock();
  // A wrong size must stop the test: the copy below and the look at offset 166 rely on the block
  // being long enough.
  ASSERT_EQ(block.size(), c.blockSize);
  DEVMODEA devMode;
  std::memcpy(&devMode, block.data(), sizeof devMode);
  EXPECT_EQ(devMode.dmOrientation, c.orientation);
  EXPECT_EQ(devMode.dmPaperSize, c.paper);
  EXPECT_EQ(devMode.dmDefaultSource, c.source);
  // Checks both ways: the private byte must come back with the same driver and must not be carried
  // into another driver's block.
  EXPECT_EQ(block[sizeof(DEVMODEA) + 10] == kPrivateByte, c.restoredExactly);
  if (c.restoredExactly) {
    EXPECT_EQ(block, storedDevMode_);
  }
  // Whatever the printer object ended with, the component has to hold the same block, not the one
  // it read.
  EXPECT_EQ(StoredCopy(*component), block);
  EXPECT_EQ(changes_, 0);

  // Written again, the stream names the printer in both places.
  const Bytes again = WriteComponentBytes(component);
  const std::string name = c.printer;
  // Two bytes, string tag and length, stand before the text, and the list tag before the first
  // string of "DesignValue" is stepped over with + 1. For "Canon MF4570dn" 16 bytes are compared.
  EXPECT_EQ(Slice(again, ValueOffset(again, "PrinterName"), 2 + name.size()),
            Slice(again, ValueOffset(again, "DesignValue") + 1, 2 + name.size()));
  // Compares with the expected text itself, because the check above would also pass if both places
  // held the same wrong name.
  EXPECT_EQ(Slice(again, ValueOffset(again, "PrinterName") + 2, name.size()), TextBytes(name));
}

// With the same driver the stored block returns whole. With another driver under the same name
// only orientation, paper and source are carried over, and the block has that driver's size. If
// the printer is missing, the default printer takes its place and gets the settings its driver can
// use.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingOutcome,
    testing::Values(OutcomeCase{"SamePrinterAndDriver", "printers/two-printers.json",
                                "Canon MF4570dn", kCanonBlock, DMORIENT_LANDSCAPE, DMPAPER_A5,
                                DMBIN_MANUAL, true},
                    OutcomeCase{"OtherDriverTakesOrientationPaperAndSource",
                                "tests/setprinter/data/canon-other-driver.json", "Canon MF4570dn",
                                156 + 1000, DMORIENT_LANDSCAPE, DMPAPER_A5, DMBIN_MANUAL, false},
                    // That driver lists no manual feed and keeps its own bin.
                    OutcomeCase{"MissingPrinterGivesTheDefaultPrinter", "printers/acrobat.json",
                                "Adobe Acrobat PDF", 156 + 256, DMORIENT_LANDSCAPE, DMPAPER_A5,
                                DMBIN_AUTO, false}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.title); });

// Without printers the stored values stay as they were read and are written
// out again unchanged; only PrinterName, which reads as empty, is left out.
TEST_F(StreamReading, NoPrinterKeepsTheStoredValues) {
  UsePrinters("printers/none.json");
  InspectableSetPrinter* component = NewWatchedComponent();
  ReadComponentBytes(stored_, component);
  EXPECT_EQ(component->FPrinterName, "Canon MF4570dn");
  EXPECT_EQ(component->FAppliedPrinterName, "Canon MF4570dn");
  EXPECT_EQ(StoredCopy(*component), storedDevMode_);
  EXPECT_EQ(component->FLandscape, 1);
  EXPECT_EQ(component->FPaperSize, DMPAPER_A5);
  EXPECT_EQ(component->FDefaultSource, DMBIN_MANUAL);

  Bytes expected = stored_;
  // Both names have 11 letters and a length byte in front, so a property begins 12 bytes before
  // its value. Erasing from one start to the next removes exactly PrinterName, provided
  // DevDataSize follows it directly. Both offsets are taken before the erase, which moves
  // everything behind it.
  const int64_t property = ValueOffset(expected, "PrinterName") - 12;
  const int64_t next = ValueOffset(expected, "DevDataSize") - 12;
  expected.erase(expected.begin() + property, expected.begin() + next);
  EXPECT_EQ(WriteComponentBytes(component), expected);
  EXPECT_EQ(changes_, 0);
}

// A stream whose device mode has fewer bytes than it announces.
Bytes ShortDevModeStream(const Bytes& devMode) {
  StreamBuilder builder("TqvSetPrinter", "Default");
  builder.Property("PrinterName").Values().WriteString("Canon MF4570dn");
  builder.Property("DevDataSize").Values().WriteInteger(int64_t(devMode.size()));
  // Announces the full size, 3276 for the stored block, but sends 3000 bytes. The block passed in
  // must be at least that long.
  builder.Property("ADevData").Values().WriteBinary(Bytes(devMode.begin(), devMode.begin() + 3000));
  // The list asks for landscape, A5 and manual feed, none of which is the driver's default, so a
  // reader that applied them would be noticed.
  return builder.DesignValue("Canon MF4570dn", 1, "", DMPAPER_A5, DMBIN_MANUAL, 0).Finish();
}

// The printer is installed, yet neither the cut block nor the settings in "DesignValue" are used:
// portrait, A4 and automatic feed are expected. The component then holds the printer's full block
// again.
TEST_F(StreamReading, ShortDeviceModeGivesTheDriversDefault) {
  InspectableSetPrinter* component = NewComponent();
  ReadComponentBytes(ShortDevModeStream(storedDevMode_), component);
  const DEVMODEA devMode = PrinterDevMode();
  EXPECT_EQ(devMode.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(devMode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(devMode.dmDefaultSource, DMBIN_AUTO);
  EXPECT_EQ(StoredCopy(*component), PrinterBlock());
}

// Without printers the component holds a size but no copy; it writes that as
// no copy at all, which a later read accepts.
TEST_F(StreamReading, ShortDeviceModeIsWrittenBackAsNoCopy) {
  UsePrinters("printers/none.json");
  InspectableSetPrinter* component = NewComponent();
  ReadComponentBytes(ShortDevModeStream(storedDevMode_), component);
  EXPECT_FALSE(component->FDevData);
  const Bytes again = WriteComponentBytes(component);
  // The size is written as 0 to agree with the empty binary after it, so the next read finds no
  // mismatch.
  EXPECT_EQ(Slice(again, ValueOffset(again, "DevDataSize"), 2), Bytes({0x02, 0x00}));
  EXPECT_EQ(Slice(again, ValueOffset(again, "ADevData"), 5), Bytes({0x0A, 0, 0, 0, 0}));
  component->Free();

  InspectableSetPrinter* reread = NewComponent();
  ReadComponentBytes(again, reread);
  EXPECT_FALSE(reread->FDevData);
  // Losing the block does not lose the values of "DesignValue", which pass through the second
  // stream.
  EXPECT_EQ(reread->FLandscape, 1);
  reread->Free();
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* installed = NewComponent();
  ReadComponentBytes(again, installed);
  // The rewritten stream still says A5, but with a printer installed the result is the driver's
  // A4, as for the short stream itself.
  EXPECT_EQ(PrinterDevMode().dmPaperSize, DMPAPER_A4);
}

// Orientation 2 is neither portrait nor landscape: it is kept as read, and
// applied it leaves the driver's orientation, which the capture then records.
struct OddOrientationCase {
  const char* title;
  const char* file;
  // 0 when there is no printer to ask; the check of the printer object is then left out.
  int16_t printerOrientation;
  // 2 where nothing could be applied, otherwise the driver's own orientation as 1 for landscape or
  // 0 for portrait.
  uint8_t landscapeAfter;
};
void PrintTo(const OddOrientationCase& c, std::ostream* os) { *os << c.title; }

class OddOrientation : public StreamReading,
                       public testing::WithParamInterface<OddOrientationCase> {};

TEST_P(OddOrientation, LeavesTheDriversOrientation) {
  const OddOrientationCase& c = GetParam();
  UsePrinters(c.file);
  InspectableSetPrinter* component = NewComponent();
  ReadComponentBytes(
      StreamBuilder("TqvSetPrinter", "").DesignValue("Absent", 2, "", DMPAPER_A4, 7, 0).Finish(),
      component);
  EXPECT_EQ(component->FLandscape, c.landscapeAfter);
  if (c.printerOrientation != 0) {
    EXPECT_EQ(PrinterDevMode().dmOrientation, c.printerOrientation);
  }
  const Bytes again = WriteComponentBytes(component);
  const int64_t list = ValueOffset(again, "DesignValue");
  // Behind the list tag and the string tag stands the length of the name. The orientation follows
  // the text, so a name of six letters puts it at list + 9. The length is read from the stream
  // because the name written depends on the printers present.
  const size_t name = again[size_t(list) + 2];
  EXPECT_EQ(Slice(again, list + 3 + int64_t(name), 2), Bytes({0x02, c.landscapeAfter}));
}

// One default is landscape and the other portrait, so a reader that turned 2 into a fixed
// orientation would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddOrientation,
    testing::Values(OddOrientationCase{"NoPrinterKeepsIt", "printers/none.json", 0, 2},
                    OddOrientationCase{"LandscapeDefaultStays", "printers/landscape-default.json",
                                       DMORIENT_LANDSCAPE, 1},
                    OddOrientationCase{"PortraitDefaultStays", "printers/acrobat.json",
                                       DMORIENT_PORTRAIT, 0}),
    [](const testing::TestParamInfo<OddOrientationCase>& info) {
      return std::string(info.param.title);
    });

// A truncated stream is the class library's read error, wherever it ends.
TEST_F(StreamReading, TruncatedStreamRaisesEReadError) {
  UsePrinters("printers/none.json");
  InspectableSetPrinter* component = NewComponent();
  // Stops one byte short of the full length, since the whole stream is valid. The cuts fall inside
  // names, tags, lengths and the device-mode block alike.
  for (size_t length = 0; length < stored_.size(); ++length) {
    EXPECT_THROW(ReadComponentBytes(Slice(stored_, 0, length), component), EReadError)
        << "cut at " << length;
    // The same component is used for the next cut, so the failed read must have taken back its
    // state flags. ASSERT ends the loop at the first failure, as later rounds would start from a
    // wrong state.
    ASSERT_FALSE(component->ComponentState().Contains(csReading));
    ASSERT_FALSE(component->ComponentState().Contains(csLoading));
  }
}

TEST_F(StreamReading, StreamCreatesTheComponentByClassName) {
  TMemoryStream stream(stored_);
  // No component is passed in, so the class has to be found by the name in the stream.
  TOwned<TComponent> created(stream.ReadComponent(nullptr));
  // The stream creates the plain class, not the test's InspectableSetPrinter, so only public
  // members can be checked.
  auto* component = dynamic_cast<TqvSetPrinter*>(created.get());
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->Name(), "Default");
  EXPECT_EQ(component->PrinterName(), "Canon MF4570dn");
  // The printers from SetUp are still in place, so the block must come back byte for byte.
  EXPECT_EQ(PrinterBlock(), storedDevMode_);
}

}  // namespace
