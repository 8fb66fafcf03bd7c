// The page view of a shown window: fits, zoom steps and their limits,
// paging and button states, the wheel, the event order, frame and shadow.
#include <gtest/gtest.h>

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

TEST_F(ViewTest, TheScrollBoxIsTheResourceClientAreaBetweenToolBarAndStatusBar) {
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(window_->ScrollBox1->Width(), 878);
  EXPECT_EQ(window_->ScrollBox1->Height(), 441);
}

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
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 100);
  EXPECT_EQ(window_->Image1->Height(), 138);
  EXPECT_TRUE(window_->ZoomDownBtn->Enabled());
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(window_->Image1->Width(), 100);
  EXPECT_FALSE(window_->ZoomDownBtn->Enabled());
  EXPECT_TRUE(window_->ZoomUpBtn->Enabled());
  EXPECT_EQ(prev_->ZoomType(), ztOther);
}

}  // namespace
