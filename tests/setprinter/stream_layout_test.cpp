// The bytes a printer-settings component writes into a component stream.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/setprinter/component_stream.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// A range outside the stream gives an empty result, so that a wrong offset shows up as a failed
// comparison and not as a read past the end. The last three bytes of a 3401-byte stream, at 3398,
// just fit.
Bytes Slice(const Bytes& bytes, int64_t offset, size_t count) {
  if (offset < 0 || size_t(offset) + count > bytes.size()) return {};
  return Bytes(bytes.begin() + offset, bytes.begin() + offset + int64_t(count));
}

// Builds a fixed-size character field: "A4" in 32 bytes is two letters and thirty zeros. A longer
// text would be cut to size without a terminating zero.
Bytes Padded(const std::string& text, size_t size) {
  Bytes bytes = TextBytes(text);
  bytes.resize(size, 0);
  return bytes;
}

class StreamLayout : public SetPrinterTest {};

// The "Default" component of the test form, selected on "Canon MF4570dn"
// with its default device mode (156 public and 3120 private bytes).
TEST_F(StreamLayout, SelectedPrinterAsInTheFormResource) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* component = NewSelectedComponent();
  // The name is part of the stream, so its length shifts each offset that follows it.
  component->SetName("Default");
  const Bytes stream = WriteComponentBytes(component);

  // Stops the test at a wrong size, because the memcmp at the end reads 3276 bytes from a fixed
  // offset without a check.
  ASSERT_EQ(stream.size(), 3401u);
  // The binary value starts at 78 with a tag byte and a four-byte count, so its content starts at
  // 83. It is 156 + 3120 = 3276 bytes long, which puts the next property at 3359.
  constexpr int64_t kDevMode = 83;
  // Numbers are stored with the low byte first: CC 0C is 0x0CCC, or 3276. A short string takes a
  // length byte and its text, so the class name fills 1 + 13 bytes from 4 and the component name
  // begins at 18. As a property value it has the tag 06 in front: the printer name takes 1 + 1 +
  // 14 = 16 bytes, from 38 to 54.
  const struct {
    int64_t offset;
    Bytes bytes;
    const char* meaning;
  } expected[] = {
      {0, TextBytes("TPF0"), "signature"},
      {4, ShortString("TqvSetPrinter"), "class name"},
      {18, ShortString("Default"), "component name"},
      {26, ShortString("PrinterName"), "property name"},
      {38, Concat({{0x06}, ShortString("Canon MF4570dn")}), "short string"},
      {54, ShortString("DevDataSize"), "property name"},
      {66, {0x03, 0xCC, 0x0C}, "16-bit integer 3276"},
      {69, ShortString("ADevData"), "property name"},
      {78, {0x0A, 0xCC, 0x0C, 0x00, 0x00}, "binary of 3276 bytes"},
      {kDevMode, Padded("Canon MF4570dn", 32), "dmDeviceName"},
      {kDevMode + 36, {156, 0, 0x30, 0x0C}, "dmSize 156, dmDriverExtra 3120"},
      {kDevMode + 40, {0x03, 0x57, 0x01, 0x00}, "dmFields"},
      {kDevMode + 44, {1, 0, 9, 0}, "dmOrientation 1, dmPaperSize 9"},
      {kDevMode + 56, {7, 0}, "dmDefaultSource 7"},
      {kDevMode + 70, Padded("A4", 32), "dmFormName"},
      {3359, ShortString("DesignValue"), "property name"},
      {3371, {0x01}, "list"},
      {3372, Concat({{0x06}, ShortString("Canon MF4570dn")}), "printer name"},
      {3388, {0x02, 0x00}, "portrait"},
      {3390, {0x06, 0x00}, "empty reserved text"},
      {3392, {0x02, 0x09}, "A4"},
      {3394, {0x02, 0x07}, "automatic bin"},
      {3396, {0x02, 0x00}, "reserved integer"},
      {3398, {0x00, 0x00, 0x00}, "end of list, properties, children"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(Slice(stream, e.offset, e.bytes.size()), e.bytes)
        << e.meaning << " at offset " << e.offset;
  // The device mode is the component's copy, byte for byte.
  EXPECT_EQ(std::memcmp(&stream[kDevMode], component->FDevData.get(), 3276), 0);
}

// Whether printers are installed or not, a component that never captured a
// device mode stores no name and empty values.
TEST_F(StreamLayout, NewComponentWritesEmptyValues) {
  for (const char* file : {"printers/two-printers.json", "printers/none.json"}) {
    UsePrinters(file);
    InspectableSetPrinter* component = NewComponent();
    component->SetName("Fresh");
    // PrinterName is absent because it is empty, while the component's own three values are
    // written even so. The list holds six empty entries between 01 and 00: text, integer, text and
    // three integers. The last two zeros close the properties and the children.
    const Bytes expected = Concat(
        {TextBytes("TPF0"),
         ShortString("TqvSetPrinter"),
         ShortString("Fresh"),
         ShortString("DevDataSize"),
         {0x02, 0x00},
         ShortString("ADevData"),
         {0x0A, 0x00, 0x00, 0x00, 0x00},
         ShortString("DesignValue"),
         {0x01, 0x06, 0x00, 0x02, 0x00, 0x06, 0x00, 0x02, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00},
         {0x00, 0x00}});
    EXPECT_EQ(WriteComponentBytes(component), expected) << file;
    // Freed before the next round gives another component of the same owner the name "Fresh".
    component->Free();
  }
}

// The published name takes the property writer's UTF-16 rule, the list the
// component's own UTF-8 rule.
TEST_F(StreamLayout, JapaneseNameIsWideInPrinterNameAndUtf8InDesignValue) {
  UsePrinters("printers/japanese-name.json");
  const std::string name = "試験用プリンタ";
  const std::u16string wide = u"試験用プリンタ";
  Bytes utf16;
  // Low byte first: U+8A66, the first character, becomes 66 8A.
  for (char16_t unit : wide) {
    utf16.push_back(uint8_t(unit));
    utf16.push_back(uint8_t(unit >> 8));
  }
  InspectableSetPrinter* written = NewSelectedComponent();
  const Bytes stream = WriteComponentBytes(written);

  // Tag 12 is followed by a four-byte count of UTF-16 units, not of bytes: 7 for this name, then
  // 14 bytes of text. The slice is therefore 5 + 14 bytes long.
  const int64_t printerName = ValueOffset(stream, "PrinterName");
  EXPECT_EQ(Slice(stream, printerName, 5 + utf16.size()),
            Concat({{0x12, uint8_t(wide.size()), 0, 0, 0}, utf16}));
  // In the list, tag 14 counts UTF-8 bytes: seven characters of three bytes each make 21. The
  // slice begins with the list's own 01, hence six bytes before the text.
  const int64_t designValue = ValueOffset(stream, "DesignValue");
  EXPECT_EQ(Slice(stream, designValue, 6 + name.size()),
            Concat({{0x01, 0x14, uint8_t(name.size()), 0, 0, 0}, TextBytes(name)}));

  // Each is read on its own: the published one alone, then the list alone.
  InspectableSetPrinter* published = NewComponent();
  // The stream holds only the captured value, so the name can have come from nowhere but the
  // published property.
  ReadComponentBytes(StreamBuilder("TqvSetPrinter", "")
                         .Property("PrinterName")
                         .Raw(Slice(stream, printerName, 5 + utf16.size()))
                         .Finish(),
                     published);
  EXPECT_EQ(published->FPrinterName, name);
  InspectableSetPrinter* listed = NewComponent();
  ReadComponentBytes(StreamBuilder("TqvSetPrinter", "").DesignValue(name, 0, "", 9, 7, 0).Finish(),
                     listed);
  // The list alone is enough for PrinterName() to report the printer, without any PrinterName
  // property in the stream.
  EXPECT_EQ(listed->FAppliedPrinterName, name);
  EXPECT_EQ(listed->PrinterName(), name);
}

// The design position comes from TComponent, between the published
// properties and the component's own values.
TEST_F(StreamLayout, DesignPositionPrecedesTheOwnValues) {
  UsePrinters("printers/two-printers.json");
  InspectableSetPrinter* written = NewSelectedComponent();
  // Left is packed into the low 16 bits and Top into the high ones: 300 and 40.
  written->SetDesignInfo(int32_t(uint32_t(40) << 16 | 300));
  const Bytes stream = WriteComponentBytes(written);

  const int64_t left = ValueOffset(stream, "Left");
  const int64_t top = ValueOffset(stream, "Top");
  ASSERT_GT(left, ValueOffset(stream, "PrinterName"));
  // Each integer takes the smallest form that holds it: 300 is 0x012C and needs the 16-bit tag 03,
  // while 40 fits in one byte after tag 02.
  EXPECT_EQ(Slice(stream, left, 3), Bytes({0x03, 0x2C, 0x01}));
  EXPECT_EQ(Slice(stream, top, 2), Bytes({0x02, 40}));
  EXPECT_LT(top, ValueOffset(stream, "DevDataSize"));

  InspectableSetPrinter* read = NewComponent();
  ReadComponentBytes(stream, read);
  // Comparing the packed value checks that reading joins both halves again.
  EXPECT_EQ(read->DesignInfo(), written->DesignInfo());
}

}  // namespace
