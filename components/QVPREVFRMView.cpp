// The preview window's page view: set-up, page display, frame and shadow,
// fit and zoom, page navigation, button states and the status bar.
#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMExtended.h"
#include "components/QVPREVFRMFit.h"
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"

namespace {

// Drives the preview from the engine's current page and zoom type. The navigation buttons change
// the page and call DisplayPage, which renders it, places the frame and sets the buttons and
// status bar. The fit and zoom buttons compute new bounds, pass them to PlaceImage and then call
// PlaceFrame, which fits frame and shadow to the image. Several steps process pending messages, so
// other handlers can run in the middle of these methods.
void ShowScrollBars(TScrollBox* box, bool visible) {
  box->HorzScrollBar()->SetVisible(visible);
  box->VertScrollBar()->SetVisible(visible);
}

}  // namespace

void TqvPrevForm::InitView() {
  ScrollBox1->SetDoubleBuffered(true);
  FViewReady = true;
  UpdateExtendedView();
  Image1->SetAnchors({akLeft, akTop});
  Image1->SetStretch(true);
  SetCaption(FPrev->Title());
  if (FPrev->RenderPage(FPrev->FCurrentPage)) {
    ScrollBox1->SetAutoScroll(true);
    ScrollBox1->HorzScrollBar()->SetMargin(10);
    ScrollBox1->VertScrollBar()->SetMargin(10);
    // The image must be visible before the fit and DisplayPage, because PlaceFrame and DisplayPage
    // return at once while it is hidden.
    Image1->Show();
    // A zoom type other than page width starts as whole page, and the fit handler stores that in
    // the engine.
    if (FPrev->ZoomType() == ztPageWidth)
      PageWidthBtnClick(this);
    else
      PageWholeBtnClick(this);
    DisplayPage();
    Application()->ProcessMessages();
  }
  Repaint();
}

void TqvPrevForm::DisplayPage() {
  if (!FPrev || !Image1->Visible()) return;
  Application()->ProcessMessages();
  Image1->Picture()->SetGraphic(FPrev->RenderPage(FPrev->FCurrentPage));
  Shape1->Show();
  Shape2->SetVisible(FPrev->ImageShade());
  PlaceFrame();
  if (FPrev->OnAfterView) FPrev->OnAfterView(this, FPrev->FCurrentPage);
  Application()->ProcessMessages();

  // Read after the message processing and OnAfterView, so buttons and status text follow the page
  // that is current by then.
  const int page = FPrev->FCurrentPage;
  // This also restores buttons that the navigation handlers switched off. On page 3 of 3, first
  // and prior are enabled while next and last are not.
  SetButtonsEnabled({{PrintBtn, page > 0},
                     {PrinterSetBtn, page > 0},
                     {PageWholeBtn, page > 0},
                     {PageWidthBtn, page > 0},
                     {ZoomDownBtn, page > 0},
                     {ZoomUpBtn, page > 0},
                     {FirstPageBtn, page > 1},
                     {PriorPageBtn, page > 1},
                     {NextPageBtn, page < FPrev->FPageCount},
                     {LastPageBtn, page < FPrev->FPageCount}});

  StatusBar->Panels()->Items(0)->SetText(
      PageStatusText(page, FPrev->FPageCount, StatusPaperName()));
  // An empty text leaves the panel with what it showed before.
  if (!FPrev->StatusBarText().empty())
    StatusBar->Panels()->Items(1)->SetText(FPrev->StatusBarText());
}

// Without a printer the name comes from the design paper. With one it comes from the printer
// settings, or is empty when there are none.
std::string TqvPrevForm::StatusPaperName() const {
  if (FPrev->FNoPrinter) return FPrev->FDesignPaperName;
  TqvSetPrinter* settings = FPrev->qvSetPrinter();
  return settings ? settings->GetPaperName() : std::string();
}

// Keeps the stored bounds and the control in step. The zoom handlers compute the next width from
// FImageWidth, so a move that bypassed this method would make the next step start from an old
// size.
void TqvPrevForm::PlaceImage(const TqvImageBounds& bounds) {
  FImageLeft = bounds.Left;
  FImageTop = bounds.Top;
  FImageWidth = bounds.Width;
  FImageHeight = bounds.Height;
  Image1->SetBounds(FImageLeft, FImageTop, FImageWidth, FImageHeight);
}

void TqvPrevForm::PlaceFrame() {
  if (!Image1->Visible()) return;
  // The scroll range follows once frame and shadow are placed: a range that
  // shrank in between would scroll the image and the shadow away from the
  // frame placed after them.
  ScrollBox1->DisableAutoRange();
  // Frame and shadow are both derived from the image's actual bounds, so PlaceImage has to come
  // first. The shadow is placed even while hidden, ready for when it is shown.
  const TRect image = Image1->BoundsRect();
  const TRect shadow = ShadowBounds(image);
  Shape2->SetBounds(shadow.Left, shadow.Top, shadow.Width(), shadow.Height());
  Shape1->Pen()->SetColor(clBlack);
  Shape1->StyleChanged();
  const TRect frame = FrameBounds(image);
  Shape1->SetBounds(frame.Left, frame.Top, frame.Width(), frame.Height());
  ScrollBox1->EnableAutoRange();
  // Raised on every placement, including the one inside DisplayPage, and not just when the size
  // changes. It comes after the scroll range is enabled again, so handlers see the final layout.
  if (FPrev->OnResize) FPrev->OnResize(this, FPrev->FCurrentPage);
  if (FExtendedView) FExtendedView->ViewChanged();
}

