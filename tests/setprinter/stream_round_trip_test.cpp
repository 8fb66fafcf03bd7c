// Writing a printer-settings component and reading it back, as the preview
// component does with its snapshots: the printer object gets the written
// printer and device mode again, without OnPrinterChange.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/classes/exceptions.h"
#include "platform/classes/object_text.h"
#include "platform/printing/printer.h"
#include "tests/setprinter/component_stream.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

Bytes PrinterBlock(HGLOBAL handle) {
  const auto* block = static_cast<const uint8_t*>(GlobalLock(handle));
  Bytes bytes(block, block + GlobalSize(handle));
  GlobalUnlock(handle);
  return bytes;
}

// The snapshot's form: the binary stream, or its text form and back.
Bytes ThroughText(const Bytes& binary) {
  TMemoryStream input(binary), text, output;
  ObjectBinaryToText(input, text);
  text.SetPosition(0);
  ObjectTextToBinary(text, output);
  return output.Bytes();
}

struct RoundTripCase {
  const char* title;
  bool sameInstance;
  bool throughText;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.title; }

class RoundTrip : public SetPrinterTest, public testing::WithParamInterface<RoundTripCase> {
 protected:
  void SetUp() override { UsePrinters("printers/two-printers.json"); }
};

TEST_P(RoundTrip, RestoresPrinterAndDeviceMode) {
  const RoundTripCase& c = GetParam();
  InspectableSetPrinter* linked = NewSelectedComponent();
  linked->SetPrinterName("PDF Writer");
  linked->SetOrientation(1);
  EditPrinterDevMode([](DEVMODEA& devMode) { devMode.dmCopies = 3; });
  linked->UpdateFromPrinter();
  const Bytes written = PrinterBlock(PrinterDevModeHandle());
  Bytes snapshot = WriteComponentBytes(linked);
  if (c.throughText) snapshot = ThroughText(snapshot);

  // A print dialog moves the printer object to another printer and paper,
  // and the component adopts it.
  Printer()->SetPrinterIndex(linked->FindPrinterIndex("Canon MF4570dn"));
  EditPrinterDevMode([](DEVMODEA& devMode) { devMode.dmPaperSize = DMPAPER_A3; });
  linked->UpdateFromPrinter();
  ASSERT_EQ(linked->PrinterName(), "Canon MF4570dn");

  InspectableSetPrinter* target = c.sameInstance ? linked : NewComponent();
  int changes = 0;
  target->OnPrinterChange = TNotifyEvent(nullptr, [&](TObject*) { ++changes; });
  ReadComponentBytes(snapshot, target);

  EXPECT_EQ(CurrentPrinter(), "PDF Writer");
  EXPECT_EQ(target->PrinterName(), "PDF Writer");
  EXPECT_EQ(PrinterBlock(PrinterDevModeHandle()), written);
  EXPECT_EQ(PrinterDevMode().dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(changes, 0);
  // Nothing was lost on the way: writing again gives the snapshot's bytes.
  EXPECT_EQ(WriteComponentBytes(target), snapshot);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip,
                         testing::Values(RoundTripCase{"SameInstance", true, false},
                                         RoundTripCase{"AnotherInstance", false, false},
                                         RoundTripCase{"SameInstanceThroughText", true, true},
                                         RoundTripCase{"AnotherInstanceThroughText", false, true}),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                           return std::string(info.param.title);
                         });

// A memory stream that takes no more than limit bytes.
class FullStream : public TMemoryStream {
 public:
  explicit FullStream(int64_t limit) : limit_(limit) {}
  int64_t Write(const void* buffer, int64_t count) override {
    return TMemoryStream::Write(buffer, std::clamp<int64_t>(limit_ - Position(), 0, count));
  }

 private:
  int64_t limit_;
};

// A stream that fills up is reported, wherever it happens, also inside the
// "DesignValue" list: a stream cut short must not pass for a whole one.
TEST_F(RoundTrip, FullStreamRaisesEWriteError) {
  InspectableSetPrinter* component = NewSelectedComponent();
  const int64_t size = int64_t(WriteComponentBytes(component).size());
  for (int64_t limit = 0; limit < size; ++limit) {
    FullStream stream(limit);
    EXPECT_THROW(stream.WriteComponent(component), EWriteError) << "full at " << limit;
    ASSERT_FALSE(component->ComponentState().Contains(csWriting));
  }
}

}  // namespace
