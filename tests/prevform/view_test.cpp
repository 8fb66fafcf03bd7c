// The page view of a shown window: fits, zoom steps and their limits,
// paging and button states, the wheel, the event order, frame and shadow.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "components/QVPREVFRMFit.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

using ViewTest = PreviewWindowTest;

// The box takes the full client width of 878, and its height is the client height of 521 less 80
// for the two bars. The literal rectangles in the tests below rest on these two figures.
TEST_F(ViewTest, TheScrollBoxIsTheResourceClientAreaBetweenToolBarAndStatusBar) {
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(window_->ScrollBox1->Width(), 878);
  EXPECT_EQ(window_->ScrollBox1->Height(), 441);
}

// A margin of 15 above and below leaves 441 - 30 = 411 pixels of height. The width follows from
// the page: 411 * 2099 / 2969 = 290.6, cut to 290, and centring gives (878 - 290) / 2 = 294. The
// frame starts one pixel outside the image and ends on its right and bottom edges (293 + 291 = 294
// + 290). The shadow starts 2 pixels further in and ends 4 pixels beyond the image.
TEST_F(ViewTest, AnA4PageFitsAsAWholePageInTheMiddle) {
  Record(1);
  prev_->SetDocPageWidth(2099);
  prev_->SetDocPageHeight(2969);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(294, 15, 290, 411));
  EXPECT_EQ(BoundsOf(window_->Shape1), Bounds(293, 14, 291, 412));
  EXPECT_EQ(BoundsOf(window_->Shape2), Bounds(296, 17, 292, 413));
  EXPECT_TRUE(window_->Shape1->Visible());
  EXPECT_TRUE(window_->Shape2->Visible());
  EXPECT_EQ(prev_->ZoomType(), ztWholePage);
}

// The page is exactly twice the box, 2 * 878 by 2 * 441, so its proportions are equal to those of
// the box. At this tie the width decides: 878 - 30 = 848. A fit by height would have given 411 *
// 1756 / 882, about 818.
TEST_F(ViewTest, APageAsTallAsTheBoxIsFittedByWidth) {
  Record(1);
  prev_->SetDocPageWidth(1756);
  prev_->SetDocPageHeight(882);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(window_->Image1->Left(), 15);
  EXPECT_EQ(window_->Image1->Width(), 848);
}

TEST_F(ViewTest, WithoutShadeOnlyTheFrameShows) {
  Record(1);
  prev_->SetImageShade(false);
  CreateWindow();
  ShowWindow();
  EXPECT_TRUE(window_->Shape1->Visible());
  EXPECT_FALSE(window_->Shape2->Visible());
}

TEST_F(ViewTest, ZoomOutStopsAtOneHundredPixels) {
  Record(1);
  // 411 / 1.385 fits 296 pixels wide: 296 266 239 215 193 173 155 139 125 112.
  prev_->SetDocPageWidth(2000);
  prev_->SetDocPageHeight(2770);
  CreateWindow();
  ShowWindow();
  ASSERT_EQ(window_->Image1->Width(), 296);
  while (window_->Image1->Width() > 112) window_->ZoomDownBtnClick(nullptr);
  ASSERT_EQ(window_->Image1->Width(), 112);
  // A step takes nine tenths of the width and drops the fraction: 112 * 0.9 = 100.8 becomes 100,
  // which is still allowed. The height follows from the page's proportions, 100 * 1.385 = 138.5,
  // cut to 138.
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 100);
  EXPECT_EQ(window_->Image1->Height(), 138);
  // Reaching the limit does not turn the button off. The next click would give 90, is refused, and
  // only that refusal disables the button.
  EXPECT_TRUE(window_->ZoomDownBtn->Enabled());
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 100);
  EXPECT_FALSE(window_->ZoomDownBtn->Enabled());
  EXPECT_TRUE(window_->ZoomUpBtn->Enabled());
  EXPECT_EQ(prev_->ZoomType(), ztOther);
}

TEST_F(ViewTest, ZoomInThenOutNeedNotGiveBackTheWidth) {
  Record(1);
  CreateWindow();
  ShowWindow();
  // From the 290-pixel fit: 261 234 210 189 170 153 137 123 110 99, then in to
  // 110 and 122 — not 123.
  while (window_->Image1->Width() > 99) window_->ZoomDownBtnClick(nullptr);
  ASSERT_EQ(window_->Image1->Width(), 99);
  window_->ZoomUpBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 110);
  window_->ZoomUpBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 122);
  // Zooming in divides by 0.9 and zooming out multiplies by it, each dropping the fraction: 110 /
  // 0.9 = 122.2 gives 122, and 122 * 0.9 = 109.8 gives 109, not 110.
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 109);
}

