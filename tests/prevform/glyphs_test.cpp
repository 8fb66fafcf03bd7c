// The button strips and menu pictures: sizes, the transparent corner the
// controls key on, a real disabled image, and no two pictures alike.
#include <gtest/gtest.h>

#include <vector>

#include "components/QVPREVFRMGlyphs.h"
#include "platform/graphics/colors.h"

namespace {

const std::vector<TqvButtonGlyph> kButtons = {
    TqvButtonGlyph::Print,     TqvButtonGlyph::PrinterSet, TqvButtonGlyph::FirstPage,
    TqvButtonGlyph::PriorPage, TqvButtonGlyph::NextPage,   TqvButtonGlyph::LastPage,
    TqvButtonGlyph::ZoomDown,  TqvButtonGlyph::ZoomUp,     TqvButtonGlyph::PageWhole,
    TqvButtonGlyph::PageWidth, TqvButtonGlyph::Help,       TqvButtonGlyph::Info,
    TqvButtonGlyph::Close};

const std::vector<TqvMenuGlyph> kMenuItems = {TqvMenuGlyph::PageCopy, TqvMenuGlyph::ScreenCopy,
                                              TqvMenuGlyph::HardCopy};

QImage Half(const QImage& strip, int index) {
  return strip.copy(index * kqvGlyphSize, 0, kqvGlyphSize, kqvGlyphSize);
}

int StrokePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kqvGlyphTransparent) ++count;
  return count;
}

TEST(ButtonGlyphTest, StripsHoldANormalAndADisabledImage) {
  for (TqvButtonGlyph glyph : kButtons) {
    SCOPED_TRACE(int(glyph));
    const QImage strip = ButtonGlyphStrip(glyph);
    ASSERT_EQ(strip.size(), QSize(48, 24));
    const QImage normal = Half(strip, 0);
    const QImage disabled = Half(strip, 1);
    EXPECT_EQ(normal.pixel(0, 23), kqvGlyphTransparent);
    EXPECT_EQ(disabled.pixel(0, 23), kqvGlyphTransparent);
    EXPECT_GT(StrokePixels(normal), 20);
    EXPECT_GT(StrokePixels(disabled), 20);
    EXPECT_NE(normal, disabled);
    // The disabled image has no colour: grey strokes and white highlights.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const QRgb pixel = disabled.pixel(x, y);
        if (pixel != kqvGlyphTransparent) {
          EXPECT_EQ(qRed(pixel), qBlue(pixel));
        }
      }
  }
}

TEST(ButtonGlyphTest, TheBackgroundIsTheButtonFace) {
  EXPECT_EQ(QColor(kqvGlyphTransparent), ToQColor(clBtnFace));
}

TEST(ButtonGlyphTest, EveryButtonHasItsOwnPicture) {
  for (size_t i = 0; i < kButtons.size(); ++i)
    for (size_t j = i + 1; j < kButtons.size(); ++j)
      EXPECT_NE(ButtonGlyphStrip(kButtons[i]), ButtonGlyphStrip(kButtons[j])) << i << " " << j;
}

// The strip for screens of twice the density is the same picture drawn
// finer: each glyph pixel is a 2 x 2 block of mostly its colour, but the
// strip is no blow-up of the small one (curves and slants get their own
// pixels), and the disabled highlight sits one glyph pixel off.
TEST(ButtonGlyphTest, TheDoubleStripIsTheSamePictureDrawnFiner) {
  int redrawn = 0;
  for (TqvButtonGlyph glyph : kButtons) {
    SCOPED_TRACE(int(glyph));
    const QImage small = ButtonGlyphStrip(glyph);
    const QImage large = ButtonGlyphStrip(glyph, 2);
    ASSERT_EQ(large.size(), QSize(96, 48));
    int agreeing = 0;
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x) {
        int same = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            if (large.pixel(2 * x + dx, 2 * y + dy) == small.pixel(x, y)) ++same;
        if (same >= 2) ++agreeing;
      }
    EXPECT_GE(agreeing, small.width() * small.height() * 90 / 100);
    if (large != small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation))
      ++redrawn;
  }
  EXPECT_GE(redrawn, 3);
}

TEST(MenuGlyphTest, SixteenPixelPicturesEachItsOwn) {
  for (size_t i = 0; i < kMenuItems.size(); ++i) {
    const QImage image = MenuGlyph(kMenuItems[i]);
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixel(0, 15), kqvGlyphTransparent);
    EXPECT_GT(StrokePixels(image), 20);
    for (size_t j = i + 1; j < kMenuItems.size(); ++j) EXPECT_NE(image, MenuGlyph(kMenuItems[j]));
  }
}

}  // namespace
