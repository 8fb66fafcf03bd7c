/*
 * Keeps one Qt override cursor in step with cursor_ and asks Qt for the primary screen's geometry
 * on each call, so nothing about the screen is cached.
 */
#include "platform/forms/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/cursor_shape.h"
#include "platform/graphics/geometry.h"

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  // Qt stacks override cursors, so the old one is popped before the new one is pushed: going from
  // crHourGlass to crCross leaves one entry, not two.
  if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor_ != crDefault) QGuiApplication::setOverrideCursor(QCursor(CursorShape(cursor_)));
}

int TScreen::Width() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

TScreen* Screen() {
  static TScreen screen;
  return &screen;
}

TRect TScreen::WorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return Bounds(area.x(), area.y(), area.width(), area.height());
}
