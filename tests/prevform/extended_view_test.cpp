// The extended view: the page field, the zoom box and the thumbnails reach
// the states the tool buttons reach; they follow paging and zooming; the
// thumbnails are drawn only for the rows in view and kept in a bounded
// cache; and with ExtendedView at its default the window is the plain one,
// pixel for pixel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "components/QVPREVFRMExtended.h"
#include "components/QVPREVFRMPageGrid.h"
#include "components/QVPREVFRMZoomPercent.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/scroll_box.h"
#include "tests/prevform/extended_view_fixture.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

class ExtendedViewTest : public PreviewWindowTest {
 protected:
  void ShowExtended(int pages) {
    // The document is recorded and the view switched on before the window is created and shown, so
    // the first showing already has the extended controls.
    Record(pages);
    prev_->SetExtendedView(true);
    CreateWindow();
    ShowWindow();
    ASSERT_NE(View(), nullptr);
  }
  TqvPrevExtendedView* View() const { return window_->ExtendedView(); }
  // The qualified name is needed: inside the class, plain Press would find this member and not the
  // free function.
  void Press(const std::vector<Click>& clicks) { ::Press(window_, clicks); }
  std::string State() { return ViewState(*window_, *prev_); }
};

// A count of 0 gives an empty list, so a case that starts on page 1 presses nothing to get there.
std::vector<Click> Times(int count, Click click) {
  return std::vector<Click>(size_t(count), click);
}

constexpr Click kFirst = &TqvPrevForm::FirstPageBtnClick;
constexpr Click kPrior = &TqvPrevForm::PriorPageBtnClick;
constexpr Click kNext = &TqvPrevForm::NextPageBtnClick;
constexpr Click kLast = &TqvPrevForm::LastPageBtnClick;
constexpr Click kWhole = &TqvPrevForm::PageWholeBtnClick;
constexpr Click kWidth = &TqvPrevForm::PageWidthBtnClick;
constexpr Click kZoomUp = &TqvPrevForm::ZoomUpBtnClick;
constexpr Click kZoomDown = &TqvPrevForm::ZoomDownBtnClick;

struct PageEntryCase {
  const char* name;
  int start;  // of 10 pages
  const char* typed;
  std::vector<Click> buttons;  // from the start page, to the same state
};

class PageEntryTest : public ExtendedViewTest, public testing::WithParamInterface<PageEntryCase> {};

// Both windows are paged to the start page. One then gets the typed text, the other the button
// clicks that should amount to the same, and page, zoom, geometry, button states and status text
// must agree.
TEST_P(PageEntryTest, ReachesTheStateOfTheButtons) {
  const PageEntryCase& entry = GetParam();
  ShowExtended(10);
  // The second window has the extended view as well; otherwise the differing room for the page
  // would make the geometry differ.
  SecondViewer buttons(10, true);
  Press(Times(entry.start - 1, kNext));
  buttons.Press(Times(entry.start - 1, kNext));
  buttons.Press(entry.buttons);
  View()->PageField()->setText(entry.typed);
  QTest::keyClick(View()->PageField(), Qt::Key_Return);
  EXPECT_EQ(State(), ViewState(*buttons.window, *buttons.prev));
  // After an entry that is refused, the field must go back to the page shown: "11" typed on page 3
  // of 10 ends as "3 / 10".
  EXPECT_EQ(View()->PageField()->text().toStdString(),
            PageFieldText(buttons.prev->CurrentPage(), 10));
}

// An empty button list means that the entry must leave the page alone. That covers the page
// already shown, numbers outside 1 to 10, text that is no number, and an empty field. Blanks
// around the number and the field's own "4 / 10" form are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageEntryTest,
    testing::Values(
        PageEntryCase{"Next", 1, "2", {kNext}}, PageEntryCase{"Prior", 5, "4", {kPrior}},
        PageEntryCase{"First", 5, "1", {kFirst}}, PageEntryCase{"Last", 5, "10", {kLast}},
        PageEntryCase{"FarAhead", 2, "7", Times(5, kNext)},
        PageEntryCase{"FarBack", 9, " 3 ", Times(6, kPrior)},
        PageEntryCase{"AsTheFieldShowsIt", 1, "4 / 10", Times(3, kNext)},
        PageEntryCase{"ThePageShown", 3, "3", {}}, PageEntryCase{"Zero", 3, "0", {}},
        PageEntryCase{"PastTheEnd", 3, "11", {}}, PageEntryCase{"Negative", 3, "-2", {}},
        PageEntryCase{"NotANumber", 3, "x", {}}, PageEntryCase{"Empty", 3, "", {}}),
    [](const testing::TestParamInfo<PageEntryCase>& info) { return info.param.name; });

