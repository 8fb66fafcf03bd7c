// Shared line layouts: the same font, text and prefix flag give the same
// layout; any difference gives a layout of its own that measures as a fresh
// one does.
#include "platform/graphics/text_layout_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/graphics/drawing_state.h"

namespace {

LOGFONTA Courier() {
  LOGFONTA font = DrawingState().font;
  std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", "Courier New");
  font.lfHeight = -40;
  return font;
}

TEST(SharedLineLayout, SameFontAndTextShareOneLayout) {
  EXPECT_EQ(SharedLineLayout(Courier(), "Zelkova", true),
            SharedLineLayout(Courier(), "Zelkova", true));
}

// Every line of a long document stays laid out while the document is
// played again.
TEST(SharedLineLayout, HoldsTheLinesOfAHundredPageDocument) {
  const auto first = SharedLineLayout(Courier(), "line 0", false);
  for (int line = 1; line < 6000; ++line)
    SharedLineLayout(Courier(), "line " + std::to_string(line), false);
  EXPECT_EQ(SharedLineLayout(Courier(), "line 0", false), first);
}

struct VariantCase {
  const char* name;
  void (*changeFont)(LOGFONTA&);
  const char* text;
  bool prefix;
};

class SharedLineLayoutVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(SharedLineLayoutVariant, IsNotReusedForAnotherFontOrText) {
  const VariantCase& c = GetParam();
  const auto base = SharedLineLayout(Courier(), "A&&b", true);
  LOGFONTA font = Courier();
  c.changeFont(font);
  const auto variant = SharedLineLayout(font, c.text, c.prefix);
  EXPECT_NE(variant, base);
  const LineLayout fresh(font, c.text, c.prefix);
  EXPECT_DOUBLE_EQ(variant->Width(), fresh.Width());
  EXPECT_DOUBLE_EQ(variant->Height(), fresh.Height());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SharedLineLayoutVariant,
    testing::Values(VariantCase{"Height", [](LOGFONTA& f) { f.lfHeight = -80; }, "A&&b", true},
                    VariantCase{"Width", [](LOGFONTA& f) { f.lfWidth = 50; }, "A&&b", true},
                    VariantCase{"Face",
                                [](LOGFONTA& f) {
                                  std::snprintf(f.lfFaceName, LF_FACESIZE, "%s", "DejaVu Serif");
                                },
                                "A&&b", true},
                    VariantCase{"Weight", [](LOGFONTA& f) { f.lfWeight = FW_BOLD; }, "A&&b", true},
                    VariantCase{"Text", [](LOGFONTA&) {}, "A&&bc", true},
                    // Without the prefix flag "&&" is two characters.
                    VariantCase{"Prefix", [](LOGFONTA&) {}, "A&&b", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
