/*
 * Tests the conversion between component streams and their text form in both directions. Most
 * cases spell a stream in hexadecimal, convert it to text and back, and demand the same bytes, so
 * the text has to keep how a value was stored and not just the value. Malformed texts must raise a
 * parser error with an exact message and line. Sample components and stored seed files then put
 * the same two conversions to work on whole streams.
 */
#include <gtest/gtest.h>

#include "platform/classes/exceptions.h"
#include "tests/classes/sample_components.h"
#include "tests/classes/stream_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/test_paths.h"

namespace {

// An object T of class TX with the given property bytes and no children.
std::string Object(const std::string& properties) {
  // Each name follows its length byte. The first 00 ends the property list and the second the list
  // of children, so the given properties must not bring an end mark of their own.
  return "'TPF0' 02 'TX' 01 'T' " + properties + " 00 00";
}

TEST(ObjectText, TextOfAComponentStream) {
  // Numbers are little-endian: 41 01 is 0x0141 = 321 and 2C 01 is 0x012C = 300. The wide string
  // holds the units 0x81EA and 0x52D5, which the text shows as #33258#21205. In Panels, 01 opens
  // an item and 00 closes it, so the second item is empty and the last 00 ends the collection.
  const Bytes bytes =
      Hex("'TPF0' 0B 'TSampleForm' 05 'Form1' "
          "04 'Left' 03 41 01 "
          "0B 'BorderIcons' 0B 0C 'biSystemMenu' 00 "
          "07 'Caption' 06 05 'Form1' "
          "09 'Font.Name' 12 02 00 00 00 EA 81 D5 52 "
          "06 'Panels' 0E 01 05 'Width' 03 2C 01 00 01 00 00 "
          "04 'Data' 0A 02 00 00 00 AB CD "
          "05 'Value' 01 06 00 02 09 00 "
          "00 "
          "0C 'TSpeedButton' 0C 'SpeedButton1' 07 'OnClick' 07 11 'SpeedButton1Click' 00 00 "
          "00");
  EXPECT_EQ(BinaryToText(bytes),
            "object Form1: TSampleForm\n"
            "  Left = 321\n"
            "  BorderIcons = [biSystemMenu]\n"
            "  Caption = 'Form1'\n"
            "  Font.Name = #33258#21205\n"
            "  Panels = <\n"
            "    item\n"
            "      Width = 300\n"
            "    end\n"
            "    item\n"
            "    end>\n"
            "  Data = {\n"
            "    ABCD}\n"
            "  Value = (\n"
            "    ''\n"
            "    9)\n"
            "  object SpeedButton1: TSpeedButton\n"
            "    OnClick = SpeedButton1Click\n"
            "  end\n"
            "end\n");
}

class ExactRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(ExactRoundTrip, BinaryToTextToBinaryGivesTheSameBytes) {
  const Bytes bytes = Hex(GetParam());
  const std::string text = BinaryToText(bytes);
  // Comparing hexadecimal text makes a mismatch readable, and the intermediate text is printed to
  // show which direction went wrong.
  EXPECT_EQ(ToHex(TextToBinary(text)), ToHex(bytes)) << text;
}

// These streams hold values that a plain text form would lose. The number 5 stored as 03 05 00
// must not come back as 02 05; the identifier 'True' under tag 07 must stay apart from the boolean
// tag 09; the extended value ending in FB 3F has more significant bits than a double. Some strings
// are not valid text at all, such as the lone surrogate D800 or the bytes FF 41 C2. The 80 digits
// '7' make 40 bytes, matching the length 28 in hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Values, ExactRoundTrip,
    testing::Values(
        Object("01 'a' 02 33 01 'b' 03 99 0B 01 'c' 03 38 FF 01 'd' 04 00 00 01 00"),
        // integers stored wider than needed
        Object("01 'a' 03 05 00 01 'b' 04 FF FF FF FF 01 'c' 13 01 00 00 00 00 00 00 00"),
        Object("01 'i' 13 00 00 00 80 FF FF FF FF"),
        // every string tag, with and without characters outside ASCII
        Object("01 'a' 06 04 'it' 27 's' 01 'b' 06 03 41 0D 0A 01 'c' 0C 03 00 00 00 'abc'"),
        Object("01 'a' 14 06 00 00 00 E8 87 AA E5 8B 95 01 'b' 14 02 00 00 00 'ok' "
               "01 'c' 14 03 00 00 00 FF 41 C2"),
        Object("01 'a' 12 02 00 00 00 EA 81 D5 52 01 'b' 12 02 00 00 00 41 00 E9 00 "
               "01 'c' 12 00 00 00 00 01 'd' 12 01 00 00 00 00 D8"),
        Object("01 'a' 14 04 00 00 00 'x' C2 85 'y'"),
        // identifiers, including ones the text would read as other values
        Object("01 'a' 07 0F 'qvPrev1.Default' 01 'b' 07 04 'True' 01 'c' 07 03 'nil' "
               "01 'd' 07 03 'a b' 01 'e' 08 01 'f' 09 01 'g' 0D 01 'h' 00"),
        // floats: exact doubles, raw extended, the other float tags
        Object("01 'a' 05 00 00 00 00 00 00 00 80 FF 3F 01 'b' 05 CD CC CC CC CC CC CC CC FB 3F "
               "01 'c' 05 00 00 00 00 00 00 00 C0 FF 7F 01 'd' 05 00 00 00 00 00 00 00 00 00 80"),
        Object("01 'a' 0F 00 00 C0 3F 01 'b' 15 9A 99 99 99 99 99 B9 3F "
               "01 'c' 11 00 00 00 00 00 00 F0 3F 01 'd' 10 F8 FF FF FF FF FF FF FF "
               "01 'e' 10 10 27 00 00 00 00 00 00 01 'f' 15 00 00 00 00 00 00 F8 7F"),
        // sets, lists, binaries, collections with and without item order
        Object("01 'a' 0B 00 01 'b' 0B 02 'aa' 02 'bb' 00 01 'c' 01 00 "
               "01 'd' 01 01 02 02 01 00 06 00 00 00"),
        Object("01 'a' 0A 00 00 00 00 01 'b' 0A 28 00 00 00 " + std::string(80, '7')),
        Object("01 'a' 0E 00 01 'b' 0E 01 00 02 05 01 01 'w' 02 01 00 01 00 00"),
        // component flags, child position, a component without a name
        "'TPF0' 02 'TX' 01 'T' 00 F1 02 'TY' 01 'U' 00 00 F2 02 05 02 'TZ' 00 00 00 "
        "F4 02 'TW' 01 'V' 00 00 00",
        // class and component names that are words of the text form
        "'TPF0' 02 'TX' 04 'Item' 00 02 'TX' 03 'End' 00 00 06 'Object' 09 'Inherited' 00 00 "
        "F4 06 'Inline' 06 'Object' 00 00 04 'item' 00 00 00 00"));

