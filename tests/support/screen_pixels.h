// What a shown widget has on the screen: its window's backing store, after
// the pending paints, rather than a fresh rendering of the widget as grab()
// makes. Pixels a paint left out still hold what was there before.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage OnScreen(QWidget* widget) {
  QCoreApplication::processEvents();
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint());
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}
