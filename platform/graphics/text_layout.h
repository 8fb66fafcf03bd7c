// One line of text laid out in logical units: shaped once at the reference
// size with design metrics (no hinting), then scaled to the font's em height
// and stretch. Measuring and drawing use the same layout, so the width that
// DrawTextA aligns with is the width that is drawn. Onto an image at glyph
// sizes the raster engine caches, and into a PDF, the line is drawn from its
// glyph runs, taken from the layout on first use: a PDF gets one text object
// per run instead of one per script item, its text still text through the
// embedded font's character map, at the font's design size, where glyph
// positions are whole design units. Larger glyphs on an image and other
// painters (SVG) get it through the text layout, which passes the characters
// on with the glyphs; glyphs the raster engine cannot draw well
// (glyph_outlines.h) are filled as outlines.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/graphics/font_metrics.h"

class LineLayout {
 public:
  // With Prefix, '&' marks the next character (underlined) and "&&" is '&'.
  LineLayout(const LOGFONTA& logFont, std::string_view utf8, bool prefix);

  double Width() const;   // logical units
  double Height() const;  // cell height (ascent + descent), logical units
  const FontMetrics& Metrics() const { return metrics_; }

  // Draws the line with its cell's top-left corner at the origin of Cell,
  // which maps logical units to the painter's coordinates; the painter's
  // transform is left as the glyphs needed it (into a PDF, one shared by
  // the lines of the font on the page).
  void Draw(QPainter& painter, const QTransform& cell, const QColor& color) const;

  // A rectangle, relative to the cell's top-left corner in logical units,
  // that holds every glyph Draw paints, found from the glyphs' outlines on
  // first use; none for underlined, struck-out or slanted text, whose ink
  // is not bounded by its glyphs alone.
  std::optional<QRectF> InkBounds() const;

 private:
  FontMetrics metrics_;
  double scale_;         // logical units per reference pixel
  double width_ = 0;     // reference pixels
  double baseline_ = 0;  // reference pixels below the cell top
  std::unique_ptr<QTextLayout> layout_;
  // The glyph runs and their outlines' bounds (reference pixels, cell
  // origin), taken from the layout on first use, under the mutex: a shared
  // layout may be drawn from several threads (std::call_once would cost a
  // system call on every first use).
  const QList<QGlyphRun>& Runs() const;
  mutable std::mutex runsMutex_;
  mutable std::atomic<bool> runsTaken_{false};
  mutable QList<QGlyphRun> runs_;
  mutable QRectF glyphBounds_;
};
