/*
 * Checks how single values are encoded in a component stream, byte by byte. The integer and string
 * tests write a value, compare the bytes and read the value back, so writer and reader are tested
 * against fixed bytes and not merely against each other. Reads that meet a wrong tag, a short
 * stream or an excessive length must fail with an exact message and offset. The last part covers
 * the ten-byte extended format and its conversion to and from double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/classes/exceptions.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/value_reader.h"
#include "tests/classes/stream_bytes.h"
#include "tests/support/case_name.h"

namespace {

struct IntegerCase {
  int64_t value;
  const char* bytes;
};

class IntegerEncoding : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerEncoding, SmallestTagAndSignExtendedReadBack) {
  const IntegerCase c = GetParam();
  const Bytes bytes = ValueBytes([&](ValueWriter& w) { w.WriteInteger(c.value); });
  // The expected text is compared as it stands, so it has to be in the form ToHex gives: capital
  // digits, single spaces, no quoted text.
  EXPECT_EQ(ToHex(bytes), c.bytes);
  TMemoryStream stream(bytes);
  EXPECT_EQ(ValueReader(stream).ReadInt64(), c.value);
}

// The cases sit on both sides of each change of width. 128 needs 03 80 00, because 02 80 reads
// back as -128; -129 is 0xFF7F and so 03 7F FF. 2 to the power 31 is one more than four signed
// bytes can hold and takes the eight-byte tag 13.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerEncoding,
    testing::Values(IntegerCase{2969, "03 99 0B"}, IntegerCase{51, "02 33"},
                    IntegerCase{-200, "03 38 FF"}, IntegerCase{0, "02 00"},
                    IntegerCase{127, "02 7F"}, IntegerCase{128, "03 80 00"},
                    IntegerCase{-128, "02 80"}, IntegerCase{-129, "03 7F FF"},
                    IntegerCase{32767, "03 FF 7F"}, IntegerCase{32768, "04 00 80 00 00"},
                    IntegerCase{-32769, "04 FF 7F FF FF"}, IntegerCase{3276, "03 CC 0C"},
                    IntegerCase{int64_t(1) << 31, "13 00 00 00 80 00 00 00 00"}),
    [](const auto& info) { return CaseName(info.param.value); });

struct StringCase {
  const char* text;
  bool unicodeRule;  // the published-property writer's rule
  const char* bytes;
};

class StringEncoding : public testing::TestWithParam<StringCase> {};

TEST_P(StringEncoding, TagByRuleAndSameTextReadBack) {
  const StringCase c = GetParam();
  const Bytes bytes = ValueBytes([&](ValueWriter& w) {
    c.unicodeRule ? w.WriteUnicodeString(c.text) : w.WriteString(c.text);
  });
  // Passing the expected text through Hex first allows quoted characters in the cases.
  EXPECT_EQ(ToHex(bytes), ToHex(Hex(c.bytes)));
  TMemoryStream stream(bytes);
  EXPECT_EQ(ValueReader(stream).ReadString(), c.text);
}

// Under the Unicode rule the wide tag 12 is used unless the UTF-8 form is shorter than two bytes
// per UTF-16 unit. The two-character text has 6 bytes against 4 and goes wide; 14 ASCII characters
// have 14 against 28 and do not. Empty text, 0 against 0, and the character outside the BMP, 4
// against 4, are ties and go wide. The length after tag 12 counts units, the one after 14 counts
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Rules, StringEncoding,
    testing::Values(StringCase{"自動", false, "14 06 00 00 00 E8 87 AA E5 8B 95"},
                    StringCase{"自動", true, "12 02 00 00 00 EA 81 D5 52"},
                    StringCase{"Canon MF4570dn", false, "06 0E 'Canon MF4570dn'"},
                    StringCase{"Canon MF4570dn", true, "06 0E 'Canon MF4570dn'"},
                    // 8 UTF-8 bytes < 2 * 6 units: the ANSI rule, which gives UTF-8
                    StringCase{"Abcde自", true, "14 08 00 00 00 'Abcde' E8 87 AA"},
                    StringCase{"", false, "06 00"}, StringCase{"", true, "12 00 00 00 00"},
                    // a character outside the BMP takes two UTF-16 units
                    StringCase{"\xF0\x9F\x98\x80", true, "12 02 00 00 00 3D D8 00 DE"}),
    [](const auto& info) {
      // The rule is part of the name because the ASCII text gives the same bytes under both, and
      // gtest requires unique names.
      return CaseName(info.param.unicodeRule ? "unicode_rule" : "ansi_rule", info.param.bytes);
    });

TEST(StringEncoding, LongAsciiTextIsALongString) {
  const std::string text(300, 'x');
  const Bytes bytes = ValueBytes([&](ValueWriter& w) { w.WriteString(text); });
  // 300 does not fit the single length byte of tag 06, so tag 0C follows with four bytes: 2C 01 00
  // 00 is 0x012C = 300.
  EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 5)), "0C 2C 01 00 00");
  TMemoryStream stream(bytes);
  EXPECT_EQ(ValueReader(stream).ReadString(), text);
}

// The two units are 0x0041 and 0xD800. The second has no partner and becomes U+FFFD, which is EF
// BF BD in UTF-8.
TEST(StringEncoding, WideStringWithALoneSurrogateReadsAsReplacement) {
  TMemoryStream stream(Hex("12 02 00 00 00 41 00 00 D8"));
  EXPECT_EQ(ValueReader(stream).ReadString(), "A\xEF\xBF\xBD");
}

struct WrongTagCase {
  const char* bytes;
  std::function<void(ValueReader&)> read;
  const char* message;
};

class WrongTag : public testing::TestWithParam<WrongTagCase> {};

TEST_P(WrongTag, NamesWhatWasExpectedTheTagAndTheOffset) {
  const WrongTagCase& c = GetParam();
  TMemoryStream stream(Hex(c.bytes));
  ValueReader reader(stream);
  try {
    c.read(reader);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), c.message);
  }
}

// A wrong tag is reported at the offset of the tag: in the first case the integer fills offsets 0
// and 1, so the string tag is at 2. A bad length is reported at the length field, just after the
// tag. Lengths count as unsigned, so 00 00 00 80 is 2147483648 and not negative. In the wide
// string, 3 units need 6 bytes and only 4 follow. ReadInteger refuses the eight-byte tag even for
// the value 0.
INSTANTIATE_TEST_SUITE_P(
    Reads, WrongTag,
    testing::Values(
        WrongTagCase{"02 05 06 00", [](ValueReader& r) { r.ReadInteger(), r.ReadInteger(); },
                     "An integer expected, but found vaString at offset 2"},
        WrongTagCase{"02 05", [](ValueReader& r) { r.ReadString(); },
                     "A string expected, but found vaInt8 at offset 0"},
        WrongTagCase{"13 00 00 00 00 00 00 00 00", [](ValueReader& r) { r.ReadInteger(); },
                     "An integer expected, but found vaInt64 at offset 0"},
        WrongTagCase{"FF", [](ValueReader& r) { r.ReadBoolean(); },
                     "A boolean expected, but found tag 0xFF at offset 0"},
        WrongTagCase{"", [](ValueReader& r) { r.ReadInteger(); },
                     "Unexpected end of the stream: a value expected at offset 0"},
        WrongTagCase{"0C FF FF FF FF 41", [](ValueReader& r) { r.ReadString(); },
                     "Length 4294967295 runs past the end of the stream at offset 1"},
        WrongTagCase{"0A 00 00 00 80", [](ValueReader& r) { r.ReadBinary(); },
                     "Length 2147483648 runs past the end of the stream at offset 1"},
        WrongTagCase{"12 03 00 00 00 41 00 42 00", [](ValueReader& r) { r.ReadString(); },
                     "Length 3 runs past the end of the stream at offset 1"},
        WrongTagCase{"'TPF1'", [](ValueReader& r) { r.ReadSignature(); },
                     "Invalid stream format: the signature \"TPF0\" is missing at offset 0"}),
    [](const auto& info) { return CaseName(info.param.bytes); });

struct FloatCase {
  double value;
  const char* bytes;
};

class ExtendedFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(ExtendedFloat, ConvertsBothWays) {
  const FloatCase c = GetParam();
  const Extended80 bytes = DoubleToExtended(c.value);
  EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.end())), c.bytes);
  const double back = ExtendedToDouble(bytes);
  // NaN compares unequal to itself, so it gets its own check. The other values are compared by
  // their bits, because 0.0 == -0.0 would hide a lost sign.
  if (std::isnan(c.value))
    EXPECT_TRUE(std::isnan(back));
  else
    EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(c.value));
}

// Eight bytes of significand come first, then two with the sign and an exponent biased by 16383,
// low bytes first. For -2.5 the last two are 0xC000, the sign with exponent 1, and the significand
// A0... is 1.25, giving 1.25 * 2. The smallest denormal double, 2 to the power -1074, becomes a
// normal number here: 16383 - 1074 = 15309 = 0x3BCD.
INSTANTIATE_TEST_SUITE_P(Values, ExtendedFloat,
                         testing::Values(FloatCase{1.0, "00 00 00 00 00 00 00 80 FF 3F"},
                                         FloatCase{-2.5, "00 00 00 00 00 00 00 A0 00 C0"},
                                         FloatCase{0.0, "00 00 00 00 00 00 00 00 00 00"},
                                         FloatCase{-0.0, "00 00 00 00 00 00 00 00 00 80"},
                                         FloatCase{0.1, "00 D0 CC CC CC CC CC CC FB 3F"},
                                         FloatCase{std::numeric_limits<double>::denorm_min(),
                                                   "00 00 00 00 00 00 00 80 CD 3B"},
                                         FloatCase{1e300, "00 E0 AC 03 40 E4 21 BF E3 43"},
                                         FloatCase{std::numeric_limits<double>::infinity(),
                                                   "00 00 00 00 00 00 00 80 FF 7F"},
                                         FloatCase{std::numeric_limits<double>::quiet_NaN(),
                                                   "00 00 00 00 00 00 00 C0 FF 7F"}),
                         [](const auto& info) { return CaseName(info.param.value); });

// A double keeps 53 of the 64 significand bits, so 11 are dropped. In the first value these are
// 0x4CD, more than half of 0x800, so the result rounds up to end in D000, as in the 0.1 case
// above.
TEST(ExtendedFloat, RoundsTheLongerSignificandToNearest) {
  // 0.1 as the x87 unit stores it (CDCCCCCCCCCCCCCC, exponent 3FFB) is 0.1 as a double.
  EXPECT_EQ(ExtendedToDouble({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}), 0.1);
  // Beyond the double range: infinity; far below it: zero.
  EXPECT_TRUE(std::isinf(ExtendedToDouble({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F})));
  // Exponent field 1 means 2 to the power -16382, far below the smallest denormal double.
  EXPECT_EQ(ExtendedToDouble({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00}), 0.0);
}

}  // namespace