struct ZoomChoiceCase {
  const char* name;
  std::vector<Click> before;  // on both windows
  int index;                  // in the zoom box's list
  std::vector<Click> buttons;
};

class ZoomChoiceTest : public ExtendedViewTest,
                       public testing::WithParamInterface<ZoomChoiceCase> {};

TEST_P(ZoomChoiceTest, ReachesTheStateOfTheFitButtons) {
  const ZoomChoiceCase& choice = GetParam();
  ShowExtended(3);
  SecondViewer buttons(3, true);
  Press(choice.before);
  buttons.Press(choice.before);
  buttons.Press(choice.buttons);
  // Setting the index from code does not make Qt send activated, which it keeps for a choice by
  // the user, so the test sends the signal itself.
  View()->ZoomBox()->setCurrentIndex(choice.index);
  emit View()->ZoomBox()->activated(choice.index);
  EXPECT_EQ(State(), ViewState(*buttons.window, *buttons.prev));
  EXPECT_EQ(prev_->ZoomType(), buttons.prev->ZoomType());
}

// Index 0 is the whole page and index 1 the page width. Most cases start from another zoom, so
// that the choice has something to undo.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomChoiceTest,
    testing::Values(ZoomChoiceCase{"WholeAfterZoomingIn", {kZoomUp, kZoomUp}, 0, {kWhole}},
                    ZoomChoiceCase{"WholeAfterWidth", {kWidth}, 0, {kWhole}},
                    ZoomChoiceCase{"Width", {}, 1, {kWidth}},
                    ZoomChoiceCase{"WidthAfterZoomingOut", {kZoomDown}, 1, {kWidth}}),
    [](const testing::TestParamInfo<ZoomChoiceCase>& info) { return info.param.name; });

// A percentage is a zoom step to that width: entering the percentage a zoom
// button left behind reaches that button's state.
TEST_F(ExtendedViewTest, APercentageReachesTheStateOfTheZoomStepThatShowedIt) {
  ShowExtended(3);
  // Each round gets a fresh second window, which starts at the whole page. The window under test
  // is kept, so it has to be put back to that fit before the percentage is applied.
  for (const std::vector<Click>& steps :
       {Times(1, kZoomUp), Times(3, kZoomUp), Times(2, kZoomDown)}) {
    SCOPED_TRACE(steps.size());
    SecondViewer buttons(3, true);
    buttons.Press(steps);
    Press({kWhole});
    // The percentage is taken from the other window as a value, not read from its zoom box, so the
    // rounding of the displayed text plays no part.
    View()->ZoomToPercent(buttons.window->ExtendedView()->CurrentZoomPercent());
    EXPECT_EQ(State(), ViewState(*buttons.window, *buttons.prev));
  }
}

struct TypedZoom {
  const char* text;
  double percent;  // 0: refused
};

// The percent sign and surrounding blanks are optional. 5 and 401 are proper numbers but are
// refused for their size, while "abc" is refused because it is no number.
const TypedZoom kTypedZooms[] = {{"100 %", 100}, {"250%", 250}, {" 75 ", 75},
                                 {"5 %", 0},     {"401", 0},    {"abc", 0}};

TEST_F(ExtendedViewTest, TypedPercentagesZoomAndOthersPutTheShownValueBack) {
  ShowExtended(3);
  // The fitted rectangle is the reference for every round. A refused entry must leave exactly this
  // rectangle, and an accepted one must keep its top left corner while the size changes.
  const TRect fitted = window_->Image1->BoundsRect();
  for (const TypedZoom& typed : kTypedZooms) {
    SCOPED_TRACE(typed.text);
    Press({kWhole});
    View()->ZoomBox()->setEditText(typed.text);
    QTest::keyClick(View()->ZoomBox()->lineEdit(), Qt::Key_Return);
    if (typed.percent > 0) {
      EXPECT_NEAR(View()->CurrentZoomPercent(), typed.percent, 0.5);
      EXPECT_EQ(prev_->ZoomType(), ztOther);
      EXPECT_EQ(window_->Image1->Left(), fitted.Left);
      EXPECT_EQ(window_->Image1->Top(), fitted.Top);
    } else {
      EXPECT_EQ(window_->Image1->BoundsRect(), fitted);
      EXPECT_EQ(prev_->ZoomType(), ztWholePage);
    }
    // Holds in both branches: an accepted entry is rewritten in the standard form, and a refused
    // one gives way to the percentage in force.
    EXPECT_EQ(View()->ZoomBox()->currentText().toStdString(),
              ZoomPercentText(View()->CurrentZoomPercent()));
  }
}

