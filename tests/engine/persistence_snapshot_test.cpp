// The text snapshot of the linked printer settings: a round trip that
// changes nothing, texts that are not a component's, and the moments Loaded
// and BeginDoc take and restore it.
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "tests/engine/persistence_fixture.h"

namespace {

class SnapshotTest : public EngineTest {
 protected:
  static std::string CurrentPrinter() {
    return Printer()->Printers().at(size_t(Printer()->PrinterIndex()));
  }
};

}  // namespace

TEST_F(SnapshotTest, TextRoundTripChangesNothing) {
  TqvPrev* prev = NewPrev();
  TqvSetPrinter* settings = prev->DefaultSetPrinter();
  settings->SetOrientation(1);
  const Bytes stream = WriteStream(settings);
  const Bytes block = PrinterBlock();
  const std::string text = prev->PrinterSettingsToText();
  ASSERT_EQ(text.rfind("object Default: TqvSetPrinter", 0), 0u) << text;
  prev->PrinterSettingsFromText(text);
  EXPECT_EQ(settings->PrinterName(), "Canon MF4570dn");
  EXPECT_TRUE(settings->IsLandscape());
  EXPECT_EQ(settings->GetPaperSize(), 9);
  EXPECT_EQ(PrinterBlock(), block);
  EXPECT_EQ(WriteStream(settings), stream);
}

// The snapshot is of the linked component, not of "Default".
TEST_F(SnapshotTest, SnapshotIsOfTheLinkedComponent) {
  TqvPrev* prev = NewPrev();
  auto* settings = new TqvSetPrinter(&form_);
  settings->SetName("Settings");
  settings->SetPrinterName("PDF Writer");
  prev->SetqvSetPrinter(settings);
  const std::string text = prev->PrinterSettingsToText();
  EXPECT_EQ(text.rfind("object Settings: TqvSetPrinter", 0), 0u) << text;
  EXPECT_NE(text.find("'PDF Writer'"), std::string::npos) << text;
}

struct BadTextCase {
  const char* name;
  const char* text;
};

class BadSnapshotTextTest : public SnapshotTest, public testing::WithParamInterface<BadTextCase> {};

TEST_P(BadSnapshotTextTest, RaisesTheConversionErrorAndChangesNothing) {
  TqvPrev* prev = NewPrev();
  const Bytes before = WriteStream(prev->DefaultSetPrinter());
  EXPECT_THROW(prev->PrinterSettingsFromText(GetParam().text), EConvertError);
  EXPECT_EQ(WriteStream(prev->DefaultSetPrinter()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadSnapshotTextTest,
    testing::Values(BadTextCase{"Empty", ""}, BadTextCase{"Garbage", "not a component"},
                    BadTextCase{"Unterminated", "object Default: TqvSetPrinter\n  DevDataSize = "}),
    [](const testing::TestParamInfo<BadTextCase>& info) { return info.param.name; });

// Names that are words of the text form round-trip like any other.
class KeywordNameSnapshotTest : public SnapshotTest,
                                public testing::WithParamInterface<const char*> {};

TEST_P(KeywordNameSnapshotTest, TextRoundTripKeepsTheSettings) {
  TqvPrev* prev = NewPrev();
  auto* settings = new TqvSetPrinter(&form_);
  settings->SetName(GetParam());
  settings->SetPrinterName("PDF Writer");
  prev->SetqvSetPrinter(settings);
  const std::string text = prev->PrinterSettingsToText();
  EXPECT_EQ(text.rfind(std::string("object ") + GetParam() + ": TqvSetPrinter", 0), 0u) << text;
  const Bytes stream = WriteStream(settings);
  ASSERT_NO_THROW(prev->PrinterSettingsFromText(text));
  EXPECT_EQ(settings->Name(), GetParam());
  EXPECT_EQ(settings->PrinterName(), "PDF Writer");
  EXPECT_EQ(WriteStream(settings), stream);
}

INSTANTIATE_TEST_SUITE_P(Names, KeywordNameSnapshotTest,
                         testing::Values("Item", "End", "Object", "Inherited", "Inline"));

// The printer settings hold no components; the smallest text that would make
// a control its own parent is refused before any component is made.
TEST_F(SnapshotTest, TextHoldingComponentsIsAReadError) {
  TqvPrev* prev = NewPrev();
  const Bytes before = WriteStream(prev->DefaultSetPrinter());
  const Bytes text = DataFile("snapshot-panel-inside-itself.txt");
  EXPECT_THROW(prev->PrinterSettingsFromText(std::string(text.begin(), text.end())), EReadError);
  EXPECT_EQ(prev->DefaultSetPrinter()->ComponentCount(), 0);
  EXPECT_EQ(WriteStream(prev->DefaultSetPrinter()), before);
}

// A well-formed text the reader cannot use is the reader's error.
TEST_F(SnapshotTest, UnknownPropertyIsAReadError) {
  TqvPrev* prev = NewPrev();
  EXPECT_THROW(prev->PrinterSettingsFromText("object Default: TqvSetPrinter\n  Bogus = 1\nend\n"),
               EReadError);
}

TEST_F(SnapshotTest, LoadedTakesTheSnapshot) {
  TqvPrev* stored = NewPrev();
  stored->SetName("qvPrev1");
  const Bytes stream = WriteStream(stored);
  stored->Free();
  TqvPrev* prev = NewPrev();
  EXPECT_EQ(prev->PrinterSettingsText(), "");
  ReadStream(stream, prev);
  EXPECT_FALSE(prev->PrinterSettingsText().empty());
  EXPECT_EQ(prev->PrinterSettingsText(), prev->PrinterSettingsToText());
}

// The printer object switched behind the component's back is brought back to
// the linked settings.
TEST_F(SnapshotTest, BeginDocRestoresTheLinkedSettings) {
  TqvPrev* prev = NewPrev();
  Printer()->SetPrinterIndex(1);
  ASSERT_EQ(CurrentPrinter(), "PDF Writer");
  prev->BeginDoc();
  prev->EndDoc();
  EXPECT_EQ(CurrentPrinter(), "Canon MF4570dn");
  EXPECT_EQ(prev->PrinterSettingsText(), prev->PrinterSettingsToText());
}

// Without printers BeginDoc takes no new snapshot but restores the one
// Loaded took.
TEST_F(SnapshotTest, WithoutPrintersBeginDocRestoresTheLoadedSnapshot) {
  TqvPrev* stored = NewPrev();
  stored->SetName("qvPrev1");
  stored->DefaultSetPrinter()->SetOrientation(1);
  stored->DefaultSetPrinter()->CaptureDevMode();
  const Bytes landscape = WriteStream(stored);
  stored->DefaultSetPrinter()->SetOrientation(0);
  stored->DefaultSetPrinter()->CaptureDevMode();
  const Bytes portrait = WriteStream(stored->DefaultSetPrinter());
  stored->Free();

  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  ReadStream(landscape, prev);
  const std::string snapshot = prev->PrinterSettingsText();
  ASSERT_FALSE(snapshot.empty());
  ReadStream(portrait, prev->DefaultSetPrinter());
  ASSERT_NE(prev->PrinterSettingsToText(), snapshot);
  prev->BeginDoc();
  prev->EndDoc();
  EXPECT_EQ(prev->PrinterSettingsToText(), snapshot);
  EXPECT_EQ(prev->PrinterSettingsText(), snapshot);
}
