/*
 * Keeps a box's children, its two Qt scroll bars and the stored bar positions in step. UpdateBars
 * is the full pass: it measures the children, decides which bars show, lays out viewport and bars,
 * clamps the positions and shifts the children by what the clamping changed. ScrollBarMoved is the
 * shorter path for a new position alone. Both hold updating_ while they write to the Qt bars, so
 * that those writes aren't taken for the user's scrolling.
 */
#include "platform/forms/scroll_box.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/panel.h"

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner, new QWidget),
      horzScrollBar_(sbHorizontal, this),
      vertScrollBar_(sbVertical, this),
      viewport_(new QWidget(Widget())),
      horzBar_(new QScrollBar(Qt::Horizontal, Widget())),
      vertBar_(new QScrollBar(Qt::Vertical, Widget())) {
  viewport_->setObjectName("viewport");
  horzBar_->setObjectName("horizontal");
  vertBar_->setObjectName("vertical");
  for (QScrollBar* bar : {horzBar_, vertBar_}) {
    bar->hide();
    QObject::connect(bar, &QScrollBar::valueChanged, [this, bar](int value) {
      // Without this return, the setRange and setValue calls of UpdateBars and ScrollBarMoved
      // would come back as new positions.
      if (updating_) return;
      TControlScrollBar& owner = bar == horzBar_ ? horzScrollBar_ : vertScrollBar_;
      CallHandler(this, [&] { owner.SetPosition(value); });
    });
  }
  // Paint fills the whole box.
  Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::SetAutoScroll(bool autoScroll) {
  autoScroll_ = autoScroll;
  UpdateBars();
}

void TScrollBox::SetBorderStyle(TFormBorderStyle style) {
  // Any style but bsNone is stored as bsSingle, so layout and painting have two cases to handle.
  borderStyle_ = style == bsNone ? bsNone : bsSingle;
  UpdateBars();
  Invalidate();
}

QScrollBar* TScrollBox::QtBar(TScrollBarKind kind) const {
  return kind == sbHorizontal ? horzBar_ : vertBar_;
}

bool TScrollBox::ScrollBarShown(TScrollBarKind kind) const {
  // isVisibleTo tells whether the bar would show once the box does, so the answer also holds while
  // the box itself is hidden.
  return QtBar(kind)->isVisibleTo(Widget());
}

TRect TScrollBox::ClientRect() const { return Rect(0, 0, viewport_->width(), viewport_->height()); }

int TScrollBox::ContentExtent(TScrollBarKind kind) const {
  const TControlScrollBar& bar = kind == sbHorizontal ? horzScrollBar_ : vertScrollBar_;
  int extent = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* child = Controls(i);
    // ScrollBy leaves aligned children in place, so adding the position to their edges would give
    // a wrong extent.
    if (!child->Visible() || child->Align() != alNone) continue;
    const int edge =
        kind == sbHorizontal ? child->Left() + child->Width() : child->Top() + child->Height();
    // Left and Top already have the position taken off; adding it back keeps the extent the same
    // however far the box is scrolled. At position 30, a child 100 wide at Left -15 ends at 115.
    extent = std::max(extent, edge + bar.Position());
  }
  return extent + bar.Margin();
}