TEST_F(ExtendedViewTest, FieldBoxAndStripFollowTheButtons) {
  ShowExtended(200);
  EXPECT_EQ(View()->PageField()->text().toStdString(), "1 / 200");
  Press({kNext});
  EXPECT_EQ(View()->PageField()->text().toStdString(), "2 / 200");
  EXPECT_EQ(View()->Strip()->CurrentPage(), 2);
  Press({kLast});
  EXPECT_EQ(View()->PageField()->text().toStdString(), "200 / 200");
  EXPECT_EQ(View()->Strip()->CurrentPage(), 200);
  // Going to the last page must also scroll the strip, so that page 200 is the last one in view.
  EXPECT_EQ(View()->Strip()->PagesInView().second, 200);
  const std::string fitted = View()->ZoomBox()->currentText().toStdString();
  Press({kZoomUp});
  EXPECT_NE(View()->ZoomBox()->currentText().toStdString(), fitted);
  EXPECT_EQ(View()->ZoomBox()->currentText().toStdString(),
            ZoomPercentText(View()->CurrentZoomPercent()));
}

// A page out of view comes to the middle of the strip and of the overview;
// one in view stays where it is.
TEST_F(ExtendedViewTest, AThumbnailOutOfViewComesToTheMiddle) {
  ShowExtended(200);
  for (TqvPageLayout layout : {TqvPageLayout::Single, TqvPageLayout::Overview}) {
    SCOPED_TRACE(int(layout));
    // Back to page 1 for each layout, so that the grid starts at the top and the scroll value of 0
    // below means that it has not moved.
    Press({kFirst});
    View()->SetLayout(layout);
    TqvPageGrid* grid = layout == TqvPageLayout::Single ? View()->Strip() : View()->Overview();
    // The first page of the second row: page 2 when the grid has one column, page 5 when it has
    // four.
    const int secondRow = 1 + grid->Columns();
    // A precondition for the check that follows: if the second row did not fit in the view,
    // scrolling to it would be right.
    ASSERT_LE(grid->PictureRect(secondRow).bottom(), grid->viewport()->height());
    View()->GoToPage(secondRow);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    View()->GoToPage(143);
    const int middle = grid->viewport()->height() / 2;
    // The picture's centre may miss the middle of the view by up to the height of a label.
    EXPECT_LE(std::abs(grid->PictureRect(143).center().y() - middle), TqvPageGrid::kLabelHeight);
  }
}

TEST_F(ExtendedViewTest, AClickOnAThumbnailShowsItsPageAsTheButtonsWould) {
  ShowExtended(10);
  SecondViewer buttons(10, true);
  buttons.Press(Times(2, kNext));
  TqvPageGrid* strip = View()->Strip();
  // The click goes to the viewport because the picture rectangles are in its coordinates. Page 3
  // is two steps from page 1, hence the two clicks in the other window.
  QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->PictureRect(3).center());
  EXPECT_EQ(State(), ViewState(*buttons.window, *buttons.prev));
  EXPECT_EQ(strip->CurrentPage(), 3);
}

