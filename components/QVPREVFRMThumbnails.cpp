// The extended view's thumbnail strip.
#include "components/QVPREVFRMThumbnails.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Shows pages in one column where a row's position is simply its number times RowPitch. Scrolling,
// painting and hit testing all convert between viewport and document positions by adding or
// subtracting the scroll bar's value. SetDocument sets the count and aspect behind the pitch, and
// a click goes out through OnPageChosen without moving the mark.
const QColor kMarkColor(0, 96, 192);

}  // namespace

TqvThumbnailStrip::TqvThumbnailStrip(const TCustomqvPrev& prev, QWidget* parent)
    : QAbstractScrollArea(parent), pictures_(prev, kCacheCapacity) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFrameShape(QFrame::NoFrame);
  viewport()->setAutoFillBackground(false);
}

void TqvThumbnailStrip::SetDocument(int pageCount, double aspect) {
  if (pageCount != pageCount_ || aspect != aspect_) pictures_.Clear();
  pageCount_ = std::max(0, pageCount);
  // A zero or negative aspect is ignored and the last usable one stays, so the pictures keep a
  // height.
  if (aspect > 0) aspect_ = aspect;
  UpdateRange();
  viewport()->update();
}

void TqvThumbnailStrip::SetCurrentPage(int page) {
  if (page == current_) return;
  current_ = page;
  if (page >= 1 && page <= pageCount_) {
    const int top = (page - 1) * RowPitch();
    QScrollBar* bar = verticalScrollBar();
    // Scrolls the least distance that shows the whole row. With a pitch of 159 and a view 600 high
    // at value 0, page 5 spans 636 to 795, so the bar goes to 195.
    if (top < bar->value())
      bar->setValue(top);
    else if (top + RowPitch() > bar->value() + viewport()->height())
      bar->setValue(top + RowPitch() - viewport()->height());
  }
  viewport()->update();
}

int TqvThumbnailStrip::PictureHeight() const { return int(kThumbnailWidth * aspect_); }

int TqvThumbnailStrip::RowPitch() const { return kMargin + PictureHeight() + kLabelHeight; }

// Tests the row alone, so margins and labels count as part of it. At scroll value 0 and pitch 159,
// y = 200 gives 200 / 159 + 1 = page 2.
int TqvThumbnailStrip::PageAt(int y) const {
  const int page = (y + verticalScrollBar()->value()) / RowPitch() + 1;
  return page >= 1 && page <= pageCount_ ? page : 0;
}

QRect TqvThumbnailStrip::PictureRect(int page) const {
  const int left = std::max(kMargin, (viewport()->width() - kThumbnailWidth) / 2);
  const int top = (page - 1) * RowPitch() + kMargin - verticalScrollBar()->value();
  return QRect(left, top, kThumbnailWidth, PictureHeight());
}

std::pair<int, int> TqvThumbnailStrip::PagesInView() const {
  // An empty document returns a range that ends before it starts, so nothing is painted.
  if (pageCount_ == 0) return {0, -1};
  const int first = verticalScrollBar()->value() / RowPitch() + 1;
  // The - 1 takes the last visible pixel, so a row starting just below the view is left out.
  const int last = (verticalScrollBar()->value() + viewport()->height() - 1) / RowPitch() + 1;
  return {std::min(first, pageCount_), std::min(last, pageCount_)};
}

QSize TqvThumbnailStrip::sizeHint() const {
  return QSize(kThumbnailWidth + 2 * kMargin + verticalScrollBar()->sizeHint().width(),
               RowPitch() * 3);
}

void TqvThumbnailStrip::UpdateRange() {
  QScrollBar* bar = verticalScrollBar();
  // A document shorter than the view gets the range 0 to 0.
  bar->setRange(0, std::max(0, pageCount_ * RowPitch() - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(RowPitch() / 4);
}

void TqvThumbnailStrip::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateRange();
}

void TqvThumbnailStrip::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window).darker(115));
  const auto [first, last] = PagesInView();
  for (int page = first; page <= last; ++page) {
    const QRect picture = PictureRect(page);
    // Filled first, so the picture leaves just its border and the label strip in the mark colour.
    if (page == current_)
      painter.fillRect(picture.adjusted(-4, -4, 4, kLabelHeight - 2), kMarkColor);
    painter.drawImage(picture, pictures_.Picture(page, picture.size(), devicePixelRatioF()));
    painter.setPen(Qt::black);
    painter.drawRect(picture.adjusted(0, 0, -1, -1));
    painter.setPen(page == current_ ? Qt::white : Qt::black);
    painter.drawText(QRect(picture.left(), picture.bottom() + 1, picture.width(), kLabelHeight - 2),
                     Qt::AlignCenter, QString::number(page));
  }
}

void TqvThumbnailStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int page = PageAt(int(event->position().y()));
  // PageAt has checked the row only. This narrows the hit to the picture, a 4 pixel border and the
  // label, so a click in the space at the sides chooses nothing.
  if (page &&
      PictureRect(page).adjusted(-4, -4, 4, kLabelHeight).contains(event->position().toPoint()) &&
      OnPageChosen)
    OnPageChosen(page);
}
