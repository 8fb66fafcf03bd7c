#include "platform/forms/lock_window_update.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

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
    // Enabling updates again schedules the repaint of the whole window. An
    // update request that was delivered while the window was locked was
    // dropped, and the window asks for no other until it is shown again: a
    // fresh request gets its painting going.
    if (locked) {
      locked->setUpdatesEnabled(true);
      if (QWindow* native = locked->windowHandle()) native->requestUpdate();
    }
    locked = nullptr;
    return 1;
  }
  if (locked) return 0;
  locked = widget;
  widget->setUpdatesEnabled(false);
  return 1;
}
