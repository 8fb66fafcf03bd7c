#include "platform/graphics/text_layout.h"

#include <QPaintEngine>
#include <QRawFont>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/glyph_outlines.h"

namespace {

// Removes the '&' markers; returns the index of the marked character or -1.
int StripPrefixes(QString& text) {
  QString plain;
  plain.reserve(text.size());
  int marked = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != u'&') marked = int(plain.size());
    }
    plain.append(text[i]);
  }
  text = plain;
  return marked;
}

// A PDF writes a run as one text object; an image draws runs faster than the
// layout does, but for glyphs it fills as outlines, which costs three times as
// much from glyph runs as from the layout's own text items.
bool DrawnFromRuns(const QPainter& painter) {
  const QPaintEngine::Type engine = painter.paintEngine()->type();
  return engine == QPaintEngine::Pdf || (engine == QPaintEngine::Raster &&
                                         !RasterFillsGlyphOutlines(painter, kReferencePixelSize));
}

// The glyphs' outlines of runs drawn at their origin, as the font engine
// bounds them (outwards to whole pixels, emboldening included), with a pixel
// more on each side.
QRectF GlyphBounds(const QList<QGlyphRun>& runs) {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
      const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i]);
      left = any ? std::min(left, glyph.left()) : glyph.left();
      top = any ? std::min(top, glyph.top()) : glyph.top();
      right = any ? std::max(right, glyph.right()) : glyph.right();
      bottom = any ? std::max(bottom, glyph.bottom()) : glyph.bottom();
      any = true;
    }
  }
  return QRectF(QPointF(left - 1, top - 1), QPointF(right + 1, bottom + 1));
}

// Glyph positions are kept within this many pixels of the painter's origin:
// Qt holds them in 1/64 pixels in 32 bits.
constexpr double kLargestRunOrigin = 1 << 22;
// The farthest, in device pixels, a line's cell goes to a whole design unit.
constexpr double kLargestCellShift = 0.125;
// Fonts kept at another size, per thread.
constexpr size_t kSizedFonts = 8;

// A transform set again costs a graphics state in a PDF.
void SetTransform(QPainter& painter, const QTransform& transform) {
  if (painter.worldTransform() != transform) painter.setTransform(transform);
}

// Font at another pixel size, kept for the next lines: Qt makes a font engine
// for each size set. Per thread, as Qt's font engines are, and never freed,
// as the fonts would otherwise outlive Qt's font database.
QRawFont Sized(const QRawFont& font, double pixelSize) {
  if (font.pixelSize() == pixelSize) return font;
  struct Entry {
    QRawFont from;
    QRawFont to;
  };
  thread_local auto* const sized = new std::vector<Entry>;
  for (const Entry& entry : *sized)
    if (entry.from == font && entry.to.pixelSize() == pixelSize) return entry.to;
  QRawFont to = font;
  to.setPixelSize(pixelSize);
  if (sized->size() == kSizedFonts) sized->erase(sized->begin());
  sized->push_back({font, to});
  return to;
}

// Runs into a PDF, Glyphs mapping reference pixels to the painter's device:
// at the design size of the first run's font (its units per em in pixels),
// where positions in design units are whole numbers, which a PDF writes
// shorter; under a transform of only the scale and turn, the same for every
// line of the font on a page, the runs placed at the cell, so that the PDF
// writes a graphics state for a run of lines instead of one each. The cell
// goes to the nearest design unit where that moves it by kLargestCellShift at
// most, which keeps the line's first position whole too. False, drawing
// nothing, where the positions would not fit Qt's fixed point.
bool DrawIntoPdf(QPainter& painter, const QTransform& glyphs, const QList<QGlyphRun>& runs,
                 double baseline) {
  if (runs.isEmpty()) return true;
  const double factor = runs.front().rawFont().unitsPerEm() / kReferencePixelSize;
  const QTransform turn(glyphs.m11(), glyphs.m12(), glyphs.m21(), glyphs.m22(), 0, 0);
  bool invertible = false;
  const QPointF exact =
      (turn.inverted(&invertible).map(QPointF(glyphs.dx(), glyphs.dy())) + QPointF(0, baseline)) *
      factor;
  const double unit =
      std::max(std::hypot(turn.m11(), turn.m12()), std::hypot(turn.m21(), turn.m22())) / factor;
  const QPointF at =
      unit <= 2 * kLargestCellShift ? QPointF(std::round(exact.x()), std::round(exact.y())) : exact;
  if (!invertible || !(factor > 0) || !(std::abs(at.x()) < kLargestRunOrigin) ||
      !(std::abs(at.y()) < kLargestRunOrigin))
    return false;
  SetTransform(painter, QTransform::fromScale(1 / factor, 1 / factor) * turn);
  for (QGlyphRun run : runs) {
    run.setRawFont(Sized(run.rawFont(), kReferencePixelSize * factor));
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position *= factor;
    run.setPositions(positions);
    painter.drawGlyphRun(at, run);
  }
  return true;
}

}  // namespace

