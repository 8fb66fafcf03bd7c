/*
 * Tracks the Alt keys from synthesised events and turns a Print Screen press into a clipboard
 * bitmap. keybd_event updates the Alt state or calls TakePicture, which chooses between window and
 * screen by that state. The state is one table for the whole process, so an Alt press must come
 * before the Print Screen press it is to affect.
 */
#include "platform/forms/keyboard_events.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/forms/clipboard.h"
#include "platform/graphics/bitmap.h"

namespace {

// Whether each Alt key is held, as the synthesised events left it.
struct AltKeys {
  bool generic = false;
  bool left = false;
  bool right = false;

  // The three keys are kept apart, so releasing VK_MENU while VK_LMENU is still down leaves Alt
  // held.
  bool Held() const { return generic || left || right; }
  // Returns the flag to update, or null for a key that is not Alt.
  bool* Of(BYTE vk) {
    switch (vk) {
      case VK_MENU:
        return &generic;
      case VK_LMENU:
        return &left;
      case VK_RMENU:
        return &right;
      default:
        return nullptr;
    }
  }
};

AltKeys& Alt() {
  static AltKeys keys;
  return keys;
}

// Null for a window that has no top-level widget behind it; WindowToTake then goes on searching.
QWidget* WidgetOf(const QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == window) return widget;
  return nullptr;
}

// The active top-level window, else the modal one, else the visible
// top-level window created last. A window that was hidden while active is
// not taken.
QWidget* WindowToTake() {
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  QWindow* modal = QGuiApplication::modalWindow();
  QWidget* modalWidget = modal && modal->isVisible() ? WidgetOf(modal) : nullptr;
  if (modalWidget) return modalWidget;
  const QWindowList windows = QGuiApplication::topLevelWindows();
  // Walks the list from its end to reach the latest window first, skipping types such as popups
  // and tool tips.
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    if (!(*window)->isVisible()) continue;
    const Qt::WindowType type = (*window)->type();
    if (type != Qt::Window && type != Qt::Dialog) continue;
    if (QWidget* widget = WidgetOf(*window)) return widget;
  }
  return nullptr;
}

// The window with the frame the window system draws around it, else its
// client area.
QImage WindowPicture(QWidget* window) {
  const QRect frame = window->frameGeometry();
  QScreen* screen = window->screen();
  const bool drawsFrames = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!drawsFrames || !screen || frame == window->geometry()) return window->grab().toImage();
  // The grab takes coordinates relative to the screen, while the frame's are global. A frame at x
  // = 1930 on a screen that begins at 1920 is grabbed from x = 10.
  const QPoint origin = screen->geometry().topLeft();
  return screen
      ->grabWindow(0, frame.x() - origin.x(), frame.y() - origin.y(), frame.width(), frame.height())
      .toImage();
}

QImage Picture(bool windowOnly) {
  if (windowOnly) {
    QWidget* window = WindowToTake();
    return window ? WindowPicture(window) : QImage();
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->grabWindow(0).toImage() : QImage();
}

void TakePicture(bool windowOnly) {
  const QImage picture = Picture(windowOnly);
  if (picture.isNull()) return;
  TBitmap bitmap;
  bitmap.SetImage(picture);
  Clipboard()->Assign(&bitmap);
}

}  // namespace

void keybd_event(BYTE vk, BYTE, DWORD flags, ULONG_PTR) {
  const bool down = (flags & KEYEVENTF_KEYUP) == 0;
  if (bool* alt = Alt().Of(vk)) {
    *alt = down;
    return;
  }
  if (vk == VK_SNAPSHOT && down) TakePicture(Alt().Held());
}
