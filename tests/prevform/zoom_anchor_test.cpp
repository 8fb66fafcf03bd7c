// The optional zoom that keeps the page point under the pointer (Ctrl+wheel)
// or at the centre of the view (buttons, keys) in place; off, the page grows
// from its corner as the zoom steps describe.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

class ZoomAnchorTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    Record(1);
    CreateWindow();
    ShowWindow();
    // A page as wide as the view, scrolled a little down and zoomed in once,
    // so that both bars have room either way.
    window_->PageWidthBtnClick(nullptr);
    window_->ZoomUpBtnClick(nullptr);
    window_->ScrollBox1->VertScrollBar()->SetPosition(300);
    window_->ScrollBox1->HorzScrollBar()->SetPosition(40);
  }
  // The fraction of the page at a point of the scroll box.
  QPointF PageAt(TPoint at) const {
    const TRect image = window_->Image1->BoundsRect();
    return {double(at.X - image.Left) / image.Width(), double(at.Y - image.Top) / image.Height()};
  }
  TPoint Centre() const {
    return Point(window_->ScrollBox1->ClientWidth() / 2, window_->ScrollBox1->ClientHeight() / 2);
  }
  void Wheel(int delta, TPoint at) {
    bool handled = false;
    window_->ScrollBox1MouseWheel(nullptr, {ssCtrl}, delta, window_->ScrollBox1->ClientToScreen(at),
                                  handled);
  }
  // Within one pixel of the page.
  void ExpectSamePoint(QPointF before, QPointF after) {
    const TRect image = window_->Image1->BoundsRect();
    EXPECT_NEAR(after.x() * image.Width(), before.x() * image.Width(), 1.0);
    EXPECT_NEAR(after.y() * image.Height(), before.y() * image.Height(), 1.0);
  }
};

TEST_F(ZoomAnchorTest, OffThePageGrowsFromItsCorner) {
  const TRect before = window_->Image1->BoundsRect();
  QTest::keyClick(window_->ScrollBox1->Widget(), Qt::Key_Plus);
  EXPECT_EQ(window_->Image1->Left(), before.Left);
  EXPECT_EQ(window_->Image1->Top(), before.Top);
  EXPECT_EQ(window_->ScrollBox1->VertScrollBar()->Position(), 300);
}

TEST_F(ZoomAnchorTest, KeysAndButtonsKeepTheCentre) {
  prev_->SetFormZoomAtPointer(true);
  const auto steps = {+1, +1, -1, -1};
  for (int step : steps) {
    const QPointF before = PageAt(Centre());
    QTest::keyClick(window_->ScrollBox1->Widget(), step > 0 ? Qt::Key_Plus : Qt::Key_Minus);
    ExpectSamePoint(before, PageAt(Centre()));
  }
  const QPointF before = PageAt(Centre());
  window_->ZoomUpBtnClick(window_->ZoomUpBtn);
  ExpectSamePoint(before, PageAt(Centre()));
}

TEST_F(ZoomAnchorTest, CtrlWheelKeepsThePointUnderThePointer) {
  prev_->SetFormZoomAtPointer(true);
  for (const TPoint at : {Point(200, 150), Point(600, 300)}) {
    for (int delta : {120, -120}) {
      const QPointF before = PageAt(at);
      Wheel(delta, at);
      ExpectSamePoint(before, PageAt(at));
    }
  }
  // The next key step anchors at the centre again.
  const QPointF before = PageAt(Centre());
  QTest::keyClick(window_->ScrollBox1->Widget(), Qt::Key_Plus);
  ExpectSamePoint(before, PageAt(Centre()));
}

}  // namespace
