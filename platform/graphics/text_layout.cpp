#include "platform/graphics/text_layout.h"

#include <QTextCharFormat>
#include <QTextOption>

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

}  // namespace

LineLayout::LineLayout(const LOGFONTA& logFont, const std::string& utf8, bool prefix)
    : metrics_(MeasureFont(logFont)),
      layout_(std::make_unique<QTextLayout>()),
      scale_(metrics_.emHeight / kReferencePixelSize) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  const int marked = prefix ? StripPrefixes(text) : -1;
  layout_->setText(text);
  layout_->setFont(ReferenceFont(logFont));
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout_->setTextOption(option);
  if (marked >= 0) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    layout_->setFormats({QTextLayout::FormatRange{marked, 1, underline}});
  }
  layout_->beginLayout();
  QTextLine line = layout_->createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout_->endLayout();
}

double LineLayout::Width() const {
  if (layout_->lineCount() == 0) return 0;
  return layout_->lineAt(0).naturalTextWidth() * scale_ * metrics_.stretch;
}

double LineLayout::Height() const { return metrics_.ascent + metrics_.descent; }

void LineLayout::Draw(QPainter& painter, const QColor& color) const {
  if (layout_->lineCount() == 0) return;
  const QTextLine line = layout_->lineAt(0);
  painter.scale(scale_ * metrics_.stretch, scale_);
  painter.setPen(color);
  const double baseline = metrics_.ascent / scale_;
  layout_->draw(&painter, QPointF(0, baseline - line.ascent()));
}
