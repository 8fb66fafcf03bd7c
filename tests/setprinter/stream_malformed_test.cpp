// Values the printer-settings component cannot use: each reader keeps what it
// read before the fault, skips the rest of the value and lets the stream go
// on; a value that cannot even be skipped is the class library's read error.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/classes/exceptions.h"
#include "tests/setprinter/component_stream.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

// What ReadDesignValue leaves in the fields. Without printers Loaded does
// nothing, so the fields show exactly what reading left.
struct DesignFields {
  std::string printer;
  uint8_t landscape;
  std::string text;
  int32_t paper;
  int32_t source;
  int32_t reserved;
  std::string applied;
};

// No case sends these names, A3, DMBIN_LOWER or 77, so finding one of them after the read means
// that the reader left the field alone. Printer and applied name differ from each other for the
// same reason: they are not filled at the same moment.
const DesignFields kBefore{"Old", 1, "old", DMPAPER_A3, DMBIN_LOWER, 77, "Old Applied"};

struct MalformedDesignCase {
  const char* title;
  Bytes value;  // what follows the name "DesignValue"
  // Expected fields in the order of DesignFields; kBefore itself where the value must change
  // nothing.
  DesignFields after;
};
// GoogleTest finds this overload through the argument's type and prints the title instead of the
// raw bytes of the struct.
void PrintTo(const MalformedDesignCase& c, std::ostream* os) { *os << c.title; }

// Puts the parts one after another, so that a case can mix literal bytes with kName.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// A string value, tag 0x06 followed by the text. The cases put it where the printer name belongs,
// as the first value of the list.
const Bytes kName = Join({{0x06}, ShortString("Canon")});

class MalformedStream : public SetPrinterTest {
 protected:
  void SetUp() override { UsePrinters("printers/none.json"); }
};

class MalformedDesignValue : public MalformedStream,
                             public testing::WithParamInterface<MalformedDesignCase> {};

// The fields are filled directly before the read, so each expectation compares either a value
// taken from the stream or the untouched one from kBefore. A reader that leaves a byte behind or
// takes one too many would look for the next property name at the wrong place and never set Tag to
// 5.
TEST_P(MalformedDesignValue, KeepsWhatWasReadAndStaysInStep) {
  const MalformedDesignCase& c = GetParam();
  InspectableSetPrinter* component = NewComponent();
  component->FPrinterName = kBefore.printer;
  component->FLandscape = kBefore.landscape;
  component->FReservedText = kBefore.text;
  component->FPaperSize = kBefore.paper;
  component->FDefaultSource = kBefore.source;
  component->FReservedValue = kBefore.reserved;
  component->FAppliedPrinterName = kBefore.applied;

  // The published Tag after the list shows that reading went on in step.
  StreamBuilder builder("TqvSetPrinter", "");
  // Raw gets the case's bytes with their own leading tag, which lets a case send something other
  // than a list.
  builder.Property("DesignValue").Raw(c.value).Property("Tag").Values().WriteInteger(5);
  ReadComponentBytes(builder.Finish(), component);

  EXPECT_EQ(component->FPrinterName, c.after.printer);
  EXPECT_EQ(component->FLandscape, c.after.landscape);
  EXPECT_EQ(component->FReservedText, c.after.text);
  EXPECT_EQ(component->FPaperSize, c.after.paper);
  EXPECT_EQ(component->FDefaultSource, c.after.source);
  EXPECT_EQ(component->FReservedValue, c.after.reserved);
  EXPECT_EQ(component->FAppliedPrinterName, c.after.applied);
  EXPECT_EQ(component->Tag, 5);
}