void TqvPrevForm::PageWholeBtnClick(TObject*) {
  if (!FPrev) return;
  FPrev->SetZoomType(ztWholePage);
  ShowScrollBars(ScrollBox1, false);
  // Fits to the box's full Width and Height, with the scroll bars already switched off.
  PlaceImage(FitWholePage(FPrev->GetDocPageAspect(), ScrollBox1->Width(), ScrollBox1->Height()));
  PlaceFrame();
  Application()->ProcessMessages();
  SetButtonEnabled(ZoomUpBtn, true);
  SetButtonEnabled(ZoomDownBtn, true);
}

void TqvPrevForm::PageWidthBtnClick(TObject*) {
  if (!FPrev) return;
  FPrev->SetZoomType(ztPageWidth);
  ShowScrollBars(ScrollBox1, true);
  // Back to the origin, so that the page shows from its top left corner.
  ScrollBox1->HorzScrollBar()->SetPosition(0);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  // The second pass takes in a vertical bar that the first placement brought
  // up.
  for (int pass = 0; pass < 2; ++pass)
    PlaceImage(FitPageWidth(FPrev->GetDocPageAspect(), ScrollBox1->ClientWidth()));
  PlaceFrame();
  Application()->ProcessMessages();
  SetButtonEnabled(ZoomUpBtn, true);
  SetButtonEnabled(ZoomDownBtn, true);
}

void TqvPrevForm::ZoomDownBtnClick(TObject*) {
  if (!FPrev) return;
  // Taken before anything moves, because KeepZoomAnchor needs the old rectangle once the new one
  // is in place.
  const TRect before = Image1->BoundsRect();
  FPrev->SetZoomType(ztOther);
  ShowScrollBars(ScrollBox1, true);
  // At the lower limit the image stays as it is and the button goes off, but the zoom type has
  // already become ztOther.
  if (!CanZoomOut(Image1->Width())) {
    SetButtonEnabled(ZoomDownBtn, false);
    SetButtonEnabled(ZoomUpBtn, true);
    return;
  }
  const int width = ZoomedOutWidth(FImageWidth);
  // The height is computed from the new width and the document's aspect, not scaled from the old
  // height, so rounding does not build up over repeated steps.
  PlaceImage({FImageLeft, FImageTop, width, HeightForWidth(FPrev->GetDocPageAspect(), width)});
  PlaceFrame();
  Application()->ProcessMessages();
  KeepZoomAnchor(before);
  SetButtonEnabled(ZoomDownBtn, true);
  SetButtonEnabled(ZoomUpBtn, true);
}

void TqvPrevForm::ZoomUpBtnClick(TObject*) {
  if (!FPrev) return;
  const TRect before = Image1->BoundsRect();
  FPrev->SetZoomType(ztOther);
  ShowScrollBars(ScrollBox1, true);
  // The upper limit depends on the screen size as well as the image. When it is reached, just the
  // zoom-in button goes off, and zooming out or a fit enables it again.
  if (CanZoomIn(Image1->Width(), Image1->Height(), Screen()->Width(), Screen()->Height())) {
    const int width = ZoomedInWidth(FImageWidth);
    PlaceImage(
        {Image1->Left(), Image1->Top(), width, HeightForWidth(FPrev->GetDocPageAspect(), width)});
    PlaceFrame();
    Application()->ProcessMessages();
    KeepZoomAnchor(before);
  } else {
    SetButtonEnabled(ZoomUpBtn, false);
  }
  SetButtonEnabled(ZoomDownBtn, true);
}

void TqvPrevForm::FirstPageBtnClick(TObject*) {
  if (!FPrev || FPrev->FCurrentPage == 1) return;
  // Switched off before DisplayPage, which processes messages while it works and sets the final
  // button states at its end.
  SetButtonEnabled(FirstPageBtn, false);
  SetButtonEnabled(PriorPageBtn, false);
  FPrev->FCurrentPage = 1;
  DisplayPage();
}

void TqvPrevForm::PriorPageBtnClick(TObject*) {
  // The guard keeps the page from dropping below 1. From page 2 of 5 the step leads to page 1,
  // where DisplayPage leaves first and prior disabled.
  if (!FPrev || FPrev->FCurrentPage == 1) return;
  SetButtonEnabled(PriorPageBtn, false);
  --FPrev->FCurrentPage;
  DisplayPage();
}

void TqvPrevForm::NextPageBtnClick(TObject*) {
  // Stops at the last page, so the increment cannot pass FPageCount.
  if (!FPrev || FPrev->FCurrentPage == FPrev->FPageCount) return;
  SetButtonEnabled(NextPageBtn, false);
  ++FPrev->FCurrentPage;
  DisplayPage();
}

void TqvPrevForm::LastPageBtnClick(TObject*) {
  if (!FPrev || FPrev->FCurrentPage == FPrev->FPageCount) return;
  // Next goes off together with last, since neither has a page to go to once the last one is
  // shown.
  SetButtonEnabled(LastPageBtn, false);
  SetButtonEnabled(NextPageBtn, false);
  FPrev->FCurrentPage = FPrev->FPageCount;
  DisplayPage();
}
