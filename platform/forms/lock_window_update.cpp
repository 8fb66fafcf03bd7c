#include "platform/forms/lock_window_update.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& LockedWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

BOOL LockWindowUpdate(HWND window) {
  QPointer<QWidget>& locked = LockedWindow();
  auto* widget = static_cast<QWidget*>(window);
  if (!widget) {
    // Enabling updates again schedules the repaint of the whole window.
    if (locked) locked->setUpdatesEnabled(true);
    locked = nullptr;
    return 1;
  }
  if (locked) return 0;
  locked = widget;
  widget->setUpdatesEnabled(false);
  return 1;
}