// A list holds name, orientation, text, paper, source and reserved value, then a 0x00 end mark.
// Fields are kept as they are read, but orientation and applied name change only with a complete
// list: "ListEndsEarly" sends orientation 0 and paper 9 (A4), and expects A4 with the orientation
// still 1. An extra seventh value also makes the list incomplete in this sense, although source 7
// and reserved value 3 before it are kept. In the nested case "Canon" comes after the fault and is
// skipped with the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDesignValue,
    testing::Values(
        MalformedDesignCase{"WideNameAndWideIntegersAreAccepted",
                            Join({{0x01, 0x12, 2, 0, 0, 0, 'H', 0, 'P', 0},
                                  {0x02, 0x01, 0x14, 3, 0, 0, 0, 0xE8, 0x87, 0xAA},
                                  {0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x80, 0x02, 0x80},
                                  {0x00}}),
                            {"HP", 1, "自", -1, -32768, -128, "HP"}},
        MalformedDesignCase{"WrongTagForTheOrientation",
                            Join({{0x01},
                                  kName,
                                  {0x0A, 0, 0, 0, 0},
                                  {0x06, 0x00, 0x02, 0x09},
                                  {0x02, 0x07, 0x02, 0x00, 0x00}}),
                            {"Canon", 1, "old", DMPAPER_A3, DMBIN_LOWER, 77, "Old Applied"}},
        MalformedDesignCase{"ListEndsEarly",
                            Join({{0x01}, kName, {0x02, 0x00, 0x06, 0x00, 0x02, 0x09, 0x00}}),
                            {"Canon", 1, "", DMPAPER_A4, DMBIN_LOWER, 77, "Old Applied"}},
        MalformedDesignCase{"ListHasAnExtraValue",
                            Join({{0x01},
                                  kName,
                                  {0x02, 0x00, 0x06, 0x00, 0x02, 0x09, 0x02, 0x07},
                                  {0x02, 0x03, 0x02, 0x04, 0x00}}),
                            {"Canon", 1, "", DMPAPER_A4, DMBIN_AUTO, 3, "Old Applied"}},
        MalformedDesignCase{"NotAList", {0x02, 0x05}, kBefore},
        MalformedDesignCase{"NestedListWhereTheNameBelongs",
                            Join({{0x01, 0x01, 0x02, 0x01, 0x00}, kName, {0x00}}), kBefore}),
    [](const testing::TestParamInfo<MalformedDesignCase>& info) {
      // Titles become part of the test name, so they must be unique within the suite and hold only
      // letters, digits and underscores.
      return std::string(info.param.title);
    });

// "DevDataSize" that is not an integer counts as 0; "ADevData" is kept only
// when its length is the size read before it.
struct DevDataCase {
  const char* title;
  // The whole value with its tag, so that it can be something other than an integer.
  Bytes sizeValue;
  size_t binaryLength;
  // Follows the length of the binary, not the announced size: 4 announced and 3 bytes sent leaves
  // 3.
  int32_t sizeAfter;
  bool copyKept;
};
void PrintTo(const DevDataCase& c, std::ostream* os) { *os << c.title; }

class MalformedDevData : public MalformedStream, public testing::WithParamInterface<DevDataCase> {};

TEST_P(MalformedDevData, KeepsACopyOnlyOfTheAnnouncedSize) {
  const DevDataCase& c = GetParam();
  InspectableSetPrinter* component = NewComponent();
  StreamBuilder builder("TqvSetPrinter", "");
  builder.Property("DevDataSize").Raw(c.sizeValue);
  // The filler is not zero, so a copied byte can be told from a cleared buffer.
  builder.Property("ADevData").Values().WriteBinary(Bytes(c.binaryLength, 0xA5));
  builder.Property("Tag").Values().WriteInteger(5);
  ReadComponentBytes(builder.Finish(), component);

  EXPECT_EQ(component->FDevDataSize, c.sizeAfter);
  // Must stop the test on a mismatch, because the next check reads through the pointer.
  ASSERT_EQ(bool(component->FDevData), c.copyKept);
  if (c.copyKept) {
    // The last byte shows that the copy reaches its full length. A case that keeps a copy needs a
    // binary of at least one byte, or this index would wrap around.
    EXPECT_EQ(component->FDevData[c.binaryLength - 1], 0xA5);
  }
  EXPECT_EQ(component->Tag, 5);
}

