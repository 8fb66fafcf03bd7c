/*
 * Looks papers up in a fixed table and converts between lengths and device pixels in integer
 * arithmetic.
 */
#include "platform/printing/standard_papers.h"

#include <cstdint>

#include "platform/printing/devmode.h"

namespace {

// Inch sizes are rounded to whole hundredths of a millimetre: 4.125 in is 10477.5, stored as
// 10478. The lookups return pointers into this table, which stay valid for the whole run.
constexpr StandardPaper kPapers[] = {
    {DMPAPER_LETTER, "na_letter_8.5x11in", "Letter", 21590, 27940},
    {DMPAPER_TABLOID, "na_ledger_11x17in", "Tabloid", 27940, 43180},
    {DMPAPER_LEGAL, "na_legal_8.5x14in", "Legal", 21590, 35560},
    {DMPAPER_STATEMENT, "na_invoice_5.5x8.5in", "Statement", 13970, 21590},
    {DMPAPER_EXECUTIVE, "na_executive_7.25x10.5in", "Executive", 18415, 26670},
    {DMPAPER_A3, "iso_a3_297x420mm", "A3", 29700, 42000},
    {DMPAPER_A4, "iso_a4_210x297mm", "A4", 21000, 29700},
    {DMPAPER_A5, "iso_a5_148x210mm", "A5", 14800, 21000},
    {DMPAPER_B4, "jis_b4_257x364mm", "B4 (JIS)", 25700, 36400},
    {DMPAPER_B5, "jis_b5_182x257mm", "B5 (JIS)", 18200, 25700},
    {DMPAPER_FOLIO, "na_foolscap_8.5x13in", "Folio", 21590, 33020},
    {DMPAPER_QUARTO, "na_quarto_8.5x10.83in", "Quarto", 21500, 27500},
    {DMPAPER_ENV_10, "na_number-10_4.125x9.5in", "Envelope #10", 10478, 24130},
    {DMPAPER_ENV_DL, "iso_dl_110x220mm", "Envelope DL", 11000, 22000},
    {DMPAPER_ENV_C5, "iso_c5_162x229mm", "Envelope C5", 16200, 22900},
    {DMPAPER_ENV_C4, "iso_c4_229x324mm", "Envelope C4", 22900, 32400},
    {DMPAPER_ENV_B5, "iso_b5_176x250mm", "B5 (ISO)", 17600, 25000},
    {DMPAPER_ENV_MONARCH, "na_monarch_3.875x7.5in", "Envelope Monarch", 9843, 19050},
    {DMPAPER_FANFOLD_US, "na_fanfold-us_11x14.875in", "US Std Fanfold", 27940, 37783},
    {DMPAPER_ISO_B4, "iso_b4_250x353mm", "B4 (ISO)", 25000, 35300},
    {DMPAPER_JAPANESE_POSTCARD, "jpn_hagaki_100x148mm", "Japanese Postcard", 10000, 14800},
    {DMPAPER_A6, "iso_a6_105x148mm", "A6", 10500, 14800},
    {DMPAPER_B6_JIS, "jis_b6_128x182mm", "B6 (JIS)", 12800, 18200},
};

}  // namespace

// The match is exact, including case and the dimensions within the name.
const StandardPaper* StandardPaperByPwgName(std::string_view pwgName) {
  for (const StandardPaper& paper : kPapers)
    if (paper.pwgName == pwgName) return &paper;
  return nullptr;
}

const StandardPaper* StandardPaperByCode(int code) {
  for (const StandardPaper& paper : kPapers)
    if (paper.code == code) return &paper;
  return nullptr;
}

// An inch is 2540 hundredths, and adding half of that rounds non-negative input: 21000 at 600 dpi
// gives 12601270 / 2540 = 4961. The 64-bit product avoids overflowing int.
int HundredthsMmToPixels(int hundredths, int dpi) {
  return int((int64_t(hundredths) * dpi + 1270) / 2540);
}

// An inch is 254 tenths. Dpi must not be zero; for 4961 pixels at 600 dpi, 1260394 / 600 gives
// 2100.
int PixelsToTenthsMm(int pixels, int dpi) { return int((int64_t(pixels) * 254 + dpi / 2) / dpi); }
