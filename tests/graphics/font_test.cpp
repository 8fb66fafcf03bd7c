// Font records, handles, TFont's attributes, device-independent metrics,
// explicit widths and the font aliases.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <cstddef>
#include <cstring>

#include "pixel_surface.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/font_metrics.h"
#include "tests/support/case_name.h"

namespace {

// Five four-byte numbers, eight single bytes and a 32-byte name make 60. The character set is the
// fourth of the single bytes, hence 23. In the text metrics, eleven four-byte numbers come before
// tmFirstChar, hence 44.
TEST(FontRecords, KeepThePublicLayout) {
  EXPECT_EQ(sizeof(LOGFONTA), 60u);
  EXPECT_EQ(offsetof(LOGFONTA, lfWidth), 4u);
  EXPECT_EQ(offsetof(LOGFONTA, lfWeight), 16u);
  EXPECT_EQ(offsetof(LOGFONTA, lfItalic), 20u);
  EXPECT_EQ(offsetof(LOGFONTA, lfCharSet), 23u);
  EXPECT_EQ(offsetof(LOGFONTA, lfPitchAndFamily), 27u);
  EXPECT_EQ(offsetof(LOGFONTA, lfFaceName), 28u);
  EXPECT_EQ(offsetof(TEXTMETRICA, tmAveCharWidth), 20u);
  EXPECT_EQ(offsetof(TEXTMETRICA, tmFirstChar), 44u);
}

TEST(FontHandles, RoundTripAndReportUnknownHandles) {
  // Zeroing the whole record also fixes the bytes after the end of the face name, which the memcmp
  // below compares.
  LOGFONTA record{};
  record.lfHeight = -37;
  record.lfWidth = 17;
  record.lfWeight = FW_BOLD;
  record.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(record.lfFaceName, "Courier New");
  HFONT font = CreateFontIndirectA(&record);
  LOGFONTA back;
  EXPECT_EQ(GetObjectA(font, sizeof back, &back), 60);
  EXPECT_EQ(std::memcmp(&back, &record, sizeof back), 0);
  // Without a buffer the call reports the size it needs. With a buffer of four bytes it fills just
  // those, which hold the height, the first field.
  EXPECT_EQ(GetObjectA(font, 0, nullptr), 60);
  LONG height = 0;
  EXPECT_EQ(GetObjectA(font, sizeof height, &height), 4);
  EXPECT_EQ(height, -37);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(GetObjectA(font, sizeof back, &back), 0);
  EXPECT_FALSE(DeleteObject(font));
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

struct SizeCase {
  int pixelsPerInch, size, height;
};

class FontSize : public testing::TestWithParam<SizeCase> {};

// The height is the negated size times pixels per inch over 72, rounded: 10 points at 96 dpi are
// 13.33, stored as -13. Going back, 13 * 72 / 96 is 9.75 and must round to 10, where cutting off
// would give 9.
TEST_P(FontSize, SizeAndHeightConvertThroughPixelsPerInch) {
  const SizeCase& c = GetParam();
  TFont font;
  font.SetPixelsPerInch(c.pixelsPerInch);
  font.SetSize(c.size);
  EXPECT_EQ(font.Height(), c.height);
  EXPECT_EQ(font.Size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontSize,
                         testing::Values(SizeCase{96, 9, -12}, SizeCase{96, 10, -13},
                                         SizeCase{600, 10, -83}, SizeCase{254, 30, -106}),
                         [](const auto& info) {
                           // Test names must be unique, and 10 points occurs at two resolutions,
                           // so the name carries both values.
                           return CaseName(info.param.size, "pt_at", info.param.pixelsPerInch,
                                           "dpi");
                         });

// The engine's FixFontWidth: read the record, compute a width from the
// metrics and give the font a handle with that width.
LOGFONTA FixWidth(TCanvas& canvas) {
  LOGFONTA record;
  GetObjectA(canvas.Font()->Handle(), sizeof record, &record);
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.Handle(), &tm);
  // The height is negative for an em height, so it is negated first. Multiplying before the
  // integer division keeps the precision: with -37, an average of 20 and a cell height of 43, 740
  // / 43 gives 17, while 20 / 43 alone would give 0.
  record.lfWidth = (-record.lfHeight * tm.tmAveCharWidth) / tm.tmHeight;
  canvas.Font()->SetHandle(CreateFontIndirectA(&record));
  return record;
}

TEST(Font, AdoptedWidthStaysUntilAnAttributeChanges) {
  DeviceContext dc{DeviceCaps{}};
  TCanvas canvas(&dc);
  canvas.Font()->SetHeight(-37);
  const LOGFONTA fixed = FixWidth(canvas);
  // A width of 0 would make the check after the height change below pass without showing anything.
  ASSERT_GT(fixed.lfWidth, 0);
  EXPECT_EQ(canvas.Font()->LogFont().lfWidth, fixed.lfWidth);
  canvas.Font()->SetHeight(-37);  // same value: nothing changes
  EXPECT_EQ(canvas.Font()->LogFont().lfWidth, fixed.lfWidth);
  TFont copy;
  copy.Assign(canvas.Font());
  EXPECT_EQ(copy.LogFont().lfWidth, fixed.lfWidth);
  // A real change of height drops the adopted width, and 0 hands the proportions back to the font.
  canvas.Font()->SetHeight(-106);
  EXPECT_EQ(canvas.Font()->LogFont().lfWidth, 0);
  EXPECT_THROW(canvas.Font()->SetHandle(reinterpret_cast<HFONT>(uintptr_t(-1))), EInvalidOperation);
}

TEST(Font, MetricsDoNotDependOnTheDevice) {
  DeviceCaps screen, printer;
  // Only the resolution differs between the two devices. Font heights are given in logical units,
  // so it must not reach the metrics.
  printer.logPixelsX = printer.logPixelsY = 600;
  DeviceContext a(screen), b(printer);
  TCanvas onScreen(&a), onPrinter(&b);
  for (TCanvas* canvas : {&onScreen, &onPrinter}) {
    canvas->Font()->SetName("ＭＳ Ｐゴシック");
    canvas->Font()->SetHeight(-37);
  }
  TEXTMETRICA ta, tb;
  GetTextMetricsA(onScreen.Handle(), &ta);
  GetTextMetricsA(onPrinter.Handle(), &tb);
  EXPECT_EQ(std::memcmp(&ta, &tb, sizeof ta), 0);
  // A negative height excludes the internal leading, so taking the leading off the cell height
  // gives back 37.
  EXPECT_EQ(ta.tmHeight - ta.tmInternalLeading, 37);
  EXPECT_EQ(ta.tmHeight, ta.tmAscent + ta.tmDescent);
  EXPECT_EQ(FixWidth(onScreen).lfWidth, FixWidth(onPrinter).lfWidth);
}

// Measuring one face after another gives each its own metrics, the first
// again when it comes back.
TEST(Font, AlternatingFacesKeepTheirOwnMetrics) {
  LOGFONTA mono{}, gothic{};
  mono.lfHeight = gothic.lfHeight = -100;
  std::strcpy(mono.lfFaceName, "Courier New");
  std::strcpy(gothic.lfFaceName, "ＭＳ Ｐゴシック");
  const FontMetrics first = MeasureFont(mono);
  const FontMetrics other = MeasureFont(gothic);
  // Measuring the first face again after another one would expose metrics kept from the previous
  // call.
  const FontMetrics again = MeasureFont(mono);
  // The two faces must really differ, or the equalities below would prove nothing.
  EXPECT_NE(other.averageWidth, first.averageWidth);
  EXPECT_NE(other.ascent, first.ascent);
  EXPECT_EQ(again.averageWidth, first.averageWidth);
  EXPECT_EQ(again.ascent, first.ascent);
}

// The internal leading above zero shows that the 50 units cover the whole cell and that the em is
// smaller.
TEST(Font, PositiveHeightIsTheCellHeight) {
  DeviceContext dc{DeviceCaps{}};
  TCanvas canvas(&dc);
  canvas.Font()->SetName("Courier New");
  canvas.Font()->SetHeight(50);
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.Handle(), &tm);
  EXPECT_NEAR(tm.tmHeight, 50, 1);
  EXPECT_GT(tm.tmInternalLeading, 0);
}

TEST(Font, ExplicitWidthStretchesTheText) {
  PixelSurface natural(400, 60), narrow(400, 60);
  int naturalAverage = 0;
  for (auto [surface, halve] : {std::pair{&natural, false}, std::pair{&narrow, true}}) {
    TCanvas canvas(surface->dc());
    canvas.Font()->SetName("Courier New");
    canvas.Font()->SetHeight(-40);
    TEXTMETRICA tm;
    GetTextMetricsA(canvas.Handle(), &tm);
    // Read before the width is halved, so both passes store the natural average the checks after
    // the loop use.
    naturalAverage = tm.tmAveCharWidth;
    if (halve) {
      LOGFONTA record = canvas.Font()->LogFont();
      record.lfWidth = tm.tmAveCharWidth / 2;
      canvas.Font()->SetHandle(CreateFontIndirectA(&record));
      GetTextMetricsA(canvas.Handle(), &tm);
      EXPECT_EQ(tm.tmAveCharWidth, naturalAverage / 2);
    }
    SetBkMode(canvas.Handle(), TRANSPARENT);
    canvas.TextOut(0, 0, "MMMMMMMMMM");
  }
  // Liberation Mono is monospaced: ten cells of the average width.
  EXPECT_NEAR(natural.InkBounds().right(), 10 * naturalAverage, naturalAverage);
  // Halving cuts off the fraction: an average of 25 becomes 12, and ten cells end at 120 instead
  // of 125. The tolerance of 13 covers this and the space beside the last letter.
  EXPECT_NEAR(narrow.InkBounds().right(), 5 * naturalAverage, naturalAverage / 2 + 1);
  // An explicit width may change the glyphs across but not in height.
  EXPECT_EQ(natural.InkBounds().height(), narrow.InkBounds().height());
}

struct AliasCase {
  const char* name;
  const char* family;
};

class FontAlias : public testing::TestWithParam<AliasCase> {};

TEST_P(FontAlias, ResolvesToTheMetricCompatibleFamily) {
  LOGFONTA record{};
  record.lfHeight = -20;
  std::strcpy(record.lfFaceName, GetParam().name);
  const QFont font = ReferenceFont(record);
  // Qt replaces a missing family silently, so the test asks both for the family it matched and,
  // below, for the one in the font actually loaded.
  EXPECT_EQ(QFontInfo(font).family().toStdString(), GetParam().family);
  EXPECT_EQ(QRawFont::fromFont(font).familyName().toStdString(), GetParam().family);
}

// The cases are named after the resolved family, since the Japanese face name has characters a
// test name cannot hold.
INSTANTIATE_TEST_SUITE_P(Fonts, FontAlias,
                         testing::Values(AliasCase{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                         AliasCase{"Courier New", "Liberation Mono"}),
                         [](const auto& info) { return CaseName(info.param.family); });

}  // namespace