TEST_F(ExtendedViewTest, ThumbnailsAreDrawnOnlyInViewAndCachedWithinTheirBound) {
  ShowExtended(200);
  TqvPageGrid* strip = View()->Strip();
  // grab paints at once, so the count of drawn pictures can be read straight after it without
  // waiting for the event loop.
  strip->viewport()->grab();
  const auto [first, last] = strip->PagesInView();
  EXPECT_EQ(first, 1);
  EXPECT_LT(last, 20);
  // Drawn counts drawings, not pictures kept. With pages 1 to 8 in view it would be 8, and the
  // second paint must leave it there because the cache answers.
  EXPECT_EQ(strip->Pictures().Drawn(), last - first + 1);
  strip->viewport()->grab();
  EXPECT_EQ(strip->Pictures().Drawn(), last - first + 1) << "a second paint draws nothing";
  QScrollBar* bar = strip->verticalScrollBar();
  // Scrolls down one view at a time and paints at each stop, so that far more pages pass by than
  // the strip can show at once.
  for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
    bar->setValue(value);
    strip->viewport()->grab();
  }
  EXPECT_LE(strip->Pictures().Count(), strip->Pictures().Capacity());
  // Each of the 200 pages has been drawn at least once. The upper limit leaves room for fewer than
  // 20 repeats, so pages shared by neighbouring stops must mostly come from the cache.
  EXPECT_GE(strip->Pictures().Drawn(), 200);
  EXPECT_LT(strip->Pictures().Drawn(), 220);
}

// The thumbnails come from the page store, not through RenderPage: they
// raise no view events.
TEST_F(ExtendedViewTest, ThumbnailsRaiseNoViewEvents) {
  ShowExtended(30);
  // Tracing starts after the window is shown, because the showing raises view events of its own.
  TraceEvents();
  View()->Strip()->verticalScrollBar()->setValue(2000);
  View()->Strip()->viewport()->grab();
  // Without this check an empty event list would prove nothing, as the strip might not have drawn
  // at all.
  EXPECT_GT(View()->Strip()->Pictures().Drawn(), 0);
  EXPECT_TRUE(events_.empty());
}

struct GridClickCase {
  const char* name;
  TqvPageLayout layout;
  int start;  // of 10 pages
  int clicked;
  std::vector<Click> buttons;  // from the start page, to the same state
  TqvPageLayout after;
};

class GridClickTest : public ExtendedViewTest, public testing::WithParamInterface<GridClickCase> {};

// The clicked grid is compared with a window that stayed on the single page. The states can agree
// because the page view is kept up to date while it is hidden behind the other layouts.
TEST_P(GridClickTest, AClickedPageReachesTheStateOfTheButtons) {
  const GridClickCase& click = GetParam();
  ShowExtended(10);
  SecondViewer buttons(10, true);
  Press(Times(click.start - 1, kNext));
  buttons.Press(Times(click.start - 1, kNext));
  buttons.Press(click.buttons);
  View()->SetLayout(click.layout);
  TqvPageGrid* grid = click.layout == TqvPageLayout::Facing ? View()->Facing() : View()->Overview();
  grid->viewport()->grab();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->PictureRect(click.clicked).center());
  EXPECT_EQ(State(), ViewState(*buttons.window, *buttons.prev));
  EXPECT_EQ(View()->Layout(), click.after);
  // The page view is visible in the single layout only, so this follows directly from the layout
  // expected after the click.
  EXPECT_EQ(window_->ScrollBox1->Visible(), click.after == TqvPageLayout::Single);
}

// A click among facing pages changes the page and keeps the layout, while a click in the overview
// opens the page on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridClickTest,
    testing::Values(
        GridClickCase{"FacingNext", TqvPageLayout::Facing, 2, 3, {kNext}, TqvPageLayout::Facing},
        GridClickCase{"FacingFirst", TqvPageLayout::Facing, 3, 1, {kFirst}, TqvPageLayout::Facing},
        GridClickCase{"OverviewFar", TqvPageLayout::Overview, 1, 8, Times(7, kNext),
                      TqvPageLayout::Single},
        GridClickCase{
            "OverviewLast", TqvPageLayout::Overview, 4, 10, {kLast}, TqvPageLayout::Single}),
    [](const testing::TestParamInfo<GridClickCase>& info) { return info.param.name; });

