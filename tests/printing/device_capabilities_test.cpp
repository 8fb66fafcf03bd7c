/*
 * Checks DeviceCapabilitiesA, the Windows-style query for a printer's papers and bins, against
 * printers described in JSON. Each test first puts such a description in place through a
 * ScopedPrinters object, which has to live as long as the queries. Lists are mostly read in two
 * calls, one without a buffer for the count and one that fills a buffer of that size. Paper and
 * bin names come back as fixed-width elements, not as a list of C strings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/printing/winspool.h"
#include "tests/printing/printer_env.h"

namespace {

std::vector<uint16_t> Codes(const char* device, WORD capability) {
  const int count = DeviceCapabilitiesA(device, nullptr, capability, nullptr, nullptr);
  // An unknown device or capability gives -1, which as a vector size would become a huge unsigned
  // number; clamping makes it an empty list.
  std::vector<uint16_t> codes(std::max(count, 0));
  DeviceCapabilitiesA(device, nullptr, capability, reinterpret_cast<char*>(codes.data()), nullptr);
  return codes;
}

std::vector<std::string> Names(const char* device, WORD capability, int width) {
  const int count = DeviceCapabilitiesA(device, nullptr, capability, nullptr, nullptr);
  std::vector<char> buffer(std::max(count, 0) * width);
  DeviceCapabilitiesA(device, nullptr, capability, buffer.data(), nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    const char* element = buffer.data() + i * width;
    // A name that fills its element has no terminator, so the length must be bounded by the width
    // or the read would run into the next name.
    names.emplace_back(element, strnlen(element, width));
  }
  return names;
}

}  // namespace

TEST(DeviceCapabilities, ListsPapersAndBinsAsParallelArrays) {
  ScopedPrinters printers("two-printers.json");
  const char* canon = "Canon MF4570dn";
  EXPECT_EQ(DeviceCapabilitiesA(canon, nullptr, DC_PAPERS, nullptr, nullptr), 6);
  // Codes and names are tied together by position alone: 13 is fourth here, as "B5 (JIS)" is
  // fourth below.
  EXPECT_EQ(Codes(canon, DC_PAPERS), (std::vector<uint16_t>{9, 8, 11, 13, 1, 5}));
  EXPECT_EQ(Names(canon, DC_PAPERNAMES, kPaperNameBytes),
            (std::vector<std::string>{"A4", "A3", "A5", "B5 (JIS)", "Letter", "Legal"}));
  EXPECT_EQ(Codes(canon, DC_BINS), (std::vector<uint16_t>{7, 4, 15}));
  EXPECT_EQ(Names(canon, DC_BINNAMES, kBinNameBytes),
            (std::vector<std::string>{"自動", "手差し", "カセット1"}));
}

TEST(DeviceCapabilities, NamesThatFillTheElementHaveNoTerminator) {
  // Exactly as long as a paper name element and a bin name element, which leaves no room for a
  // terminator.
  const std::string paper(64, 'P'), bin(24, 'B');
  ScopedPrinters printers(WriteTempFile(
      "full-names.json",
      R"({"printers": [{"name": "Full", "resolution": {"x": 300, "y": 300}, "fields": 771,)"
      R"( "papers": [{"code": 9, "name": "A4", "width": 2480, "height": 3508},)"
      R"( {"code": 300, "name": ")" +
          paper +
          R"(", "width": 100, "height": 100}],)"
          R"( "bins": [{"code": 7, "name": ")" +
          bin + R"("}, {"code": 8, "name": "T"}]}]})"));
  // Filled with 'x' so that a zero found later must have been written by the call.
  std::vector<char> names(2 * kPaperNameBytes, 'x');
  ASSERT_EQ(DeviceCapabilitiesA("Full", nullptr, DC_PAPERNAMES, names.data(), nullptr), 2);
  EXPECT_EQ(std::string(names.data() + kPaperNameBytes, kPaperNameBytes), paper);
  EXPECT_EQ(names[2], '\0') << "shorter names are zero-padded";
  std::vector<char> bins(2 * kBinNameBytes, 'x');
  ASSERT_EQ(DeviceCapabilitiesA("Full", nullptr, DC_BINNAMES, bins.data(), nullptr), 2);
  EXPECT_EQ(std::string(bins.data(), kBinNameBytes), bin);
  // The second bin starts right after the 24 bytes of the first, with no separator between them.
  EXPECT_EQ(bins[kBinNameBytes], 'T');
  EXPECT_EQ(bins[kBinNameBytes + 1], '\0');
}

TEST(DeviceCapabilities, UnknownDeviceOrCapabilityIsMinusOne) {
  ScopedPrinters printers("two-printers.json");
  EXPECT_EQ(DeviceCapabilitiesA("Nobody", nullptr, DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_EQ(DeviceCapabilitiesA(nullptr, nullptr, DC_PAPERS, nullptr, nullptr), -1);
  // The device exists here, so the -1 comes from the capability number alone.
  EXPECT_EQ(DeviceCapabilitiesA("PDF Writer", nullptr, 999, nullptr, nullptr), -1);
}

TEST(DeviceCapabilities, PrinterWithoutBinsReportsNone) {
  ScopedPrinters printers(WriteTempFile(
      "no-bins.json",
      R"({"printers": [{"name": "Bare", "resolution": {"x": 300, "y": 300}, "fields": 2,)"
      R"( "papers": [{"code": 9, "name": "A4", "width": 2480, "height": 3508}]}]})"));
  // An existing printer without bins answers 0, which callers can tell from the -1 for an unknown
  // device.
  EXPECT_EQ(DeviceCapabilitiesA("Bare", nullptr, DC_BINS, nullptr, nullptr), 0);
  EXPECT_EQ(DeviceCapabilitiesA("Bare", nullptr, DC_BINNAMES, nullptr, nullptr), 0);
}

TEST(DeviceCapabilities, PaperSizesAreTenthsOfMillimetres) {
  ScopedPrinters printers("dot-matrix.json");
  // Each of the three papers takes two 32-bit values, width then length, so the second paper is at
  // indices 2 and 3.
  std::vector<int32_t> sizes(2 * 3);
  ASSERT_EQ(DeviceCapabilitiesA("Dot Matrix VP-360", nullptr, DC_PAPERSIZE,
                                reinterpret_cast<char*>(sizes.data()), nullptr),
            3);
  // A4 at 360 x 180 dpi: 2976 x 2105 px.
  EXPECT_EQ(sizes[2], 2100);
  // 2105 * 254 / 180 = 2970.4, rounded to 2970; the width is worked out with the horizontal 360
  // dpi instead, 2976 * 254 / 360 = 2099.7.
  EXPECT_EQ(sizes[3], 2970);
}
