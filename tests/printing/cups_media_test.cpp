/*
 * Checks how CUPS media records and media-source keywords turn into the paper and bin models that
 * the printing layer lists. Each test builds its input in memory and compares the returned model,
 * so no scheduler or printer takes part. A paper goes in as a size record, a display name, two
 * resolutions and a code for media outside the standard table; a bin goes in as a keyword, a
 * display name and such a code. The tests share no state and can run in any order.
 */
#include "platform/printing/cups/cups_media.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/printing/devmode.h"
#include "tests/support/case_name.h"

namespace {

// Lengths are in hundredths of a millimetre, the unit of CUPS, so A4 is 21000 by 29700. The
// margins come in the order left, bottom, right, top; mixing up bottom and right would still
// compile.
cups_size_t Size(const char* media, int width, int length, int left = 0, int bottom = 0,
                 int right = 0, int top = 0) {
  cups_size_t size{};
  // Copies at most one byte less than the field holds; the zeroed struct supplies the terminator
  // even for a name that is cut.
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
  // Code expected in the model; for a medium outside the table it must equal the 300 that the test
  // passes in.
  uint16_t code;
  const char* name;
};

class MediaCodes : public testing::TestWithParam<MediaCase> {};

}  // namespace

TEST_P(MediaCodes, PwgNamesMapToPaperCodes) {
  const MediaCase& c = GetParam();
  // 100 x 200 mm is the size of none of the standard media in the list, so a right code can only
  // come from the name, not from the dimensions.
  const PaperModel paper = PaperForMedia(Size(c.media, 10000, 20000), "", 600, 600, 300);
  EXPECT_EQ(paper.code, c.code);
  EXPECT_EQ(paper.name, c.name);
  EXPECT_EQ(paper.key, c.media);
}

// The last row is outside the table: it gets the caller's code 300 and its own media name. The
// name generator is needed because gtest allows no dots or hyphens in test names, and the media
// names contain both.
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

// The standard table names a standard medium whatever the locale made of it;
// CUPS's name serves only for media outside the table.
TEST(CupsMedia, StandardMediaKeepTheirNamesWhateverCupsCallsThem) {
  EXPECT_EQ(
      PaperForMedia(Size("iso_a4_210x297mm", 21000, 29700), "210 x 297 mm", 600, 600, 256).name,
      "A4");
  EXPECT_EQ(
      PaperForMedia(Size("na_letter_8.5x11in", 21590, 27940), "8.5 x 11 \"", 600, 600, 256).name,
      "Letter");
  EXPECT_EQ(PaperForMedia(Size("na_index-4x6_4x6in", 10160, 15240), "4 x 6 \"", 600, 600, 256).name,
            "4 x 6 \"");
}

// A medium the printer offers only without margins is still the standard
// paper, and a job asks for it by its PWG name (which CUPS takes).
TEST(CupsMedia, BorderlessMediaAreKnownByTheirPwgName) {
  const PaperModel a6 = PaperForMedia(Size("iso_a6_105x148mm_borderless", 10500, 14800),
                                      "105 x 148 mm (Borderless)", 600, 600, 256);
  // The size record's name ends in "_borderless", yet code, name and key must equal those of plain
  // A6, so the suffix has to be dropped before the table is searched.
  EXPECT_EQ(a6.code, DMPAPER_A6);
  EXPECT_EQ(a6.name, "A6");
  EXPECT_EQ(a6.key, "iso_a6_105x148mm");
  const PaperModel photo = PaperForMedia(Size("na_index-4x6_4x6in_borderless", 10160, 15240),
                                         "4 x 6 \" (Borderless)", 600, 600, 256);
  // Outside the table the two strings part ways: the display name keeps its "(Borderless)" remark,
  // while the key still loses the suffix.
  EXPECT_EQ(photo.name, "4 x 6 \" (Borderless)");
  EXPECT_EQ(photo.key, "na_index-4x6_4x6in");
}

TEST(CupsMedia, SizesAndMarginsBecomePixelsAtTheResolution) {
  // A4 with CUPS's usual 4.23 mm (1/6 in) margins, at 600 x 300 dpi.
  const PaperModel paper = PaperForMedia(Size("iso_a4_210x297mm", 21000, 29700, 423, 846, 423, 423),
                                         "A4 localized", 600, 300, 256);
  // Pixels are hundredths of a millimetre times dpi over 2540, rounded to nearest: 21000 * 600 /
  // 2540 = 4960.6 gives 4961. The height uses the vertical 300 dpi: 29700 * 300 / 2540 = 3507.9
  // gives 3508.
  EXPECT_EQ(paper.width, 4961);
  EXPECT_EQ(paper.height, 3508);
  // 423 * 600 / 2540 = 99.9, so 100. The same 423 at the top gives 50 at 300 dpi, and the doubled
  // bottom margin of 846 gives 100 again; swapped axes or sides would show.
  EXPECT_EQ(paper.marginLeft, 100);
  EXPECT_EQ(paper.marginRight, 100);
  EXPECT_EQ(paper.marginTop, 50);
  EXPECT_EQ(paper.marginBottom, 100);
}

