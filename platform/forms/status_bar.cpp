/*
 * Paints a status bar as one simple text or as a row of sunken panels, with a size grip in the
 * lower right corner. Panel setters call Changed, and TStatusPanels::Update repaints one panel, or
 * the whole bar when given no item. PanelRect serves both that repaint and Paint, so the two agree
 * on where a panel lies.
 */
#include "platform/forms/status_bar.h"

#include <QPainter>
#include <QSizeGrip>
#include <QWidget>

#include "platform/classes/exceptions.h"
#include "platform/forms/panel.h"

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  Changed();
  // The panels after it move.
  if (auto* panels = static_cast<TStatusPanels*>(Collection())) panels->Update(nullptr);
}

void TStatusPanel::SetText(const std::string& text) {
  // Setting the same text again costs no repaint.
  if (text == text_) return;
  text_ = text;
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed();
}

void TStatusPanel::SetStyle(TStatusPanelStyle style) {
  style_ = style;
  Changed();
}

void TStatusPanels::Update(TCollectionItem* item) {
  if (!item) return bar_->Invalidate();
  const TRect panel = bar_->PanelRect(item->Index());
  bar_->Widget()->update(panel.Left, panel.Top, panel.Width(), panel.Height());
}

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner, new QWidget), panels_(this), grip_(new QSizeGrip(Widget())) {
  // Paint fills the whole bar.
  Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
  PlaceGrip();
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool simple) {
  simplePanel_ = simple;
  Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& text) {
  simpleText_ = text;
  Invalidate();
}

void TStatusBar::SetSizeGrip(bool sizeGrip) {
  sizeGrip_ = sizeGrip;
  PlaceGrip();
}

bool TStatusBar::SizeGripShown() const { return grip_->isVisibleTo(Widget()); }

void TStatusBar::PlaceGrip() {
  const QWidget* window = Widget()->window();
  // Equal minimum and maximum sizes mean a fixed window, which needs no grip. A bar not yet placed
  // in a window is its own window() and shows none either.
  const bool resizable =
      window == Widget() ? false : window->minimumSize() != window->maximumSize();
  const QSize hint = grip_->sizeHint();
  grip_->setGeometry(Width() - hint.width(), Height() - hint.height(), hint.width(), hint.height());
  grip_->setVisible(sizeGrip_ && resizable);
}

void TStatusBar::Resized() {
  TWinControl::Resized();
  PlaceGrip();
}

TRect TStatusBar::PanelRect(int index) const {
  int left = 0;
  for (int i = 0; i < index; ++i) left += panels_.Items(i)->Width();
  // The last panel runs to the bar's right edge whatever its Width. In a bar of 200 with widths
  // 50, 60 and 40, the third starts at 110 and is 90 wide; if the others already fill the bar, it
  // gets 0.
  const bool last = index == panels_.Count() - 1;
  const int width = last ? std::max(0, Width() - left) : panels_.Items(index)->Width();
  return Bounds(left, 0, width, Height());
}

static Qt::Alignment QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
      return Qt::AlignCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

void TStatusBar::Paint(QPainter& painter) {
  // The window or its size limits may have changed since the last resize, so the grip is checked
  // again.
  PlaceGrip();
  painter.fillRect(Widget()->rect(), ToQColor(Color()));
  painter.setFont(ScreenFont(*Font()));
  auto drawPanel = [&](const TRect& rect, const std::string& text, TAlignment alignment) {
    // Leaves 2 pixels free above and to the right, which separates neighbouring panels: one of 50
    // by 19 is drawn 48 by 17.
    QRect area(rect.Left, rect.Top + 2, rect.Width() - 2, rect.Height() - 2);
    area = DrawBevel(painter, area, bvLowered, 1);
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(area.adjusted(2, 0, -2, 0), QtAlignment(alignment) | Qt::TextSingleLine,
                     QString::fromStdString(text));
  };
  if (simplePanel_) {
    // The simple text takes the whole bar; the panels keep their contents and show again once
    // simplePanel_ is off.
    drawPanel(Rect(0, 0, Width(), Height()), simpleText_, taLeftJustify);
    return;
  }
  for (int i = 0; i < panels_.Count(); ++i)
    drawPanel(PanelRect(i), panels_.Items(i)->Text(), panels_.Items(i)->Alignment());
}
