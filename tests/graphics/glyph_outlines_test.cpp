// Glyph outlines cut to the device draw the ink Qt's own text drawing puts
// there, for a turned glyph reaching far beyond the image, and Qt's glyph
// cache is left for glyphs stretched far along one axis only.
#include "platform/graphics/glyph_outlines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>

namespace {

struct Glyphs {
  QTextLayout layout{QStringLiteral("two")};

  Glyphs() {
    QFont font;
    font.setPixelSize(256);
    font.setHintingPreference(QFont::PreferNoHinting);
    layout.setFont(font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }
};

int Ink(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qRed(image.pixel(x, y)) < 128;
  return ink;
}

TEST(GlyphOutlines, CutOutlinesDrawTheInkQtDraws) {
  for (const double tall : {1.0, 10.0, 100.0}) {
    const Glyphs glyphs;
    QImage byQt(300, 300, QImage::Format_RGB32);
    byQt.fill(Qt::white);
    QImage cut = byQt;
    const auto place = [tall](QPainter& painter) {
      painter.translate(150, 150);
      painter.rotate(30);
      painter.scale(1, tall);
    };
    {
      QPainter painter(&byQt);
      place(painter);
      glyphs.layout.draw(&painter, QPointF(-60, -150));
    }
    {
      QPainter painter(&cut);
      place(painter);
      EXPECT_EQ(NeedsGlyphOutlines(painter, 256), tall > 1) << tall;
      FillGlyphOutlines(painter, QPointF(-60, -150), glyphs.layout.glyphRuns(), Qt::black);
    }
    const int ink = Ink(byQt);
    EXPECT_GT(ink, 1000) << tall;
    EXPECT_NEAR(Ink(cut), ink, ink / 100) << tall;
  }
}

TEST(GlyphOutlines, GlyphsFourTimesLongerThanCachedOnesAreOutlined) {
  QImage image(32, 32, QImage::Format_RGB32);
  QPainter painter(&image);
  EXPECT_FALSE(NeedsGlyphOutlines(painter, 12)) << "ordinary text";
  painter.scale(0.9, 0.01);
  EXPECT_FALSE(NeedsGlyphOutlines(painter, 256)) << "230 by 3 pixels";
  painter.scale(4, 1);
  EXPECT_TRUE(NeedsGlyphOutlines(painter, 256)) << "920 by 3 pixels";
}

}  // namespace
