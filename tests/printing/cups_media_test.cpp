#include "platform/printing/cups/cups_media.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/printing/devmode.h"
#include "tests/support/case_name.h"

namespace {

cups_size_t Size(const char* media, int width, int length, int left = 0, int bottom = 0,
                 int right = 0, int top = 0) {
  cups_size_t size{};
  std::strncpy(size.media, media, sizeof size.media - 1);
  size.width = width;
  size.length = length;
  size.left = left;
  size.bottom = bottom;
  size.right = right;
  size.top = top;
  return size;
}

struct MediaCase {
  const char* media;
  uint16_t code;
  const char* name;
};

class MediaCodes : public testing::TestWithParam<MediaCase> {};

}  // namespace

TEST_P(MediaCodes, PwgNamesMapToPaperCodes) {
  const MediaCase& c = GetParam();
  const PaperModel paper = PaperForMedia(Size(c.media, 10000, 20000), "", 600, 600, 300);
  EXPECT_EQ(paper.code, c.code);
  EXPECT_EQ(paper.name, c.name);
  EXPECT_EQ(paper.key, c.media);
}

INSTANTIATE_TEST_SUITE_P(Table, MediaCodes,
                         testing::Values(MediaCase{"iso_a4_210x297mm", DMPAPER_A4, "A4"},
                                         MediaCase{"iso_a3_297x420mm", DMPAPER_A3, "A3"},
                                         MediaCase{"iso_a5_148x210mm", DMPAPER_A5, "A5"},
                                         MediaCase{"jis_b5_182x257mm", DMPAPER_B5, "B5 (JIS)"},
                                         MediaCase{"jis_b4_257x364mm", DMPAPER_B4, "B4 (JIS)"},
                                         MediaCase{"na_letter_8.5x11in", DMPAPER_LETTER, "Letter"},
                                         MediaCase{"na_legal_8.5x14in", DMPAPER_LEGAL, "Legal"},
                                         MediaCase{"custom_100x200mm_100x200mm", 300,
                                                   "custom_100x200mm_100x200mm"}),
                         [](const auto& info) { return CaseName(info.param.media); });

TEST(CupsMedia, SizesAndMarginsBecomePixelsAtTheResolution) {
  // A4 with CUPS's usual 4.23 mm (1/6 in) margins, at 600 x 300 dpi.
  const PaperModel paper = PaperForMedia(Size("iso_a4_210x297mm", 21000, 29700, 423, 846, 423, 423),
                                         "A4 localized", 600, 300, 256);
  EXPECT_EQ(paper.name, "A4 localized");
  EXPECT_EQ(paper.width, 4961);
  EXPECT_EQ(paper.height, 3508);
  EXPECT_EQ(paper.marginLeft, 100);
  EXPECT_EQ(paper.marginRight, 100);
  EXPECT_EQ(paper.marginTop, 50);
  EXPECT_EQ(paper.marginBottom, 100);
}

TEST(CupsMedia, LongLocalizedNamesAreCutToTheElement) {
  const PaperModel paper =
      PaperForMedia(Size("iso_a4_210x297mm", 21000, 29700), std::string(80, 'x'), 300, 300, 256);
  EXPECT_EQ(paper.name.size(), 64u);
}

TEST(CupsMedia, MediaSourcesMapToBins) {
  struct Case {
    const char* keyword;
    uint16_t code;
  };
  for (Case c :
       {Case{"auto", DMBIN_AUTO}, Case{"manual", DMBIN_MANUAL}, Case{"tractor", DMBIN_TRACTOR},
        Case{"bottom", DMBIN_LOWER}, Case{"tray-3", 260}}) {
    const BinModel bin = BinForSource(c.keyword, 260);
    EXPECT_EQ(bin.code, c.code) << c.keyword;
    EXPECT_EQ(bin.key, c.keyword);
    EXPECT_LE(bin.name.size(), 24u);
  }
}