// As a printed book: page 1 alone on the right, then 2 on the left of 3.
TEST_F(ExtendedViewTest, FacingPagesPutOddPagesOnTheRight) {
  ShowExtended(5);
  View()->SetLayout(TqvPageLayout::Facing);
  TqvPageGrid* facing = View()->Facing();
  // Page 1 stands in the same column as page 3, and page 4 in that of page 2. The row of pages 2
  // and 3 lies below page 1.
  EXPECT_EQ(facing->PictureRect(1).left(), facing->PictureRect(3).left());
  EXPECT_LT(facing->PictureRect(2).right(), facing->PictureRect(3).left());
  EXPECT_EQ(facing->PictureRect(2).top(), facing->PictureRect(3).top());
  EXPECT_GT(facing->PictureRect(2).top(), facing->PictureRect(1).bottom());
  EXPECT_EQ(facing->PictureRect(4).left(), facing->PictureRect(2).left());
  // The spread of the current page fills the view from its top.
  Press({kNext, kNext, kNext});
  // Three steps lead to page 4, the left page of the second full spread, which is scrolled up
  // until only the margin is above it.
  EXPECT_EQ(facing->PictureRect(4).top(), TqvPageGrid::kMargin);
  // A spread is as tall as the view holds.
  EXPECT_LE(facing->PictureRect(1).height(), facing->viewport()->height());
  // The lower limit makes sure that the pages are enlarged to suit the view and not shown at
  // thumbnail size.
  EXPECT_GT(facing->PictureRect(1).height(), facing->viewport()->height() / 2);
}

TEST_F(ExtendedViewTest, TheOverviewDrawsOnlyThePagesInViewAndFollowsPaging) {
  ShowExtended(200);
  View()->SetLayout(TqvPageLayout::Overview);
  TqvPageGrid* overview = View()->Overview();
  overview->viewport()->grab();
  const auto [first, last] = overview->PagesInView();
  EXPECT_GT(overview->Columns(), 1);
  EXPECT_EQ(overview->Pictures().Drawn(), last - first + 1);
  EXPECT_LT(last, 200);
  // The paging buttons work on in the overview, and the grid scrolls along to the new page.
  Press({kLast});
  EXPECT_EQ(overview->CurrentPage(), 200);
  EXPECT_EQ(overview->PagesInView().second, 200);
}

// The single page has the zoom box and the strip; facing pages keep the
// strip; the overview, which shows what the strip would, fills the room.
TEST_F(ExtendedViewTest, EachLayoutShowsTheControlsThatActOnIt) {
  ShowExtended(10);
  struct Shown {
    TqvPageLayout layout;
    bool pageView, strip, zoomBox;
  };
  // The single page comes last, so its row also checks that the controls hidden by the other two
  // layouts come back.
  for (const Shown& shown : {Shown{TqvPageLayout::Overview, false, false, false},
                             Shown{TqvPageLayout::Facing, false, true, false},
                             Shown{TqvPageLayout::Single, true, true, true}}) {
    SCOPED_TRACE(int(shown.layout));
    View()->SetLayout(shown.layout);
    EXPECT_EQ(window_->ScrollBox1->Visible(), shown.pageView);
    EXPECT_EQ(View()->StripPanel()->Visible(), shown.strip);
    EXPECT_EQ(View()->ZoomBox()->isEnabled(), shown.zoomBox);
  }
  View()->SetLayout(TqvPageLayout::Overview);
  // With the strip gone, the overview takes the full width of the panel.
  EXPECT_EQ(View()->Overview()->width(), window_->DisplayPanel->ClientWidth());
}

TEST_F(ExtendedViewTest, BackToTheSinglePageTheViewIsAsItWas) {
  ShowExtended(10);
  // A zoom other than a fit is used, because a fit would be worked out again on return and could
  // hide a lost position or size.
  Press({kZoomUp});
  const std::string before = State();
  View()->SetLayout(TqvPageLayout::Overview);
  EXPECT_FALSE(window_->ScrollBox1->Visible());
  View()->SetLayout(TqvPageLayout::Facing);
  View()->SetLayout(TqvPageLayout::Single);
  EXPECT_TRUE(window_->ScrollBox1->Visible());
  EXPECT_EQ(State(), before);
}

// The page view is hidden while facing pages or the overview show; back to
// the single page it fits the page into the window's size of now.
TEST_F(ExtendedViewTest, BackToTheSinglePageAFitTakesInAResizeOfTheWindow) {
  ShowExtended(10);
  View()->SetLayout(TqvPageLayout::Overview);
  // The window grows by 200 by 100 while the page view is hidden, so the fit worked out earlier is
  // out of date.
  window_->SetWidth(window_->Width() + 200);
  window_->SetHeight(window_->Height() + 100);
  Application()->ProcessMessages();
  View()->SetLayout(TqvPageLayout::Single);
  const TRect shown = window_->Image1->BoundsRect();
  // Pressing the whole-page button fits the page to the present size. If that moves nothing, the
  // return to the single page had already done the same.
  Press({kWhole});
  EXPECT_EQ(window_->Image1->BoundsRect(), shown);
}