TEST_F(ViewTest, ZoomInStopsAtTwiceTheScreenWidthOrThriceItsHeight) {
  Record(1);
  CreateWindow();
  ShowWindow();
  int steps = 0;
  // The button goes off only on a refused step, so the last pass clicks once with no zoom allowed
  // and expects the width unchanged. The count of 100 ends the loop should the button stay on.
  while (window_->ZoomUpBtn->Enabled() && steps++ < 100) {
    // Both sizes are read before the click, because the decision to allow a step depends on the
    // size it starts from.
    const int width = window_->Image1->Width();
    const int height = window_->Image1->Height();
    const bool allowed = CanZoomIn(width, height, Screen()->Width(), Screen()->Height());
    window_->ZoomUpBtnClick(nullptr);
    EXPECT_EQ(window_->Image1->Width(), allowed ? ZoomedInWidth(width) : width);
  }
  EXPECT_FALSE(window_->ZoomUpBtn->Enabled());
  // Checks the limit itself with plain numbers, apart from the helper that gave the expectations
  // in the loop. Either dimension alone is enough to stop the zoom.
  EXPECT_TRUE(window_->Image1->Width() >= 2 * Screen()->Width() ||
              window_->Image1->Height() >= 3 * Screen()->Height());
  EXPECT_TRUE(window_->ZoomDownBtn->Enabled());
}

struct PagingCase {
  // Used unchanged as the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int pageCount;
  // The navigation run after showing page 1, or none.
  std::function<void(TqvPrevForm&)> navigate;
  int page;
  // The expected enabled state of the four paging buttons, once navigate has run.
  bool first, prior, next, last;
};

class PagingTest : public PreviewWindowTest, public testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, ButtonsFollowThePage) {
  const PagingCase& c = GetParam();
  Record(c.pageCount);
  CreateWindow();
  ShowWindow();
  // A case without navigation holds an empty function, and calling that would throw.
  if (c.navigate) c.navigate(*window_);
  EXPECT_EQ(prev_->CurrentPage(), c.page);
  EXPECT_EQ(window_->FirstPageBtn->Enabled(), c.first);
  EXPECT_EQ(window_->PriorPageBtn->Enabled(), c.prior);
  EXPECT_EQ(window_->NextPageBtn->Enabled(), c.next);
  EXPECT_EQ(window_->LastPageBtn->Enabled(), c.last);
  EXPECT_TRUE(window_->PrintBtn->Enabled());
  EXPECT_FALSE(window_->HelpBtn->Enabled());
  EXPECT_FALSE(window_->InfoBtn->Enabled());
  // For page 2 of 3 the text is " Page  2/3  A4", with two spaces after the word and before the
  // paper name.
  EXPECT_EQ(window_->StatusBar->Panels()->Items(0)->Text(),
            " Page  " + std::to_string(c.page) + "/" + std::to_string(c.pageCount) + "  A4");
}

// The handlers are called directly, so a disabled button does not stop them: PriorOnFirst shows
// that the handler itself stays on page 1. Next lands on the middle page, the one case with all
// four buttons on.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagingTest,
    testing::Values(PagingCase{"OneOfOne", 1, nullptr, 1, false, false, false, false},
                    PagingCase{"OneOfThree", 3, nullptr, 1, false, false, true, true},
                    PagingCase{"Last", 3, [](TqvPrevForm& w) { w.LastPageBtnClick(nullptr); }, 3,
                               true, true, false, false},
                    PagingCase{"Next", 3, [](TqvPrevForm& w) { w.NextPageBtnClick(nullptr); }, 2,
                               true, true, true, true},
                    PagingCase{"PriorOnFirst", 3,
                               [](TqvPrevForm& w) { w.PriorPageBtnClick(nullptr); }, 1, false,
                               false, true, true}),
    [](const testing::TestParamInfo<PagingCase>& info) { return info.param.name; });

TEST_F(ViewTest, PagingKeepsTheZoomAndShowsTheNewPage) {
  Record(3);
  CreateWindow();
  ShowWindow();
  window_->ZoomUpBtnClick(nullptr);
  const TRect zoomed = BoundsOf(window_->Image1);
  // Tracing starts after the zoom, so the list holds the two jumps alone. Each jump fires its
  // three events with the new page number, and Resize comes even though the image keeps its
  // bounds.
  TraceEvents();
  window_->LastPageBtnClick(nullptr);
  window_->FirstPageBtnClick(nullptr);
  EXPECT_EQ(BoundsOf(window_->Image1), zoomed);
  EXPECT_EQ(events_, (std::vector<std::string>{"BeforeView:3", "Resize:3", "AfterView:3",
                                               "BeforeView:1", "Resize:1", "AfterView:1"}));
}