void TScrollBox::UpdateBars() {
  if (updating_) return;
  updating_ = true;
  const int border = borderStyle_ == bsSingle ? 2 : 0;
  const int outerWidth = std::max(0, Width() - 2 * border);
  const int outerHeight = std::max(0, Height() - 2 * border);
  const int barWidth = vertBar_->sizeHint().width();
  const int barHeight = horzBar_->sizeHint().height();
  if (autoScroll_) {
    horzScrollBar_.StoreRange(ContentExtent(sbHorizontal));
    vertScrollBar_.StoreRange(ContentExtent(sbVertical));
  }
  // A bar that appears narrows the area the other one measures against.
  bool horz = false, vert = false;
  // The second pass sees the bars found by the first. With 100 by 100 outside, 16-pixel bars and
  // ranges of 90 and 120, the first pass shows only the vertical bar; the second has 84 pixels of
  // width left, so the horizontal one shows too.
  for (int pass = 0; pass < 2; ++pass) {
    const int clientWidth = outerWidth - (vert ? barWidth : 0);
    const int clientHeight = outerHeight - (horz ? barHeight : 0);
    horz = horzScrollBar_.Visible() && horzScrollBar_.Range() > clientWidth;
    vert = vertScrollBar_.Visible() && vertScrollBar_.Range() > clientHeight;
  }
  const int clientWidth = std::max(0, outerWidth - (vert ? barWidth : 0));
  const int clientHeight = std::max(0, outerHeight - (horz ? barHeight : 0));
  viewport_->setGeometry(border, border, clientWidth, clientHeight);
  horzBar_->setGeometry(border, border + clientHeight, clientWidth, barHeight);
  vertBar_->setGeometry(border + clientWidth, border, barWidth, clientHeight);
  horzBar_->setVisible(horz);
  vertBar_->setVisible(vert);

  int scrollX = 0, scrollY = 0;
  auto limit = [&](TControlScrollBar& bar, QScrollBar* qtBar, bool shown, int client, int& scroll) {
    // With range 300 and client 100 the maximum is 200, so a position of 250 becomes 200, scroll
    // is -50 and the children move 50 pixels forward. The maximum is never negative, which
    // std::clamp needs.
    const int maximum = shown ? std::max(0, bar.Range() - client) : 0;
    const int position = std::clamp(bar.Position(), 0, maximum);
    scroll = position - bar.Position();
    bar.StorePosition(position);
    qtBar->setRange(0, maximum);
    qtBar->setPageStep(std::max(1, client));
    qtBar->setSingleStep(std::max(1, bar.Increment()));
    qtBar->setTracking(bar.Tracking());
    qtBar->setValue(position);
  };
  limit(horzScrollBar_, horzBar_, horz, clientWidth, scrollX);
  limit(vertScrollBar_, vertBar_, vert, clientHeight, scrollY);
  // updating_ is still on here, so a ChildrenChanged caused by the shifts can't start another
  // pass.
  if (scrollX || scrollY) ScrollBy(-scrollX, -scrollY);
  updating_ = false;
}

void TScrollBox::ScrollBy(int dx, int dy) {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (child->Align() != alNone) continue;
    child->ShiftBy(dx, dy);
  }
}

void TScrollBox::ScrollBarChanged(TControlScrollBar&) { UpdateBars(); }

void TScrollBox::ScrollBarMoved(TControlScrollBar& bar, int position) {
  QScrollBar* qtBar = QtBar(bar.Kind());
  // UpdateBars has set this maximum; a hidden bar allows only position 0.
  const int maximum = qtBar->isVisibleTo(Widget()) ? qtBar->maximum() : 0;
  position = std::clamp(position, 0, maximum);
  const int delta = position - bar.Position();
  if (delta == 0) return;
  bar.StorePosition(position);
  if (bar.Kind() == sbHorizontal)
    ScrollBy(-delta, 0);
  else
    ScrollBy(0, -delta);
  // The old value is put back, not false, so a call made during UpdateBars doesn't end its guard
  // early.
  const bool was = updating_;
  updating_ = true;
  qtBar->setValue(position);
  updating_ = was;
}

bool TScrollBox::MouseHWheel(TShiftState, int wheelDelta, TPoint) {
  if (!ScrollBarShown(sbHorizontal)) return false;
  constexpr int kNotch = 120;
  // Multiplying before dividing lets partial notches count: with 3 wheel lines and Increment 8, a
  // delta of 120 moves 24 pixels and one of 30 moves 6.
  const int distance = wheelDelta * QApplication::wheelScrollLines() * horzScrollBar_.Increment();
  horzScrollBar_.SetPosition(horzScrollBar_.Position() - distance / kNotch);
  return true;
}

void TScrollBox::ChildrenChanged() {
  if (autoScroll_ && autoRangeHeld_ == 0) UpdateBars();
}

void TScrollBox::EnableAutoRange() {
  // An EnableAutoRange with no open DisableAutoRange does nothing, so the count stays at 0 or
  // above.
  if (autoRangeHeld_ > 0 && --autoRangeHeld_ == 0) ChildrenChanged();
}

void TScrollBox::Resized() {
  // Goes first, so that the base class finds ClientRect at its new size.
  UpdateBars();
  TWinControl::Resized();
}

void TScrollBox::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(Color()));
  if (borderStyle_ == bsSingle) {
    // Two one-pixel bevels, one inside the other, fill the 2 pixels that UpdateBars leaves free at
    // each edge.
    const QRect inner = DrawBevel(painter, area, bvLowered, 1);
    DrawBevel(painter, inner, bvLowered, 1);
  }
}
