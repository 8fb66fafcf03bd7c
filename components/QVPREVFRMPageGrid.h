// A scrolling grid of page pictures with their page numbers, the current
// page marked, a click choosing a page. The extended view uses it three
// ways: the thumbnail strip beside the page (one column of small pictures),
// facing pages (two columns, page 1 alone on the right as in a printed book,
// each spread as tall as the view) and the overview (as many columns of
// small pictures as the width holds).
//
// The grid is virtual: its scroll range is rows of a fixed pitch, and a paint
// draws only the cells that cross the viewport, taking their pictures from a
// TqvPageImages cache. Opening or scrolling a 10,000-page document therefore
// costs what it does for a 10-page one.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <utility>

#include "components/QVPREVFRMPageImages.h"

enum class TqvPageGridKind { Strip, Facing, Overview };

class TqvPageGrid : public QAbstractScrollArea {
 public:
  // Width of the pictures of the strip and the overview.
  static constexpr int kThumbnailWidth = 96;
  static constexpr int kMargin = 8;
  static constexpr int kLabelHeight = 16;
  // The cache holds a few screens of pictures.
  static constexpr std::size_t kCacheCapacity = 128;

  TqvPageGrid(const TCustomqvPrev& prev, TqvPageGridKind kind, QWidget* parent = nullptr);

  // The document's page count and page aspect (height / width).
  void SetDocument(int pageCount, double aspect);
  // Marks Page and scrolls its row into the middle of the view unless it is
  // wholly in view (also when it is marked already: the grid may have been
  // scrolled away or resized since).
  void SetCurrentPage(int page);
  int CurrentPage() const { return current_; }
  // Called with the page a click chose.
  std::function<void(int)> OnPageChosen;

  // Columns of the grid as it is laid out now.
  int Columns() const;
  // The page whose cell holds viewport point Pos; 0 when none.
  int PageAt(QPoint pos) const;
  // The viewport rectangle of Page's picture.
  QRect PictureRect(int page) const;
  // The first and last page whose rows cross the viewport.
  std::pair<int, int> PagesInView() const;
  const TqvPageImages& Pictures() const { return pictures_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QSize PictureSize() const;
  QSize CellSize() const;
  // Empty cells before page 1: one in the facing layout.
  int LeadingCells() const;
  int Rows() const;
  void UpdateRange();

  TqvPageImages pictures_;
  TqvPageGridKind kind_;
  int pageCount_ = 0;
  double aspect_ = 1.414;
  int current_ = 0;
};
