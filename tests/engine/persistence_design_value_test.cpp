// "DesignPaperValue": its bytes as the component writes them, both string
// forms of the bin name on reading, and malformed lists that keep what was
// read before the fault without putting the stream out of step.
#include "components/qvPrev.h"
#include "tests/engine/persistence_fixture.h"
#include "tests/support/case_name.h"

namespace {

// The example entry with the bin name in the form the component writes
// (tag 0x14, UTF-8) or in the UTF-16 form (tag 0x12).
const Bytes kUtf8BinName = {0x14, 0x06, 0x00, 0x00, 0x00, 0xE8, 0x87, 0xAA, 0xE5, 0x8B, 0x95};
const Bytes kUtf16BinName = {0x12, 0x02, 0x00, 0x00, 0x00, 0xEA, 0x81, 0xD5, 0x52};

Bytes DesignPaperValue(const Bytes& binName) {
  return Join({{0x01, 0x06, 0x0E},
               Text("Canon MF4570dn"),
               {0x06, 0x02},
               Text("A4"),
               binName,
               {0x03, 0x33, 0x08, 0x03, 0x99, 0x0B, 0x03, 0x58, 0x02, 0x03, 0x58, 0x02, 0x02, 0x00,
                0x02, 0x33, 0x03, 0x01, 0x08, 0x02, 0x33, 0x03, 0x67, 0x0B, 0x02, 0x09, 0x00}});
}

// A TqvPrev entry holding "DesignPaperValue" with the given value, then
// "Tag" = 5 to show whether the reader is still in step.
Bytes PrevStream(const Bytes& designPaperValue) {
  return Join({Text("TPF0"),
               {0x07},
               Text("TqvPrev"),
               {0x07},
               Text("qvPrev1"),
               {0x10},
               Text("DesignPaperValue"),
               designPaperValue,
               {0x03},
               Text("Tag"),
               {0x02, 0x05, 0x00, 0x00}});
}

class DesignValueTest : public EngineTest {};

}  // namespace

// Written on the Canon of two-printers.json: A4 at 600 dpi with 120-pixel
// margins is the example entry.
TEST_F(DesignValueTest, WritesTheExampleBytes) {
  TqvPrev* prev = NewPrev();
  const Bytes stream = WriteStream(prev);
  const Bytes expected = DesignPaperValue(kUtf8BinName);
  const Bytes written = AfterProperty(stream, "DesignPaperValue");
  ASSERT_GE(written.size(), expected.size());
  EXPECT_EQ(Bytes(written.begin(), written.begin() + long(expected.size())), expected);
  EXPECT_EQ(prev->DesignPrinterName(), "Canon MF4570dn");
  EXPECT_EQ(prev->DesignPaperName(), "A4");
  EXPECT_EQ(prev->DesignBinName(), "自動");
  EXPECT_EQ(prev->DesignPaperSize(), 9);
}

TEST_F(DesignValueTest, LandscapeIsWrittenAsOne) {
  TqvPrev* prev = NewPrev();
  prev->qvSetPrinter()->SetOrientation(1);
  const Bytes written = AfterProperty(WriteStream(prev), "DesignPaperValue");
  // List tag, three strings (16, 4 and 11 bytes), four 16-bit integers (the
  // geometry is not recomputed before BeginDoc): the orientation is at 44.
  ASSERT_GT(written.size(), 45u);
  EXPECT_EQ(written[44], 0x02);
  EXPECT_EQ(written[45], 0x01);
  EXPECT_EQ(prev->DesignLandscape(), 0);  // only written, not kept
}

