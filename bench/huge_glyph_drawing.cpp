// A glyph drawn many device sizes tall and turned (a font record of ten
// million logical units at 30 degrees): Qt's own text drawing, which fills the
// whole outline, against the glyph outlines cut to the device
// (glyph_outlines.h), onto the same 600 x 600 image.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "platform/graphics/glyph_outlines.h"

namespace {

struct TallGlyph {
  QTextLayout layout;
  QImage image{600, 600, QImage::Format_RGB32};

  TallGlyph() : layout(QStringLiteral("two")) {
    QFont font;
    font.setPixelSize(256);
    font.setHintingPreference(QFont::PreferNoHinting);
    layout.setFont(font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }
  // One logical unit is 1 x 1000 device pixels, turned by 30 degrees.
  void Place(QPainter& painter) const {
    painter.translate(300, 300);
    painter.rotate(30);
    painter.scale(1, 1000);
  }
};

void QtDrawsTheLayout(benchmark::State& state) {
  TallGlyph glyph;
  for (auto _ : state) {
    glyph.image.fill(Qt::white);
    QPainter painter(&glyph.image);
    glyph.Place(painter);
    glyph.layout.draw(&painter, QPointF(-60, -150));
  }
}
BENCHMARK(QtDrawsTheLayout)->Unit(benchmark::kMillisecond);

void CutGlyphOutlines(benchmark::State& state) {
  TallGlyph glyph;
  const QList<QGlyphRun> runs = glyph.layout.glyphRuns();
  for (auto _ : state) {
    glyph.image.fill(Qt::white);
    QPainter painter(&glyph.image);
    glyph.Place(painter);
    FillGlyphOutlines(painter, QPointF(-60, -150), runs, Qt::black);
  }
}
BENCHMARK(CutGlyphOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
