// What a shown widget has on the screen: its window's backing store once the
// pending paints are done, rather than a fresh rendering of the widget as
// grab() makes. Pixels a paint left out still hold what was there before.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// Runs the event loop until a round of events brings no paint and no update
// request: a repaint asked for while painting comes rounds later.
inline void FinishPaints() {
  struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
      const QEvent::Type type = event->type();
      if (type == QEvent::UpdateRequest || type == QEvent::UpdateLater || type == QEvent::Paint)
        painted = true;
      return false;
    }
  } watch;
  QCoreApplication::instance()->installEventFilter(&watch);
  do {
    watch.painted = false;
    QCoreApplication::processEvents();
  } while (watch.painted);
  QCoreApplication::instance()->removeEventFilter(&watch);
}

// The widget's pixels in the backing store as they are now.
inline QImage ScreenPixels(QWidget* widget) {
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint());
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage OnScreen(QWidget* widget) {
  FinishPaints();
  return ScreenPixels(widget);
}
