// The extended view's thumbnail strip: a vertical column of page pictures
// with their page numbers, the current page marked, a click choosing a page.
//
// The strip is virtual: its scroll range is PageCount rows of a fixed pitch,
// and a paint draws only the rows that cross the viewport, taking their
// pictures from a TqvPageImages cache. Scrolling a 10,000-page document
// therefore costs what scrolling a 10-page one does.
#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "components/QVPREVFRMPageImages.h"

class TqvThumbnailStrip : public QAbstractScrollArea {
 public:
  // The page pictures are ThumbnailWidth pixels wide.
  static constexpr int kThumbnailWidth = 96;
  static constexpr int kMargin = 8;
  static constexpr int kLabelHeight = 16;
  // The cache holds a few screens of thumbnails.
  static constexpr std::size_t kCacheCapacity = 128;

  explicit TqvThumbnailStrip(const TCustomqvPrev& prev, QWidget* parent = nullptr);

  // The document's page count and page aspect (height / width).
  void SetDocument(int pageCount, double aspect);
  // Marks Page and scrolls it into view.
  void SetCurrentPage(int page);
  int CurrentPage() const { return current_; }
  // Called with the page a click chose.
  std::function<void(int)> OnPageChosen;

  // The page whose row holds viewport point Y; 0 when none.
  int PageAt(int y) const;
  // The viewport rectangle of Page's picture.
  QRect PictureRect(int page) const;
  // The first and last page whose rows cross the viewport.
  std::pair<int, int> PagesInView() const;
  int RowPitch() const;
  const TqvPageImages& Pictures() const { return pictures_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int PictureHeight() const;
  void UpdateRange();

  TqvPageImages pictures_;
  int pageCount_ = 0;
  double aspect_ = 1.414;
  int current_ = 0;
};
