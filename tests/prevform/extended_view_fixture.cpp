/*
 * Builds a second preview window next to a test's own and turns the visible state of either into
 * text, so that two windows driven in different ways can be compared with one string comparison.
 * SecondViewer records its document, binds its window and shows it within the constructor, so it
 * is ready for Press at once. Whether binding comes before or after recording depends on the
 * printer setup being offered.
 */
#include "tests/prevform/extended_view_fixture.h"

#include <sstream>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"

void Press(TqvPrevForm* window, const std::vector<Click>& clicks) {
  // The window itself is passed as the sender, not the button that the handler belongs to.
  for (Click click : clicks) (window->*click)(window);
}

void OfferPrinterSetup(TqvPrev& prev) {
  // The set is read, extended and written back, so options already chosen stay in.
  TqvPrevBtnOptions options = prev.BtnOptions();
  options.Include(boPrinterSetBtn);
  prev.SetBtnOptions(options);
}

SecondViewer::SecondViewer(int pages, bool extended, bool offerSetup) {
  prev->SetFormLeft(20);
  prev->SetFormTop(20);
  prev->SetFormWidth(878);
  prev->SetFormHeight(521);
  prev->SetFormPosition(poDesigned);
  if (offerSetup) {
    OfferPrinterSetup(*prev);
    Bind();
  }
  prev->BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    // BeginDoc already opens page 1, so a new page is started only from page 2 on.
    if (page > 1) prev->NewPage();
    // The second argument is 1020 on page 1 and 1100 on page 5, so each page has a picture of its
    // own.
    prev->DrawRectangle(100, 1000 + 20 * page, 100, 800);
  }
  prev->EndDoc();
  prev->SetExtendedView(extended);
  if (!offerSetup) Bind();
  window->ShowPreview();
  Application()->ProcessMessages();
}

SecondViewer::~SecondViewer() {
  // The window goes first, while the engine it is bound to and its owner, both members, still
  // exist.
  window->Free();
  Application()->ProcessMessages();
}

void SecondViewer::Bind() {
  window = new TqvPrevForm(&owner);
  window->AfterConstruction();
  window->SetPrev(prev.get());
}

std::string Describe(const TRect& r) {
  // A rectangle at 20,20 of 878 by 521 reads "20,20 878x521".
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width()) +
         "x" + std::to_string(r.Height());
}

std::string ViewState(TqvPrevForm& window, TqvPrev& prev) {
  std::ostringstream state;
  state << "page " << prev.CurrentPage() << " zoom " << int(prev.ZoomType()) << " image "
        << Describe(window.Image1->BoundsRect()) << " frame "
        << Describe(window.Shape1->BoundsRect()) << " shadow "
        << Describe(window.Shape2->BoundsRect()) << " bars "
        << window.ScrollBox1->HorzScrollBar()->Visible()
        << window.ScrollBox1->VertScrollBar()->Visible() << " enabled ";
  // The enabled states form one run of nine digits, in the order of this list.
  for (TSpeedButton* button : {window.PrintBtn, window.FirstPageBtn, window.PriorPageBtn,
                               window.NextPageBtn, window.LastPageBtn, window.ZoomDownBtn,
                               window.ZoomUpBtn, window.PageWholeBtn, window.PageWidthBtn})
    state << button->Enabled();
  state << " status '" << window.StatusBar->Panels()->Items(0)->Text() << "'";
  return state.str();
}
