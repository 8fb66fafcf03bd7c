// The rule by which a text names an installed printer, on printer lists given
// directly.
#include <gtest/gtest.h>

#include "components/qvSetPrinterMatch.h"

namespace {

// The second member of a PrinterListEntry, where given, hides the printer. expected is a position
// in the full list, hidden entries included, or -1 for no match.
struct MatchCase {
  const char* title;
  std::vector<PrinterListEntry> printers;
  std::string text;
  int expected;
};

class PrinterNameMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(PrinterNameMatch, FindsThePosition) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchPrinterText(c.printers, c.text), c.expected);
}

const std::vector<PrinterListEntry> kCanonAndPdf = {{"Canon MF4570dn"}, {"PDF Writer"}};

// A printer matches when its name occurs in the text, ASCII letters compared without regard to
// case; the text may be longer than the name but not shorter. The first visible match ends the
// search, so list order decides: "HP LaserJet" gives 0 for {HP, HP LaserJet} because "HP" is
// already contained in it. A hidden entry is passed over but still counts as a position, so "Canon
// Fax" gives 1 when the hidden "Fax" stands first.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterNameMatch,
    testing::Values(MatchCase{"ExactName", kCanonAndPdf, "PDF Writer", 1},
                    MatchCase{"NameWithPortAppended", kCanonAndPdf, "Canon MF4570dn on USB001", 0},
                    MatchCase{"OtherLetterCase", kCanonAndPdf, "canon mf4570DN", 0},
                    MatchCase{"TextShorterThanName", kCanonAndPdf, "Canon", -1},
                    MatchCase{"NoPrinterNamed", kCanonAndPdf, "Brother", -1},
                    // Full-width letters are not folded: ｐｄｆ is not ＰＤＦ.
                    MatchCase{"FullWidthNotFolded", {{"ＰＤＦ"}}, "ｐｄｆ", -1},
                    MatchCase{"FullWidthSameCase", {{"ＰＤＦ"}}, "ＰＤＦ 2", 0},
                    MatchCase{
                        "AsciiPartOfJapaneseNameFolded", {{"複合機 a"}}, "複合機 A on LPT1", 0},
                    MatchCase{"HiddenPrinterSkipped", {{"Fax", true}, {"Canon"}}, "Canon Fax", 1},
                    MatchCase{"HiddenOnlyMatch", {{"Fax", true}}, "Fax", -1},
                    MatchCase{"FirstListedWins", {{"HP"}, {"HP LaserJet"}}, "HP LaserJet", 0},
                    MatchCase{"LongerFirstWins", {{"HP LaserJet"}, {"HP"}}, "HP LaserJet", 0},
                    MatchCase{"OnlyTheShorterFits", {{"HP LaserJet"}, {"HP"}}, "HP DeskJet", 1},
                    MatchCase{"EmptyList", {}, "HP", -1}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.title); });

}  // namespace