// The string '4' is not converted to a number: the size counts as 0 and the four bytes that follow
// do not match it. With an empty binary both sizes are 0, and still no copy is made. The list
// holding a 4 is skipped as a whole and counts as 0 too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDevData,
    testing::Values(DevDataCase{"Matching", {0x02, 0x04}, 4, 4, true},
                    DevDataCase{"BinaryShorter", {0x02, 0x04}, 3, 3, false},
                    DevDataCase{"BinaryLonger", {0x04, 0x04, 0, 0, 0}, 5, 5, false},
                    DevDataCase{"SizeIsAString", {0x06, 0x01, '4'}, 4, 4, false},
                    DevDataCase{"SizeIsAStringBinaryEmpty", {0x06, 0x01, '4'}, 0, 0, false},
                    DevDataCase{"SizeIsAList", {0x01, 0x02, 0x04, 0x00}, 4, 4, false}),
    [](const testing::TestParamInfo<DevDataCase>& info) { return std::string(info.param.title); });

// A "DevDataSize" given again after "ADevData": the copy is kept only while
// it is exactly the size, and writing claims only the bytes held.
struct LateSizeCase {
  const char* title;
  Bytes lateSize;
  // The late size is taken over even when the copy is dropped, so a size of 200 can stand beside
  // no copy.
  int32_t sizeAfter;
  bool copyKept;
};
void PrintTo(const LateSizeCase& c, std::ostream* os) { *os << c.title; }

class LateDevDataSize : public MalformedStream, public testing::WithParamInterface<LateSizeCase> {};

TEST_P(LateDevDataSize, NeverLeavesACopyOfAnotherSize) {
  const LateSizeCase& c = GetParam();
  InspectableSetPrinter* component = NewComponent();
  StreamBuilder builder("TqvSetPrinter", "");
  // Size and binary agree here, so a copy of two bytes exists when the second size arrives.
  builder.Property("DevDataSize").Values().WriteInteger(2);
  builder.Property("ADevData").Values().WriteBinary(Bytes(2, 0xA5));
  builder.Property("DevDataSize").Raw(c.lateSize);
  builder.Property("Tag").Values().WriteInteger(5);
  ReadComponentBytes(builder.Finish(), component);

  EXPECT_EQ(component->FDevDataSize, c.sizeAfter);
  ASSERT_EQ(bool(component->FDevData), c.copyKept);
  EXPECT_EQ(component->Tag, 5);
  const Bytes written = WriteComponentBytes(component);
  const int64_t at = ValueOffset(written, "ADevData");
  // The offset is used for iterators below, so a property that was not found has to end the test
  // here.
  ASSERT_GE(at, 0);
  // Low byte of the four-byte length after the binary tag 0x0A. In the "Larger" case the size
  // field says 200, but the length written must be 0, since no bytes are held.
  const uint8_t held = c.copyKept ? 2 : 0;
  EXPECT_EQ(Bytes(written.begin() + at, written.begin() + at + 5), (Bytes{0x0A, held, 0, 0, 0}));
}

// 0xC8, 0x00 is 200 with the low byte first. A smaller size drops the copy as well; it is not cut
// down to fit. The unreadable size counts as 0, which no longer matches the two bytes.
INSTANTIATE_TEST_SUITE_P(Cases, LateDevDataSize,
                         testing::Values(LateSizeCase{"Larger", {0x03, 0xC8, 0x00}, 200, false},
                                         LateSizeCase{"Smaller", {0x02, 0x01}, 1, false},
                                         LateSizeCase{"Same", {0x02, 0x02}, 2, true},
                                         LateSizeCase{"Unreadable", {0x06, 0x01, '2'}, 0, false}),
                         [](const testing::TestParamInfo<LateSizeCase>& info) {
                           return std::string(info.param.title);
                         });

// A tag that is no value at all cannot be skipped: the stream is broken.
TEST_F(MalformedStream, UnknownTagInsideDesignValueRaisesEReadError) {
  InspectableSetPrinter* component = NewComponent();
  StreamBuilder builder("TqvSetPrinter", "");
  // The list and its name are good, so the bad tag is met where the orientation belongs, in the
  // middle of the tolerant reader, and the error must still get out of it.
  builder.Property("DesignValue").Raw(Join({{0x01}, kName, {0x3F, 0x00}}));
  EXPECT_THROW(ReadComponentBytes(builder.Finish(), component), EReadError);
}

}  // namespace