// On the dot-matrix printer (360 dpi across, 180 down) the vertical
// resolution is stored first, and read back first.
TEST_F(DesignValueTest, VerticalResolutionComesBeforeTheHorizontalOne) {
  UsePrinters("dot-matrix.json");
  TqvPrev* written = NewPrev();
  ASSERT_EQ(written->DpiX(), 360);
  ASSERT_EQ(written->DpiY(), 180);
  const Bytes stream = WriteStream(written);
  EXPECT_NE(Find(AfterProperty(stream, "DesignPaperValue"), {0x03, 0xB4, 0x00, 0x03, 0x68, 0x01}),
            std::string::npos);
  UsePrinters("none.json");
  TqvPrev* read = NewPrev();
  ReadStream(stream, read);
  EXPECT_EQ(read->DpiY(), 180);
  EXPECT_EQ(read->DpiX(), 360);
}

class DesignValueReadTest : public EngineTest, public testing::WithParamInterface<Bytes> {};

// Without a printer nothing overwrites the geometry that was read.
TEST_P(DesignValueReadTest, ReadsEveryValue) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  ReadStream(PrevStream(DesignPaperValue(GetParam())), prev);
  EXPECT_EQ(prev->DesignPrinterName(), "Canon MF4570dn");
  EXPECT_EQ(prev->DesignPaperName(), "A4");
  EXPECT_EQ(prev->DesignBinName(), "自動");
  EXPECT_EQ(prev->PageWidth(), 2099);
  EXPECT_EQ(prev->PageHeight(), 2969);
  EXPECT_EQ(prev->DpiY(), 600);
  EXPECT_EQ(prev->DpiX(), 600);
  EXPECT_EQ(prev->DesignLandscape(), 0);
  EXPECT_EQ(prev->PrintableLeft(), 51);
  EXPECT_EQ(prev->PrintableRight(), 2049);
  EXPECT_EQ(prev->PrintableTop(), 51);
  EXPECT_EQ(prev->PrintableBottom(), 2919);
  EXPECT_EQ(prev->DesignPaperSize(), 9);
  EXPECT_EQ(prev->Tag, 5);
}

INSTANTIATE_TEST_SUITE_P(BinNameForms, DesignValueReadTest,
                         testing::Values(kUtf8BinName, kUtf16BinName), [](const auto& info) {
                           return CaseName(info.param[0] == 0x12 ? "utf16" : "utf8");
                         });

struct MalformedCase {
  const char* name;
  Bytes value;
  const char* printerName;  // what value 1 holds afterwards
  int pageWidth;            // value 4
  int pageHeight;           // value 5
};

class MalformedDesignValueTest : public EngineTest,
                                 public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDesignValueTest, KeepsWhatWasReadAndStaysInStep) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  ASSERT_NO_THROW(ReadStream(PrevStream(GetParam().value), prev));
  EXPECT_EQ(prev->DesignPrinterName(), GetParam().printerName);
  EXPECT_EQ(prev->PageWidth(), GetParam().pageWidth);
  EXPECT_EQ(prev->PageHeight(), GetParam().pageHeight);
  EXPECT_EQ(prev->Tag, 5);
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedDesignValueTest,
                         testing::Values(
                             // An integer where the list should begin.
                             MalformedCase{"NoList", {0x02, 0x07}, "", 0, 0},
                             // The list ends after the fourth value.
                             MalformedCase{"ShortList",
                                           Join({{0x01, 0x06, 0x01},
                                                 Text("P"),
                                                 {0x06, 0x00, 0x06, 0x00},
                                                 {0x03, 0x33, 0x08, 0x00}}),
                                           "P", 2099, 0},
                             // A string where the page height should be, then the rest of the
                             // list and a nested list to skip.
                             MalformedCase{"WrongTag",
                                           Join({{0x01, 0x06, 0x01},
                                                 Text("P"),
                                                 {0x06, 0x00, 0x06, 0x00},
                                                 {0x03, 0x33, 0x08, 0x06, 0x01},
                                                 Text("x"),
                                                 {0x01, 0x02, 0x01, 0x00},
                                                 {0x02, 0x09, 0x00}}),
                                           "P", 2099, 0}),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                           return info.param.name;
                         });
