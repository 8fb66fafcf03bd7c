#include "platform/graphics/text_layout.h"

#include <QPaintEngine>
#include <QTextCharFormat>
#include <QTextOption>
#include <cmath>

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

// Qt's raster engine caches rasterised glyphs up to 64 pixels; larger glyphs
// it fills as outlines, which costs three times as much from glyph runs as
// from the layout's own text items.
bool DrawnAsOutlines(const QPainter& painter) {
  constexpr double kLargestCachedGlyph = 64;
  const double pixels =
      kReferencePixelSize * std::sqrt(std::abs(painter.combinedTransform().determinant()));
  return pixels > kLargestCachedGlyph;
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

void LineLayout::Draw(QPainter& painter, const QColor& color) const {
  if (layout_->lineCount() == 0) return;
  painter.scale(scale_ * metrics_.stretch, scale_);
  painter.setPen(color);
  const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
  const bool cut = raster && NeedsGlyphOutlines(painter, kReferencePixelSize);
  if (!raster || (DrawnAsOutlines(painter) && !cut)) {
    layout_->draw(&painter, QPointF(0, baseline_));
    return;
  }
  std::call_once(runsTaken_, [this] { runs_ = RunsWithGlyphs(layout_->glyphRuns()); });
  if (cut)
    FillGlyphOutlines(painter, QPointF(0, baseline_), runs_, color);
  else
    for (const QGlyphRun& run : runs_) painter.drawGlyphRun(QPointF(0, baseline_), run);
}
