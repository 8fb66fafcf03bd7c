/*
 * Draws and lays out two container controls, a bevelled panel and a bar with etched edges. Most
 * setters store a value and call Invalidate, so that Paint picks up the new state; switching the
 * bar's automatic sizing calls AdjustSize instead. DrawBevel hands back the rectangle left inside
 * its frame, which lets the panel nest two bevels and centre its caption in what remains. Both
 * constructors mark the widget opaque, so Paint has to fill the background before anything else.
 */
#include "platform/forms/panel.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/forms/accelerator.h"

static const QColor kHighlight(255, 255, 255);
static const QColor kShadow(160, 160, 160);

// Works one pixel ring at a time, shrinking the area after each. bvSpace draws nothing but still
// takes its rings; bvNone takes no room. With width 2, a 185 by 41 rectangle leaves 181 by 37.
QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return rect;
  QRect area = rect;
  for (int i = 0; i < width; ++i) {
    if (cut != bvSpace) {
      const QColor topLeft = cut == bvRaised ? kHighlight : kShadow;
      const QColor bottomRight = cut == bvRaised ? kShadow : kHighlight;
      painter.setPen(topLeft);
      painter.drawLine(area.topLeft(), area.topRight());
      painter.drawLine(area.topLeft(), area.bottomLeft());
      // Drawn second, these lines win the shared corners at bottom left and top right.
      painter.setPen(bottomRight);
      painter.drawLine(area.bottomLeft(), area.bottomRight());
      painter.drawLine(area.topRight(), area.bottomRight());
    }
    area.adjust(1, 1, -1, -1);
  }
  return area;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new QWidget) {
  // Paint fills the whole panel.
  Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  // Zero and negative widths become 1; a bevel is switched off with bvNone.
  bevelWidth_ = std::max(1, width);
  Invalidate();
}

void TPanel::Paint(QPainter& painter) {
  QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(Color()));
  area = DrawBevel(painter, area, bevelOuter_, bevelWidth_);
  area = DrawBevel(painter, area, bevelInner_, bevelWidth_);
  const QString text = CaptionText(Caption());
  if (text.isEmpty()) return;
  painter.setFont(ScreenFont(*Font()));
  painter.setPen(ToQColor(Font()->Color()));
  painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
}

TCoolBar::TCoolBar(TComponent* owner) : TWinControl(owner, new QWidget) {
  // Paint fills the whole bar.
  Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetBounds(0, 0, 150, 75);
  SetAlign(alTop);
}

void TCoolBar::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TCoolBar::SetEdgeBorders(TEdgeBorders borders) {
  edgeBorders_ = borders;
  Invalidate();
}

void TCoolBar::AdjustSize() {
  if (!autoSize_) return;
  int bottom = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible())
      bottom = std::max(bottom, Controls(i)->Top() + Controls(i)->Height());
  // Two pixels for each etched pair of lines. With the lowest visible child ending at 26 and the
  // default borders, the height becomes 28.
  const int edges =
      (edgeBorders_.Contains(ebTop) ? 2 : 0) + (edgeBorders_.Contains(ebBottom) ? 2 : 0);
  SetHeight(bottom + edges);
}

void TCoolBar::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(Color()));
  // Etched edges: a shadow line with a highlight line inside it.
  auto etch = [&painter](QPoint from, QPoint to, QPoint inward) {
    painter.setPen(kShadow);
    painter.drawLine(from, to);
    painter.setPen(kHighlight);
    painter.drawLine(from + inward, to + inward);
  };
  if (edgeBorders_.Contains(ebTop)) etch(area.topLeft(), area.topRight(), {0, 1});
  if (edgeBorders_.Contains(ebLeft)) etch(area.topLeft(), area.bottomLeft(), {1, 0});
  // Starts one pixel inside, so that the highlight falls on the last row and not outside the
  // widget.
  if (edgeBorders_.Contains(ebBottom))
    etch(area.bottomLeft() - QPoint(0, 1), area.bottomRight() - QPoint(0, 1), {0, 1});
  if (edgeBorders_.Contains(ebRight))
    etch(area.topRight() - QPoint(1, 0), area.bottomRight() - QPoint(1, 0), {1, 0});
}
