// The mouse on the page: it reaches the image through the frame on top,
// dragging moves image, frame and shadow together, and the zoom steps after
// a drag start from the stored corner (out) or the dropped one (in); the
// right button opens the menu, without the screen commands when no printer
// is installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

class MouseTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    Record(1);
    CreateWindow();
    ShowWindow();
    ASSERT_EQ(BoundsOf(window_->Image1), Bounds(294, 15, 290, 411));
  }

  // Grabs the page at (10, 10) and lets it go 30 right and 20 down.
  void DragBy30And20() {
    window_->Image1MouseDown(nullptr, mbLeft, {}, 10, 10);
    bool accept = false;
    window_->Image1DragOver(nullptr, window_->Image1, 40, 30, dsDragMove, accept);
    EXPECT_TRUE(accept);
    window_->Image1DragDrop(nullptr, window_->Image1, 10, 10);
  }
};

TEST_F(MouseTest, TheMouseFindsThePageUnderItsFrame) {
  // The window system delivers the mouse to the control childAt finds.
  QWidget* window = window_->Widget();
  for (const TPoint& onPage : {Point(20, 30), Point(0, 0), Point(289, 410)}) {
    const QPoint at = window_->Image1->Widget()->mapTo(window, QPoint(onPage.X, onPage.Y));
    EXPECT_EQ(FindControl(window->childAt(at)), window_->Image1) << onPage.X << "," << onPage.Y;
  }
}

TEST_F(MouseTest, DraggingMovesPageFrameAndShadowTogether) {
  DragBy30And20();
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(324, 35, 290, 411));
  EXPECT_EQ(BoundsOf(window_->Shape1), Bounds(323, 34, 291, 412));
  EXPECT_EQ(BoundsOf(window_->Shape2), Bounds(326, 37, 292, 413));
}

TEST_F(MouseTest, ThePointerDragsThePageWithItsGrabbedPoint) {
  QWidget* page = window_->Image1->Widget();
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(window_->Image1->Dragging());
  const QPoint pointer = page->mapToGlobal(QPoint(40, 30));
  QTest::mouseMove(page, QPoint(40, 30));
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(324, 35, 290, 411));
  EXPECT_EQ(page->mapFromGlobal(pointer), QPoint(10, 10)) << "the grabbed point stays under it";
  QTest::mouseRelease(page, Qt::LeftButton, {}, page->mapFromGlobal(pointer));
  EXPECT_FALSE(window_->Image1->Dragging());
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(324, 35, 290, 411));
  EXPECT_EQ(BoundsOf(window_->Shape1), Bounds(323, 34, 291, 412));
  EXPECT_EQ(BoundsOf(window_->Shape2), Bounds(326, 37, 292, 413));
}

struct WheelCase {
  const char* name;
  QPoint angleDelta;
  int vertical;
  bool sideways;
};

class PageWheel : public MouseTest, public testing::WithParamInterface<WheelCase> {};

// On an enlarged page both bars show; the wheel turns the vertical one by
// WheelDelta div 5, the tilt only the horizontal one.
TEST_P(PageWheel, TurnsTheBarOfItsDirection) {
  window_->PageWidthBtnClick(nullptr);
  for (int step = 0; step < 3; ++step) window_->ZoomUpBtnClick(nullptr);
  Application()->ProcessMessages();
  ASSERT_TRUE(window_->ScrollBox1->ScrollBarShown(sbHorizontal));
  ASSERT_TRUE(window_->ScrollBox1->ScrollBarShown(sbVertical));
  QWidget* page = window_->Image1->Widget();
  QWheelEvent wheel(QPointF(20, 20), page->mapToGlobal(QPointF(20, 20)), QPoint(),
                    GetParam().angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(page, &wheel);
  EXPECT_EQ(window_->ScrollBox1->VertScrollBar()->Position(), GetParam().vertical);
  EXPECT_EQ(window_->ScrollBox1->HorzScrollBar()->Position() > 0, GetParam().sideways);
}

INSTANTIATE_TEST_SUITE_P(Directions, PageWheel,
                         testing::Values(WheelCase{"NotchDown", QPoint(0, -120), 24, false},
                                         WheelCase{"TiltRight", QPoint(-120, 0), 0, true}),
                         [](const testing::TestParamInfo<WheelCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MouseTest, ZoomOutAfterADragGoesBackToTheStoredCorner) {
  DragBy30And20();
  window_->ZoomDownBtnClick(nullptr);
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(294, 15, 261, 369));
}

TEST_F(MouseTest, ZoomInAfterADragGrowsFromTheDroppedCorner) {
  DragBy30And20();
  window_->ZoomUpBtnClick(nullptr);
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(324, 35, 322, 455));
}

TEST_F(MouseTest, WithoutImageDragALeftPressDoesNothing) {
  prev_->SetImageDrag(false);
  window_->Image1MouseDown(nullptr, mbLeft, {}, 10, 10);
  bool accept = false;
  window_->Image1DragOver(nullptr, window_->Image1, 40, 30, dsDragMove, accept);
  EXPECT_FALSE(accept);
  EXPECT_EQ(BoundsOf(window_->Image1), Bounds(294, 15, 290, 411));
}

// Opens the menu with a right click at (20, 30) on the page and returns where
// it showed and which items were usable.
struct MenuSeen {
  QPoint at;
  std::vector<bool> enabled;
};

MenuSeen RightClick(TqvPrevForm* window) {
  MenuSeen seen;
  QTimer::singleShot(0, [&] {
    QMenu* menu = window->PopupMenu1->ShownMenu();
    if (!menu) return;
    seen.at = menu->pos();
    for (QAction* action : menu->actions()) seen.enabled.push_back(action->isEnabled());
    menu->close();
  });
  window->Image1MouseDown(nullptr, mbRight, {}, 20, 30);
  return seen;
}

TEST_F(MouseTest, TheRightButtonOpensTheMenuAtTheClick) {
  const MenuSeen seen = RightClick(window_);
  const TPoint expected = window_->Image1->ClientToScreen(Point(20, 30));
  EXPECT_EQ(seen.at, QPoint(expected.X, expected.Y));
  EXPECT_EQ(seen.enabled, (std::vector<bool>{true, true, true, true}));
}

class NoPrinterTest : public PreviewWindowTest {
 protected:
  NoPrinterTest() : PreviewWindowTest("none.json") {}
};

TEST_F(NoPrinterTest, OnlyPageCopyAndCancelAreUsableAndThePaperIsTheDesignOne) {
  ASSERT_TRUE(prev_->NoPrinter());
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(RightClick(window_).enabled, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(window_->StatusBar->Panels()->Items(0)->Text(),
            " Page  1/1  " + prev_->DesignPaperName());
}

}  // namespace