// Names longer than the element are cut without splitting a character.
TEST(CupsMedia, LongNamesAreCutAtACharacterToTheElement) {
  std::string name(63, 'x');
  name += "\xE3\x81\x82";  // a three-byte character across the 64-byte limit
  const PaperModel paper = PaperForMedia(Size("custom_1x2in", 2540, 5080), name, 300, 300, 256);
  // The 64th byte would be the first of the three-byte character, so the whole character goes and
  // 63 bytes remain.
  EXPECT_EQ(paper.name, std::string(63, 'x'));
  const BinModel bin = BinForSource("vendor-tray",
                                    "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82"
                                    "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82",
                                    260);
  // Nine three-byte characters make 27 bytes. Eight of them fill the 24 bytes exactly, so the cut
  // must not drop a character that still fits.
  EXPECT_EQ(bin.name.size(), 24u);
}

TEST(CupsMedia, MediaSourcesMapToBins) {
  struct Case {
    const char* keyword;
    uint16_t code;
  };
  // The first four keywords have a fixed bin code. The last two have none here and take the 260
  // that the caller passes.
  for (Case c :
       {Case{"auto", DMBIN_AUTO}, Case{"manual", DMBIN_MANUAL}, Case{"tractor", DMBIN_TRACTOR},
        Case{"bottom", DMBIN_LOWER}, Case{"tray-3", 260}, Case{"by-pass-tray", 260}}) {
    const BinModel bin = BinForSource(c.keyword, "", 260);
    EXPECT_EQ(bin.code, c.code) << c.keyword;
    // The key keeps the keyword unchanged, so the source can still be told apart when several bins
    // are given codes by the caller.
    EXPECT_EQ(bin.key, c.keyword);
  }
}

// Every media-source keyword of IPP (PWG 5100.7) reads as words within the
// 24 bytes of a bin name, without help from CUPS's catalogue.
TEST(CupsMedia, EveryIppMediaSourceHasAReadableName) {
  std::vector<std::string> keywords = {"alternate",    "alternate-roll", "auto",   "bottom",
                                       "by-pass-tray", "center",         "disc",   "envelope",
                                       "hagaki",       "large-capacity", "left",   "main",
                                       "main-roll",    "manual",         "middle", "photo",
                                       "rear",         "right",          "side",   "top"};
  for (int i = 1; i <= 20; ++i) keywords.push_back("tray-" + std::to_string(i));
  for (int i = 1; i <= 10; ++i) keywords.push_back("roll-" + std::to_string(i));
  for (const std::string& keyword : keywords) {
    const std::string name = BinForSource(keyword, "", 300).name;
    EXPECT_LE(name.size(), 24u) << keyword;
    EXPECT_NE(name, keyword);
    EXPECT_EQ(name.find('-'), std::string::npos) << keyword << ": " << name;
    // Also catches an empty name, which the length and hyphen checks would let through: name[0] is
    // then the terminating zero, not a capital.
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << keyword << ": " << name;
  }
  // Splitting at the hyphens alone would give "By Pass Tray", so this name needs an entry of its
  // own.
  EXPECT_EQ(BinForSource("by-pass-tray", "", 300).name, "Bypass Tray");
  EXPECT_EQ(BinForSource("tray-12", "", 300).name, "Tray 12");
  // One past the last numbered tray: the keyword comes back as it is, not turned into words.
  EXPECT_EQ(BinForSource("tray-21", "", 300).name, "tray-21") << "no IPP keyword";
  EXPECT_EQ(BinForSource("acme-drawer", "Acme Drawer", 300).name, "Acme Drawer");
}

TEST(CupsMedia, StandardPapersServeAQueueWithoutMedia) {
  const std::vector<PaperModel> papers = StandardPapers(600, 600);
  std::vector<uint16_t> codes;
  for (const PaperModel& paper : papers) {
    codes.push_back(paper.code);
    EXPECT_EQ(paper.marginLeft + paper.marginTop + paper.marginRight + paper.marginBottom, 0);
  }
  // The order counts as well as the content, since the vectors are compared element by element; A4
  // must come first for the checks on papers[0] below.
  EXPECT_EQ(codes, (std::vector<uint16_t>{DMPAPER_A4, DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A3,
                                          DMPAPER_A5, DMPAPER_B5}));
  EXPECT_EQ(papers[0].key, "iso_a4_210x297mm");
  EXPECT_EQ(papers[0].width, 4961);
  EXPECT_EQ(papers[0].name, "A4");
}
