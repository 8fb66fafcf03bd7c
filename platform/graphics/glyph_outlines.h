// Glyphs that Qt's raster engine draws badly. Qt chooses between a cached
// glyph bitmap and an outline by the transform's area scale alone, so a glyph
// stretched far along one axis and squeezed along the other gets a bitmap as
// long as the stretch, which FreeType fails to render (a glyph of 1000 by 0.3
// pixels already crashes Qt's font engine); and a turned outline many device
// sizes large takes Qt's rasteriser seconds. Such glyphs are filled here as
// outlines, cut to the device when they reach far beyond it (cut_fill.h),
// without underline or strike-out.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>

// The runs that hold glyphs. Qt's underline and strike-out of a run without
// glyphs (a form feed next to invalid UTF-8 makes one) read before its glyphs.
QList<QGlyphRun> RunsWithGlyphs(QList<QGlyphRun> runs);

// Whether Qt's raster engine fills glyphs of the pixel size as outlines in
// the painter's current transform instead of drawing them from its cache.
bool RasterFillsGlyphOutlines(const QPainter& painter, double pixelSize);

// Whether glyphs of the pixel size, in the painter's current transform, are
// to be filled as outlines here on a raster painter.
bool NeedsGlyphOutlines(const QPainter& painter, double pixelSize);

// Fills the runs' glyphs at origin (painter coordinates) with color.
void FillGlyphOutlines(QPainter& painter, QPointF origin, const QList<QGlyphRun>& runs,
                       const QColor& color);
