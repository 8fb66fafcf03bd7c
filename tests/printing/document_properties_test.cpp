/*
 * Tests DocumentPropertiesA in its three uses: asking for the block size, fetching the default
 * block and merging a caller's settings into the driver's. Most tests take a default block from
 * the fixture, change public fields, mark them in dmFields and send the block back through Merge.
 * The outcome is read through DEVMODEA or at fixed byte offsets, which pins the layout as well as
 * the values.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "platform/printing/winspool.h"
#include "tests/printing/printer_env.h"

namespace {

constexpr const char* kCanon = "Canon MF4570dn";

class DocumentProperties : public testing::Test {
 protected:
  // Asks for the size with mode 0, then has the driver fill a block of that size. The size covers
  // the private bytes too, so the vector is longer than DEVMODEA. The device has to be known,
  // because an error is a negative number and would be taken as the vector's length.
  std::vector<uint8_t> Defaults(const char* device = kCanon) {
    std::vector<uint8_t> block(DocumentPropertiesA(nullptr, nullptr, device, nullptr, nullptr, 0));
    EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, device, Mode(block), nullptr, DM_OUT_BUFFER),
              IDOK);
    return block;
  }
  // The pointer refers to the vector's own storage, so it must be fetched again after a resize.
  static DEVMODEA* Mode(std::vector<uint8_t>& block) {
    return reinterpret_cast<DEVMODEA*>(block.data());
  }
  // Merges Block in place, as the printer-settings component does.
  static LONG Merge(std::vector<uint8_t>& block, const char* device = kCanon) {
    return DocumentPropertiesA(nullptr, nullptr, device, Mode(block), Mode(block),
                               DM_IN_BUFFER | DM_OUT_BUFFER);
  }

  // Being a member, the description stays in force for the whole test body, including the calls in
  // Defaults and Merge.
  ScopedPrinters printers_{"two-printers.json"};
};

}  // namespace

TEST_F(DocumentProperties, DefaultBlockHasTheDocumentedBytes) {
  std::vector<uint8_t> block = Defaults();
  ASSERT_EQ(block.size(), 3276u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(block.data())), kCanon);
  // The rest of the 32-byte name field has to be zero, not merely the terminator.
  for (size_t i = std::strlen(kCanon); i < 32; ++i) EXPECT_EQ(block[i], 0) << i;
  // Joins two bytes with the low one first: 3120 is 0x0C30, stored as 30 0C.
  auto at = [&](size_t offset) { return block[offset] | block[offset + 1] << 8; };
  EXPECT_EQ(at(36), 156);   // dmSize
  EXPECT_EQ(at(38), 3120);  // dmDriverExtra
  // dmFields as four bytes, low one first: 0x00015703, the same mask that every merge has to
  // report.
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + 40, block.begin() + 44),
            (std::vector<uint8_t>{0x03, 0x57, 0x01, 0x00}));
  EXPECT_EQ(at(44), DMORIENT_PORTRAIT);
  EXPECT_EQ(at(46), DMPAPER_A4);
  EXPECT_EQ(at(56), DMBIN_AUTO);
  EXPECT_STREQ(reinterpret_cast<char*>(block.data() + 70), "A4");
}

TEST_F(DocumentProperties, ModeZeroReportsTheWholeBlockSize) {
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, kCanon, nullptr, nullptr, 0), 3276);
  // The sizes are public plus private bytes: 156 + 64 = 220 here and 156 + 3120 = 3276 for the
  // other printer.
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, "PDF Writer", nullptr, nullptr, 0), 220);
  EXPECT_LT(DocumentPropertiesA(nullptr, nullptr, "Nobody", nullptr, nullptr, 0), 0);
}

// Each case marks one field in dmFields, sets it to Value and expects the
// merge to leave Expected in it.
struct MergeCase {
  // Also becomes the test's name, so two cases must still differ once their punctuation is
  // replaced.
  const char* what;
  uint32_t field;
  // Byte offset of a 16-bit field from the start of the block.
  size_t offset;
  int16_t value;
  int16_t expected;
};

class MergeRules : public DocumentProperties, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeRules, HonouredValidFieldsAreTakenTheRestFallsBack) {
  const MergeCase& c = GetParam();
  std::vector<uint8_t> block = Defaults();
  // Replaces the driver's full mask, so the merge may take this one field from the caller and no
  // other.
  Mode(block)->dmFields = c.field;
  std::memcpy(block.data() + c.offset, &c.value, sizeof c.value);
  ASSERT_EQ(Merge(block), IDOK);
  int16_t result;
  std::memcpy(&result, block.data() + c.offset, sizeof result);
  EXPECT_EQ(result, c.expected);
  // The mask lacks DM_COLOR (0x800) and DM_COLLATE (0x8000), which is why the colour and collate
  // cases fall back although their fields are marked.
  EXPECT_EQ(Mode(block)->dmFields, 0x00015703u) << "the driver reports what it honours";
}

// The "orientation not marked" case writes landscape at offset 44 but marks the paper size, so the
// value must be ignored and portrait stays.
INSTANTIATE_TEST_SUITE_P(
    Canon, MergeRules,
    testing::Values(
        MergeCase{"landscape", DM_ORIENTATION, 44, DMORIENT_LANDSCAPE, DMORIENT_LANDSCAPE},
        MergeCase{"orientation 0 keeps the driver's", DM_ORIENTATION, 44, 0, DMORIENT_PORTRAIT},
        MergeCase{"orientation 3 keeps the driver's", DM_ORIENTATION, 44, 3, DMORIENT_PORTRAIT},
        MergeCase{"orientation not marked", DM_PAPERSIZE, 44, DMORIENT_LANDSCAPE,
                  DMORIENT_PORTRAIT},
        MergeCase{"listed paper", DM_PAPERSIZE, 46, DMPAPER_A3, DMPAPER_A3},
        MergeCase{"unknown paper", DM_PAPERSIZE, 46, 999, DMPAPER_A4},
        MergeCase{"paper code 0", DM_PAPERSIZE, 46, 0, DMPAPER_A4},
        MergeCase{"listed bin", DM_DEFAULTSOURCE, 56, DMBIN_MANUAL, DMBIN_MANUAL},
        MergeCase{"unknown bin", DM_DEFAULTSOURCE, 56, DMBIN_TRACTOR, DMBIN_AUTO},
        MergeCase{"copies", DM_COPIES, 54, 3, 3}, MergeCase{"copies 0", DM_COPIES, 54, 0, 1},
        MergeCase{"duplex", DM_DUPLEX, 62, DMDUP_VERTICAL, DMDUP_VERTICAL},
        MergeCase{"colour is not honoured", DM_COLOR, 60, DMCOLOR_COLOR, DMCOLOR_MONOCHROME},
        MergeCase{"collate is not honoured", DM_COLLATE, 68, DMCOLLATE_TRUE, DMCOLLATE_FALSE}),
    [](const testing::TestParamInfo<MergeCase>& info) {
      std::string name;
      // gtest accepts only letters, digits and underscores in a name: "copies 0" becomes
      // "copies_0".
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
      return name;
    });

TEST_F(DocumentProperties, MergeKeepsPrivateBytesAndRewritesTheDriversOwnFields) {
  std::vector<uint8_t> block = Defaults();
  // The pattern depends on the position, so shifted bytes show up as well as cleared ones. Byte
  // 156 gets 1092 mod 256 = 68.
  for (size_t i = 156; i < block.size(); ++i) block[i] = uint8_t(i * 7);
  DEVMODEA* mode = Mode(block);
  std::memcpy(mode->dmDeviceName, "garbage", 8);
  std::memcpy(mode->dmFormName, "garbage", 8);
  // The form name is left unmarked, so the garbage in it cannot choose the paper.
  mode->dmFields = DM_PAPERSIZE;
  mode->dmPaperSize = DMPAPER_A5;
  ASSERT_EQ(Merge(block), IDOK);
  for (size_t i = 156; i < block.size(); ++i) ASSERT_EQ(block[i], uint8_t(i * 7)) << i;
  EXPECT_STREQ(mode->dmDeviceName, kCanon);
  EXPECT_STREQ(mode->dmFormName, "A5");
  // In tenths of a millimetre: A5 is 148 mm wide.
  EXPECT_EQ(mode->dmPaperWidth, 1480);
}

TEST_F(DocumentProperties, SeparateOutputBlockReceivesTheMerge) {
  std::vector<uint8_t> input = Defaults();
  Mode(input)->dmFields = DM_ORIENTATION;
  Mode(input)->dmOrientation = DMORIENT_LANDSCAPE;
  // The 0xEE filling cannot pass for a result: the correct dmSize below shows that the output gets
  // the other public fields too, not just the merged one.
  std::vector<uint8_t> output(input.size(), 0xEE);
  ASSERT_EQ(DocumentPropertiesA(nullptr, nullptr, kCanon, Mode(output), Mode(input),
                                DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);
  EXPECT_EQ(Mode(output)->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(Mode(output)->dmSize, 156);
}

// A block whose declared sizes are not the driver's is refused before its
// private part is read; the guard sits right after the 156 public bytes.
TEST_F(DocumentProperties, WrongSizedInputIsRefusedUntouched) {
  struct Sizes {
    uint16_t size, extra;
  };
  // The driver's own pair is 156 + 64. The cases miss it by too small and too large a private
  // size, up to the 16-bit maximum, and by a public size that is too small or already counts the
  // private bytes.
  for (Sizes sizes :
       {Sizes{156, 0}, Sizes{156, 3000}, Sizes{156, 65535}, Sizes{148, 64}, Sizes{220, 64}}) {
    std::vector<uint8_t> block = Defaults("PDF Writer");
    block.resize(sizeof(DEVMODEA));
    Mode(block)->dmSize = sizes.size;
    Mode(block)->dmDriverExtra = sizes.extra;
    const std::vector<uint8_t> before = block;
    EXPECT_LT(Merge(block, "PDF Writer"), 0) << sizes.size << "+" << sizes.extra;
    EXPECT_EQ(block, before);
  }
}

TEST_F(DocumentProperties, PromptIsRefused) {
  std::vector<uint8_t> block = Defaults();
  // The other two flags alone make the merge that succeeds elsewhere, so the refusal comes from
  // DM_IN_PROMPT.
  EXPECT_LT(DocumentPropertiesA(nullptr, nullptr, kCanon, Mode(block), Mode(block),
                                DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER),
            0);
}

TEST_F(DocumentProperties, FormNameSelectsThePaperWhenNoCodeIsGiven) {
  std::vector<uint8_t> block = Defaults("PDF Writer");
  // With only the form name marked, the paper code left over from the defaults does not count and
  // the driver has to look the name up.
  Mode(block)->dmFields = DM_FORMNAME;
  std::strcpy(Mode(block)->dmFormName, "Legal");
  ASSERT_EQ(Merge(block, "PDF Writer"), IDOK);
  EXPECT_EQ(Mode(block)->dmPaperSize, DMPAPER_LEGAL);
}
