/*
 * Checks colour conversion: a TColor keeps red in its lowest byte, so 0x12, 0x34, 0x56 becomes
 * 0x563412, while system colours resolve to fixed values and index 200 to black.
 */
#include "platform/graphics/colors.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, SystemColoursResolveAndPlainOnesPassThrough) {
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clBlue), 0xFF0000);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack);
  EXPECT_EQ(ToQColor(clBlue), QColor(0, 0, 255));
  EXPECT_EQ(ToQColor(clHighlight), QColor(0, 120, 215));
  EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

}  // namespace