LineLayout::LineLayout(const LOGFONTA& logFont, std::string_view utf8, bool prefix)
    : metrics_(MeasureFont(logFont)),
      scale_(metrics_.emHeight / kReferencePixelSize),
      layout_(std::make_unique<QTextLayout>()) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  const int marked = prefix ? StripPrefixes(text) : -1;
  QTextLayout& layout = *layout_;
  layout.setText(text);
  layout.setFont(ReferenceFont(logFont));
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  // Keeps the glyphs shaped for the layout for drawing it.
  layout.setCacheEnabled(true);
  if (marked >= 0) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    layout.setFormats({QTextLayout::FormatRange{marked, 1, underline}});
  }
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (layout.lineCount() == 0) return;
  width_ = line.naturalTextWidth();
  // The glyphs sit on the line's own baseline; the cell's baseline is the
  // font's design ascent.
  baseline_ = metrics_.ascent / scale_ - line.ascent();
}

double LineLayout::Width() const { return width_ * scale_ * metrics_.stretch; }

double LineLayout::Height() const { return metrics_.ascent + metrics_.descent; }

void LineLayout::Draw(QPainter& painter, const QTransform& cell, const QColor& color) const {
  if (layout_->lineCount() == 0) return;
  painter.setPen(color);
  const QTransform glyphs = QTransform::fromScale(scale_ * metrics_.stretch, scale_) * cell;
  if (painter.paintEngine()->type() == QPaintEngine::Pdf &&
      DrawIntoPdf(painter, glyphs, Runs(), baseline_))
    return;
  SetTransform(painter, glyphs);
  if (painter.paintEngine()->type() == QPaintEngine::Raster &&
      NeedsGlyphOutlines(painter, kReferencePixelSize)) {
    FillGlyphOutlines(painter, QPointF(0, baseline_), Runs(), color);
    return;
  }
  if (!DrawnFromRuns(painter)) {
    layout_->draw(&painter, QPointF(0, baseline_));
    return;
  }
  for (const QGlyphRun& run : Runs()) painter.drawGlyphRun(QPointF(0, baseline_), run);
}

const QList<QGlyphRun>& LineLayout::Runs() const {
  if (!runsTaken_.load(std::memory_order_acquire)) {
    std::lock_guard lock(runsMutex_);
    if (!runsTaken_.load(std::memory_order_relaxed)) {
      runs_ = RunsWithGlyphs(layout_->glyphRuns());
      glyphBounds_ = GlyphBounds(runs_).translated(0, baseline_);
      runsTaken_.store(true, std::memory_order_release);
    }
  }
  return runs_;
}

std::optional<QRectF> LineLayout::InkBounds() const {
  const QFont font = layout_->font();
  if (font.underline() || font.strikeOut() || font.italic() || !layout_->formats().isEmpty())
    return std::nullopt;
  Runs();
  const double sx = scale_ * metrics_.stretch;
  return QRectF(glyphBounds_.left() * sx, glyphBounds_.top() * scale_, glyphBounds_.width() * sx,
                glyphBounds_.height() * scale_);
}