// A modeless window stays open while the application records a new
// document; the engine shows its page, and the thumbnails are drawn anew.
TEST_F(ExtendedViewTest, ANewDocumentInTheOpenWindowIsDrawnAnew) {
  ShowExtended(3);
  TqvPageGrid* strip = View()->Strip();
  const QImage before = strip->viewport()->grab().toImage();
  const long drawn = strip->Pictures().Drawn();
  prev_->BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) prev_->NewPage();
    // The rectangle differs from those of the first document, so thumbnails left over from that
    // one would give the same picture as before and fail the test.
    prev_->DrawRectangle(1000, 1900, 1500, 2800);
  }
  prev_->EndDoc();
  // Called after EndDoc, when the new document is complete, to have the open window show it.
  window_->DisplayPage();
  EXPECT_NE(strip->viewport()->grab().toImage(), before);
  // The same pages are in view as before and each is drawn exactly once more, so the count
  // doubles: from 3 to 6 if all three pages fit.
  EXPECT_EQ(strip->Pictures().Drawn(), 2 * drawn);
}

// The controls run the window's paths from Qt's signals: an error raised in
// a view event goes to the application's handler, as from a tool button.
TEST_F(ExtendedViewTest, AnErrorInAViewEventGoesToTheApplicationsHandler) {
  ShowExtended(10);
  std::vector<std::string> reported;
  Application()->OnException = TExceptionEvent(
      nullptr, [&reported](TObject*, const std::exception& e) { reported.push_back(e.what()); });
  // Set after the window is shown, so that the showing itself does not raise the error.
  prev_->OnAfterView =
      TqvPrevPageEvent(nullptr, [](TObject*, int) { throw std::runtime_error("view failed"); });
  View()->PageField()->setText("5");
  QTest::keyClick(View()->PageField(), Qt::Key_Return);
  TqvPageGrid* strip = View()->Strip();
  QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->PictureRect(2).center());
  // The handler refers to the local list and is removed before the test ends.
  Application()->OnException = TExceptionEvent();
  // One entry comes from the page field and one from the thumbnail. Exactly two means that neither
  // error was lost or reported twice, and that the first did not stop the second control from
  // working.
  EXPECT_EQ(reported, (std::vector<std::string>{"view failed", "view failed"}));
}

QImage Grab(TqvPrevForm* window) {
  // Pending messages are handled first, so that the picture shows the window after any outstanding
  // layout and painting.
  Application()->ProcessMessages();
  return window->Widget()->grab().toImage();
}

TEST_F(ExtendedViewTest, AtItsDefaultTheWindowIsThePlainOnePixelForPixel) {
  SecondViewer plain(3, false);
  SecondViewer explicitDefault(3, false);
  explicitDefault.prev->SetExtendedView(false);
  // Hiding and showing again lets the explicit setting take effect, as the view is chosen at each
  // showing.
  explicitDefault.window->Hide();
  explicitDefault.window->ShowPreview();
  EXPECT_EQ(plain.window->ExtendedView(), nullptr);
  EXPECT_EQ(Grab(explicitDefault.window), Grab(plain.window));
  // 878 is the width that SecondViewer gives the window, so nothing stands beside the page view.
  // Of the height of 521, 441 is left to it.
  EXPECT_EQ(plain.window->ScrollBox1->Width(), 878);
  EXPECT_EQ(plain.window->ScrollBox1->Height(), 441);
}

TEST_F(ExtendedViewTest, SwitchedOffTheNextShowingIsThePlainWindowAgain) {
  SecondViewer plain(3, false);
  ShowExtended(3);
  // The two windows must differ first, or their equality at the end would say nothing about
  // switching off.
  EXPECT_NE(Grab(window_), Grab(plain.window));
  window_->Hide();
  // The setting is changed while the window is hidden and is taken up by the next ShowPreview,
  // which leaves no extended view behind.
  prev_->SetExtendedView(false);
  window_->ShowPreview();
  EXPECT_EQ(window_->ExtendedView(), nullptr);
  EXPECT_EQ(Grab(window_), Grab(plain.window));
}

}  // namespace
