/*
 * Tells from the painter's combined transform whether glyphs must be filled as paths, and fills
 * them. NeedsGlyphOutlines first asks RasterFillsGlyphOutlines which way the area scale leads,
 * then holds the longer axis against the limit for that way. FillGlyphOutlines gathers the glyphs
 * of the runs into one path, so the cut and the fill happen once.
 */
#include "platform/graphics/glyph_outlines.h"

#include <QPaintDevice>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "platform/graphics/cut_fill.h"

namespace {

// Qt caches glyphs up to 64 pixels (by area scale); a cached glyph is kept to
// four times that along its longer axis.
constexpr double kLargestCachedGlyph = 64;
constexpr double kLongestCachedGlyph = 4 * kLargestCachedGlyph;
// Outlines up to this many device sides Qt fills as they are.
constexpr double kLargestUncutGlyphInDeviceSides = 4;

}  // namespace

QList<QGlyphRun> RunsWithGlyphs(QList<QGlyphRun> runs) {
  runs.removeIf([](const QGlyphRun& run) { return run.glyphIndexes().isEmpty(); });
  return runs;
}

bool RasterFillsGlyphOutlines(const QPainter& painter, double pixelSize) {
  // Mirroring makes the determinant negative, hence abs; a scale of 2 by 8 counts as 4.
  const double byArea = pixelSize * std::sqrt(std::abs(painter.combinedTransform().determinant()));
  return byArea > kLargestCachedGlyph;
}

bool NeedsGlyphOutlines(const QPainter& painter, double pixelSize) {
  const QTransform m = painter.combinedTransform();
  // Size 20 scaled by 50 and 0.02 has area scale 1, so 20 stays within 64, but its longest side is
  // 1000, beyond 256: outlines are needed.
  const double longest =
      pixelSize * std::max(std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22()));
  // The negated comparison also answers true when longest is NaN.
  if (!RasterFillsGlyphOutlines(painter, pixelSize)) return !(longest <= kLongestCachedGlyph);
  const QPaintDevice* device = painter.device();
  // Without a device the side is 0, so a glyph of positive length needs outlines.
  const int side = device ? std::max(device->width(), device->height()) : 0;
  return !(longest <= kLargestUncutGlyphInDeviceSides * side);
}

void FillGlyphOutlines(QPainter& painter, QPointF origin, const QList<QGlyphRun>& runs,
                       const QColor& color) {
  QPainterPath outlines;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      outlines.addPath(font.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
  }
  FillPathCutToDevice(painter, outlines, color);
}
