// LockWindowUpdate: a locked window and its children do not paint until the
// lock goes; one window at a time holds it.
#include "platform/forms/lock_window_update.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

class PaintCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

struct ShownWindow {
  ShownWindow() {
    window->resize(200, 100);
    child->setGeometry(10, 10, 50, 50);
    window->show();
    QApplication::processEvents();
  }
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  PaintCounter* child = new PaintCounter(window.get());
};

TEST(LockWindowUpdate, ALockedWindowPaintsOnlyOnceTheLockGoes) {
  ShownWindow shown;
  ASSERT_TRUE(LockWindowUpdate(shown.window.get()));
  const int before = shown.child->paints;
  shown.child->update();
  QApplication::processEvents();
  EXPECT_EQ(shown.child->paints, before);

  EXPECT_TRUE(LockWindowUpdate(nullptr));
  QApplication::processEvents();
  EXPECT_GT(shown.child->paints, before);
  EXPECT_TRUE(shown.window->updatesEnabled());
}

// A repaint asked for before the lock and due while it holds: once the lock
// goes, the window paints again, now and for later changes.
TEST(LockWindowUpdate, ARepaintDueWhileLockedDoesNotStopLaterPaints) {
  ShownWindow shown;
  shown.child->update();
  ASSERT_TRUE(LockWindowUpdate(shown.window.get()));
  // Long enough for the window's update request to come.
  QTest::qWait(100);
  LockWindowUpdate(nullptr);
  QTest::qWait(100);
  const int before = shown.child->paints;
  shown.child->update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.child->paints > before; }, 1000));
}

TEST(LockWindowUpdate, OneWindowAtATime) {
  ShownWindow first;
  ShownWindow second;
  ASSERT_TRUE(LockWindowUpdate(first.window.get()));
  EXPECT_FALSE(LockWindowUpdate(second.window.get()));
  EXPECT_TRUE(second.window->updatesEnabled());
  LockWindowUpdate(nullptr);
  EXPECT_TRUE(LockWindowUpdate(second.window.get()));
  LockWindowUpdate(nullptr);
}

TEST(LockWindowUpdate, ADestroyedWindowReleasesTheLock) {
  auto gone = std::make_unique<ShownWindow>();
  ASSERT_TRUE(LockWindowUpdate(gone->window.get()));
  gone.reset();
  ShownWindow next;
  EXPECT_TRUE(LockWindowUpdate(next.window.get()));
  LockWindowUpdate(nullptr);
}

}  // namespace