struct BadText {
  std::string text;
  const char* message;
};

class MalformedText : public testing::TestWithParam<BadText> {};

// The whole message is compared, so a change of wording in the parser needs the same change in the
// list below.
TEST_P(MalformedText, RaisesAParserErrorNamingTheLine) {
  try {
    TextToBinary(GetParam().text);
    FAIL() << "no error";
  } catch (const EParserError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedText,
    testing::Values(
        BadText{"", "Line 1: 'object' expected"},
        BadText{"thing A: TA\nend\n", "Line 1: 'object' expected"},
        BadText{"object A: TA\n  X = 'abc\nend\n", "Line 2: Unterminated string"},
        BadText{"object A: TA\n  X = #70000\nend\n",
                "Line 2: Character code out of range (0 to 65535)"},
        BadText{"object A: TA\n  X = #\nend\n", "Line 2: Invalid character code after '#'"},
        BadText{"object A: TA\n  X = !utf8 'a'#300\nend\n",
                "Line 2: Character code #300 does not fit a byte string"},
        BadText{"object A: TA\n  X = {ABC}\nend\n",
                "Line 2: Binary data with an odd number of hexadecimal digits"},
        BadText{"object A: TA\n  X = {AG}\nend\n", "Line 2: Invalid hexadecimal digit 'G'"},
        BadText{"object A: TA\n  X = (1 2\nend\n", "Line 3: A value expected, not 'end'"},
        BadText{"object A: TA\n  X = [a b]\nend\n", "Line 2: ',' expected"},
        BadText{"object A: T" + std::string(239, 'x') + "\nend\n",
                "Line 1: Class name longer than 239 bytes"},
        BadText{"object A: TA\n  X = (1\n null)\nend\n",
                "Line 3: Null cannot be a value in a list"},
        BadText{"object A: TA\n  X = !int8 300\nend\n", "Line 2: 300 does not fit !int8"},
        BadText{"object A: TA\n  X = !bogus 1\nend\n", "Line 2: Unknown value marker !bogus"},
        BadText{"object A: TA\n  X = 99999999999999999999\nend\n",
                "Line 2: Invalid integer 99999999999999999999"},
        BadText{"object A: TA\n  X = 1\n", "Line 3: 'end' expected"},
        BadText{"object A: TA\n  X 1\nend\n", "Line 2: '=' expected"},
        BadText{"object A: TA\nend\nend\n", "Line 3: Text after the final 'end'"},
        BadText{"object A: TA\n  X = ?\nend\n", "Line 2: Invalid character '?' (code 63)"},
        BadText{"object A: TA\n  X = <item Y = 1>\nend\n", "Line 2: A property name expected"}),
    [](const auto& info) { return CaseName(info.index, info.param.message); });

TEST(ObjectText, SkipsAByteOrderMarkAtTheStart) {
  // The escape \xBF ends before the 'o' because that is no hexadecimal digit; a text starting with
  // a to f would need a split literal here.
  EXPECT_EQ(TextToBinary("\xEF\xBB\xBFobject A: TA\nend\n"), TextToBinary("object A: TA\nend\n"));
}

// The parentheses balance, so depth alone is the reason for refusal. It has to arrive as a parser
// error rather than as an exhausted stack.
TEST(MalformedTextNesting, AbsurdNestingIsRefused) {
  std::string text = "object A: TA\n X = ";
  text += std::string(500, '(') + std::string(500, ')') + "\nend\n";
  EXPECT_THROW(TextToBinary(text), EParserError);
}

TEST(ObjectText, ReadsWhatItWritesForTheSampleComponents) {
  TOwned<TSampleForm> form(new TSampleForm(nullptr));
  form->SetName("Form1");
  // The form is the owner and frees the widget, hence the raw pointer. Ownership also makes the
  // widget part of the form's stream.
  auto* widget = new TSampleWidget(form.get());
  widget->SetName("Widget1");
  widget->Caption = "印刷プレビュー";
  // A payload that is not empty brings both defined properties, Payload and Extra, into the
  // stream.
  widget->Payload.assign(100, 0x5A);
  // The stream stores the handler by its name, which must match a method registered for the form's
  // class.
  widget->OnPage = TEvent<TObject*, int>(form.get(), &TSampleForm::WidgetPage, "WidgetPage");
  const Bytes bytes = ComponentBytes(form.get());
  const Bytes back = TextToBinary(BinaryToText(bytes));
  EXPECT_EQ(back, bytes);
  TMemoryStream stream(back);
  TOwned<TComponent> root(stream.ReadComponent(nullptr));
  // Widget1 was never assigned in this test: reading sets the published field from the component
  // of that name.
  EXPECT_EQ(static_cast<TSampleForm*>(root.get())->Widget1->Caption, "印刷プレビュー");
}

}  // namespace

namespace {

// The seed streams of the fuzz targets: the printer-settings stream and the
// test form resource, laid out as the components store them.
class SeedStream : public testing::TestWithParam<const char*> {};

TEST_P(SeedStream, TextFormIsExactBothWays) {
  TMemoryStream binary;
  binary.LoadFromFile(
      SourcePath(std::string("fuzz/corpus/fuzz_binary_reader/") + GetParam() + ".bin"));
  TMemoryStream text;
  text.LoadFromFile(SourcePath(std::string("fuzz/corpus/fuzz_text_parser/") + GetParam() + ".txt"));
  // The stored text must match byte for byte, line ends included, so any change in the layout of
  // the text form requires new seed files.
  EXPECT_EQ(BinaryToText(binary.Bytes()), std::string(text.Bytes().begin(), text.Bytes().end()));
  EXPECT_EQ(TextToBinary(BinaryToText(binary.Bytes())), binary.Bytes());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedStream, testing::Values("printer_settings", "test_form"),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
