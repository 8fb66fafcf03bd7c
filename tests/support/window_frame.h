// For tests that need a window manager: waits until the window system has
// framed a shown top-level window.
#pragma once

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// True once the window has a frame around its client area; false where
// nothing frames windows (the offscreen platform, an X server without a
// window manager) or when no frame came within timeoutMs.
inline bool WaitForWindowFrame(QWidget* window, int timeoutMs = 3000) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  if (!QTest::qWaitForWindowExposed(window, timeoutMs)) return false;
  QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    if (window->frameGeometry() != window->geometry()) return true;
    QTest::qWait(20);
  }
  return false;
}

constexpr const char* kNeedsWindowManager = "needs an X server with a window manager";
