// The mouse on the page: it reaches the image through the frame on top,
// dragging moves image, frame and shadow together, and the zoom steps after
// a drag start from the stored corner (out) or the dropped one (in); the
// right button opens the menu, without the screen commands when no printer
// is installed.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/popup_menu.h"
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