TEST_F(ViewTest, TheFirstShowingFitsThenDisplays) {
  Record(1);
  CreateWindow();
  // Must come before the window shows, or FormShow and the first fit would be missed. The fit
  // fires BeforeView and Resize without AfterView; the display that follows fires all three.
  TraceEvents();
  ShowWindow();
  EXPECT_EQ(events_, (std::vector<std::string>{"FormShow", "BeforeView:1", "Resize:1",
                                               "BeforeView:1", "Resize:1", "AfterView:1"}));
}

TEST_F(ViewTest, ARefusedZoomStepFiresNoResize) {
  Record(1);
  CreateWindow();
  ShowWindow();
  while (window_->ZoomDownBtn->Enabled()) window_->ZoomDownBtnClick(nullptr);
  // The loop has already ended with a refused step, so this click is a further one with the button
  // off.
  TraceEvents();
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_TRUE(events_.empty());
}

TEST_F(ViewTest, AWheelNotchScrollsTwentyFourPixelsDown) {
  Record(1);
  CreateWindow();
  ShowWindow();
  // Fitted by width, the A4 page is far taller than the box, which gives the vertical bar a range
  // to scroll.
  window_->PageWidthBtnClick(nullptr);
  Application()->ProcessMessages();
  TControlScrollBar* bar = window_->ScrollBox1->VertScrollBar();
  ASSERT_EQ(bar->Position(), 0);
  bool handled = false;
  // A delta of -120 is one notch towards the user, which moves the bar from 0 to 24 and the image
  // up by as much, from 15 to -9.
  window_->ScrollBox1MouseWheel(nullptr, {}, -120, TPoint(), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(bar->Position(), 24);
  EXPECT_EQ(window_->Image1->Top(), 15 - 24);
  EXPECT_EQ(window_->ScrollBox1->HorzScrollBar()->Position(), 0);
}

TEST_F(ViewTest, WidthFitLeavesRoomForTheVerticalBar) {
  Record(1);
  CreateWindow();
  ShowWindow();
  window_->PageWidthBtnClick(nullptr);
  ASSERT_TRUE(window_->ScrollBox1->ScrollBarShown(sbVertical));
  EXPECT_EQ(BoundsOf(window_->Image1).Left, 15);
  // The margins of 15 on both sides come off the client width, which the visible vertical bar has
  // already narrowed.
  EXPECT_EQ(window_->Image1->Width(), window_->ScrollBox1->ClientWidth() - 30);
  EXPECT_LT(window_->ScrollBox1->ClientWidth(), 878);
  EXPECT_EQ(prev_->ZoomType(), ztPageWidth);
}

TEST_F(ViewTest, AResizeRefitsUnlessZoomed) {
  Record(1);
  CreateWindow();
  ShowWindow();
  window_->SetBounds(window_->Left(), window_->Top(), 700, 521);
  Application()->ProcessMessages();
  const TqvImageBounds fit = FitWholePage(prev_->GetDocPageAspect(), window_->ScrollBox1->Width(),
                                          window_->ScrollBox1->Height());
  // Makes sure the resize reached the scroll box; otherwise the old fit could pass for a new one.
  ASSERT_LT(window_->ScrollBox1->Width(), 878);
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(fit.Left, fit.Top, fit.Width, fit.Height));
  window_->ZoomUpBtnClick(nullptr);
  const TRect zoomed = BoundsOf(window_->Image1);
  window_->SetBounds(window_->Left(), window_->Top(), 800, 600);
  Application()->ProcessMessages();
  EXPECT_EQ(BoundsOf(window_->Image1), zoomed);
}

}  // namespace

// Zooming out of a scrolled page shrinks the scroll range, which scrolls the
// children back: frame and shadow stay around the image at every step.
TEST_F(ViewTest, FrameAndShadowStayAroundTheImageWhenZoomingOutScrolled) {
  Record(1);
  CreateWindow();
  ShowWindow();
  // Six steps in take the width from 290 to about 542, so the page is taller than the box and can
  // be scrolled to 240. Nine steps out then end below the whole-page size, where nothing is left
  // to scroll and the bar must be back at 0.
  for (int i = 0; i < 6; ++i) window_->ZoomUpBtnClick(nullptr);
  window_->ScrollBox1->VertScrollBar()->SetPosition(240);
  for (int step = 1; step <= 9; ++step) {
    window_->ZoomDownBtnClick(nullptr);
    SCOPED_TRACE("zoom-out step " + std::to_string(step));
    const TRect image = BoundsOf(window_->Image1);
    // Right and bottom are edges here, not sizes: the frame shares them with the image, while its
    // left and top lie one pixel outside.
    EXPECT_EQ(BoundsOf(window_->Shape1),
              Rect(image.Left - 1, image.Top - 1, image.Right, image.Bottom));
    EXPECT_EQ(BoundsOf(window_->Shape2),
              Rect(image.Left + 2, image.Top + 2, image.Right + 4, image.Bottom + 4));
  }
  EXPECT_EQ(window_->ScrollBox1->VertScrollBar()->Position(), 0);
}
