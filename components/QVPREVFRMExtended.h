// The preview window's extended view, shown when the engine's ExtendedView
// property is on: a bar under the tool bar with a page field ("143 / 200",
// Enter jumps), a zoom box (the zoom as a percentage of the page's real
// size on this screen; fit page, fit width, 50 to 400 % or any typed value)
// and a layout box (single page, facing pages, overview of all pages), and a
// strip of page thumbnails to the left of the page. Facing pages and the
// overview take the place of the page view, and the zoom box, which zooms
// the single page, is disabled meanwhile; the overview also takes the
// strip's place. A click on one of their pages shows it, and from the
// overview goes back to the single page.
//
// The view only adds controls; it reaches pages and zoom through the
// window's own paths: a page goes through the navigation button handlers
// (first, prior, next, last) where one of them leads there and otherwise
// through DisplayPage; the fit choices are the fit buttons' handlers, and a
// percentage places the image as a zoom step does, from the image's current
// corner. The window tells the view after every placement of the page
// (PlaceFrame), so the page field, the zoom box and the strip follow paging
// and zooming from any source. After the layout box come the orientation
// and page-setup buttons (QVPREVFRMExtendedPageSetup.h), which take the
// printer-setup button's path.
#pragma once

#include <string>

#include "platform/classes/component.h"

class QComboBox;
class QLineEdit;
class QLabel;
class TPanel;
class TqvPrevForm;
class TqvPageGrid;
class TqvPageSetupControls;
enum class TqvPageGridKind;

// How the page area shows the document.
enum class TqvPageLayout { Single, Facing, Overview };

class TqvPrevExtendedView : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TqvPrevExtendedView)

  // Builds the bar and the strip into the window; the window owns the view.
  explicit TqvPrevExtendedView(TqvPrevForm& form);
  ~TqvPrevExtendedView() override;

  // Shows page (1-based; outside the document nothing happens).
  void GoToPage(int page);
  // Fits the whole page or the page width (the fit buttons' paths).
  void FitWholePage();
  void FitPageWidth();
  // Shows the page at Percent of its real size.
  void ZoomToPercent(double percent);
  // The zoom of the image as shown now, in percent of the real size.
  double CurrentZoomPercent() const;

  // Takes the typed text of the page field or the zoom box as Enter does;
  // a text that names no page or zoom puts the current value back.
  void EnterPageText(const std::string& text);
  void EnterZoomText(const std::string& text);
  // Shows the document as Layout asks.
  void SetLayout(TqvPageLayout layout);
  TqvPageLayout Layout() const { return layout_; }

  // Takes the zoom box's list entry Index (0 fit page, 1 fit width, then
  // the percentages).
  void ChooseZoom(int index);

  // Brings the page field, the zoom box, the strip and the orientation up to
  // date with the window's page, zoom and printer settings.
  void ViewChanged();

  TPanel* Bar() const { return bar_; }
  TPanel* StripPanel() const { return stripPanel_; }
  QLineEdit* PageField() const { return pageField_; }
  QComboBox* ZoomBox() const { return zoomBox_; }
  QComboBox* LayoutBox() const { return layoutBox_; }
  TqvPageGrid* Strip() const { return strip_; }
  TqvPageGrid* Facing() const { return facing_; }
  TqvPageGrid* Overview() const { return overview_; }
  TqvPageSetupControls* PageSetup() const { return pageSetup_; }

 private:
  // Physical dots per inch of the screen the window is on.
  double ScreenDotsPerInch() const;
  int DocPageWidth() const;
  // A grid of Kind in Panel, reporting chosen pages to Chosen.
  TqvPageGrid* AddGrid(TPanel* panel, TqvPageGridKind kind,
                       void (TqvPrevExtendedView::*chosen)(int));
  void OverviewPageChosen(int page);

  TqvPrevForm& form_;
  TPanel* bar_ = nullptr;
  TPanel* stripPanel_ = nullptr;
  QLineEdit* pageField_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QComboBox* layoutBox_ = nullptr;
  TPanel* gridPanel_ = nullptr;
  TqvPageGrid* strip_ = nullptr;
  TqvPageGrid* facing_ = nullptr;
  TqvPageGrid* overview_ = nullptr;
  TqvPageSetupControls* pageSetup_ = nullptr;
  TqvPageLayout layout_ = TqvPageLayout::Single;
};
