// A scrolling grid of page pictures: the thumbnail strip, facing pages and
// the overview of the extended view.
#include "components/QVPREVFRMPageGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Lays pages out as cells of one fixed size and turns scroll offsets into pages and back by
// arithmetic, with no per-page state. PictureSize sets the cell, and Columns and LeadingCells set
// the page order. The scroll range, painting, hit test and scrolling to a page all derive from
// these, so a layout change must keep them in step. SetDocument has to supply the page count
// before SetCurrentPage can scroll. A click is reported through OnPageChosen and leaves the mark
// where it was.
const QColor kMarkColor(0, 96, 192);

}  // namespace

TqvPageGrid::TqvPageGrid(const TCustomqvPrev& prev, TqvPageGridKind kind, QWidget* parent)
    : QAbstractScrollArea(parent), pictures_(prev, kCacheCapacity), kind_(kind) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(kind == TqvPageGridKind::Strip ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::NoFrame);
}

void TqvPageGrid::SetDocument(int pageCount, double aspect) {
  pageCount_ = std::max(0, pageCount);
  // An aspect of zero or less keeps the previous one, since the facing layout divides by it.
  if (aspect > 0) aspect_ = aspect;
  UpdateRange();
  viewport()->update();
}

void TqvPageGrid::SetCurrentPage(int page) {
  // A page outside the document is still stored, but nothing scrolls and no cell carries the mark.
  current_ = page;
  if (page >= 1 && page <= pageCount_) {
    const int pitch = CellSize().height();
    // The division yields the row before the pitch is applied. Page 4 in the facing layout has
    // index 3 + 1 = 4, so it is in row 2, beside page 5.
    const int top = (page - 1 + LeadingCells()) / Columns() * pitch;
    QScrollBar* bar = verticalScrollBar();
    // A spread fills the view: it snaps to the top, showing nothing of the
    // spread before it. A row of thumbnails that is not wholly in view comes
    // to the middle, with the pages before and after it around it.
    if (kind_ == TqvPageGridKind::Facing)
      bar->setValue(top);
    else if (top < bar->value() || top + pitch > bar->value() + viewport()->height())
      bar->setValue(top + pitch / 2 - viewport()->height() / 2);
  }
  viewport()->update();
}

QSize TqvPageGrid::PictureSize() const {
  if (kind_ != TqvPageGridKind::Facing)
    return QSize(kThumbnailWidth, int(kThumbnailWidth * aspect_));
  // A spread as tall as the view, two pages as wide as it.
  int height = std::max(1, viewport()->height() - 2 * kMargin - kLabelHeight);
  int width = int(height / aspect_);
  // Three margins are taken off the width: left, between the pages and right. When the width is
  // the tighter limit, the height is worked out again from it to keep the aspect.
  const int widest = std::max(1, (viewport()->width() - 3 * kMargin) / 2);
  if (width > widest) {
    width = widest;
    height = int(width * aspect_);
  }
  return QSize(width, height);
}

QSize TqvPageGrid::CellSize() const {
  const QSize picture = PictureSize();
  // The margin counts once per cell, on top and at the right. At the default aspect a thumbnail is
  // 96 by 135, so its cell is 104 by 159.
  return QSize(picture.width() + kMargin, kMargin + picture.height() + kLabelHeight);
}

int TqvPageGrid::Columns() const {
  switch (kind_) {
    case TqvPageGridKind::Strip:
      return 1;
    case TqvPageGridKind::Facing:
      return 2;
    case TqvPageGridKind::Overview:
      break;
  }
  return std::max(1, (viewport()->width() - kMargin) / CellSize().width());
}

int TqvPageGrid::LeadingCells() const { return kind_ == TqvPageGridKind::Facing ? 1 : 0; }

// Rounds up, so a part-filled last row counts. Ten facing pages give (10 + 1 + 1) / 2 = 6 rows,
// with page 10 alone in the last.
int TqvPageGrid::Rows() const { return (pageCount_ + LeadingCells() + Columns() - 1) / Columns(); }

// The y position fixes the row, then its cells are tried in turn. The hit area reaches 4 pixels
// beyond the picture, half the margin, so neighbouring areas meet without overlapping. The blank
// cell before page 1 gives page 0 and is skipped.
int TqvPageGrid::PageAt(QPoint pos) const {
  const QSize cell = CellSize();
  const int row = (pos.y() + verticalScrollBar()->value()) / cell.height();
  for (int column = 0; column < Columns(); ++column) {
    const int page = row * Columns() + column - LeadingCells() + 1;
    if (page >= 1 && page <= pageCount_ &&
        PictureRect(page).adjusted(-4, -4, 4, kLabelHeight).contains(pos))
      return page;
  }
  return 0;
}

QRect TqvPageGrid::PictureRect(int page) const {
  const QSize cell = CellSize();
  const int index = page - 1 + LeadingCells();
  const int row = index / Columns();
  const int column = index % Columns();
  // The last column's trailing margin is added back before halving, so the visible pictures are
  // centred rather than the cells.
  const int gridLeft = std::max(0, (viewport()->width() - Columns() * cell.width() + kMargin) / 2);
  const int left = gridLeft + column * cell.width();
  const int top = row * cell.height() + kMargin - verticalScrollBar()->value();
  return QRect(QPoint(left, top), PictureSize());
}

std::pair<int, int> TqvPageGrid::PagesInView() const {
  // First above last makes the paint loop run zero times.
  if (pageCount_ == 0) return {0, -1};
  const int pitch = CellSize().height();
  const int firstRow = verticalScrollBar()->value() / pitch;
  const int lastRow = (verticalScrollBar()->value() + viewport()->height() - 1) / pitch;
  // The blank facing cell makes row 0 start at page 0, which is raised to 1. At the other end both
  // values are held to the page count.
  const int first = std::max(1, firstRow * Columns() - LeadingCells() + 1);
  const int last = (lastRow + 1) * Columns() - LeadingCells();
  return {std::min(first, pageCount_), std::min(last, pageCount_)};
}

QSize TqvPageGrid::sizeHint() const {
  return QSize(kThumbnailWidth + 2 * kMargin + verticalScrollBar()->sizeHint().width(),
               CellSize().height() * 3);
}

void TqvPageGrid::UpdateRange() {
  QScrollBar* bar = verticalScrollBar();
  const int pitch = CellSize().height();
  // One more margin goes below the last row. A spread limited by the view's height has a pitch of
  // that height less one margin, so the greatest value is exactly the top of the last spread.
  bar->setRange(0, std::max(0, Rows() * pitch + kMargin - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(std::max(1, pitch / 4));
}

void TqvPageGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Column count and facing picture size follow the viewport, so the range must be worked out
  // again. The current page is not scrolled back into view here.
  UpdateRange();
}

void TqvPageGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window).darker(115));
  const auto [first, last] = PagesInView();
  for (int page = first; page <= last; ++page) {
    const QRect picture = PictureRect(page);
    // The mark is painted before the picture, which covers all but a 4 pixel border and the label
    // area, where the number is then drawn in white.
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

void TqvPageGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const int page = PageAt(event->position().toPoint()); page && OnPageChosen)
    OnPageChosen(page);
}
