/*
 * Finds the blue frames on a rendered page and measures the dark ink inside each. A flood fill
 * gathers blue pixels into boxes, which are sorted and then scanned one by one for dark pixels.
 * Work is done in whole pixels, and only the results are scaled to millimetres.
 */
#include "ink_boxes.h"

#include <algorithm>

namespace {

bool IsBlue(QRgb p) { return qBlue(p) - std::max(qRed(p), qGreen(p)) > 60; }
bool IsDark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 120; }

// Blue areas joined across gaps of up to two pixels (dashed or faint lines).
std::vector<QRect> BlueAreas(const QImage& image) {
  const int w = image.width(), h = image.height();
  std::vector<char> seen(size_t(w) * h, 0);
  std::vector<QRect> areas;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (seen[size_t(y) * w + x] || !IsBlue(image.pixel(x, y))) continue;
      QRect area(x, y, 1, 1);
      std::vector<QPoint> open{{x, y}};
      // Marked when queued, not when taken out, so no pixel is queued twice.
      seen[size_t(y) * w + x] = 1;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        area |= QRect(p, QSize(1, 1));
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            // Blue at x = 10 reaches blue at 12 directly, but not at 13.
            const int nx = p.x() + dx, ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            char& visited = seen[size_t(ny) * w + nx];
            if (!visited && IsBlue(image.pixel(nx, ny))) {
              visited = 1;
              open.push_back({nx, ny});
            }
          }
      }
      if (area.width() > 5 && area.height() > 5) areas.push_back(area);
    }
  return areas;
}

}  // namespace

std::vector<FramedInk> FramedInkBoxes(const QImage& source, double millimetresPerPixel) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::vector<QRect> frames = BlueAreas(image);
  std::sort(frames.begin(), frames.end(), [](const QRect& a, const QRect& b) {
    return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
  });
  const auto mm = [&](const QRect& r) {
    return QRectF(r.left() * millimetresPerPixel, r.top() * millimetresPerPixel,
                  r.width() * millimetresPerPixel, r.height() * millimetresPerPixel);
  };
  std::vector<FramedInk> found;
  for (const QRect& frame : frames) {
    QRect ink;
    // Skips three pixels on each side to leave out the frame's own line: bottom() is inclusive, so
    // a frame from 10 to 29 is scanned from 13 to 26.
    for (int y = frame.top() + 3; y < frame.bottom() - 2; ++y)
      for (int x = frame.left() + 3; x < frame.right() - 2; ++x)
        if (IsDark(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    found.push_back({mm(frame), ink.isEmpty() ? QRectF() : mm(ink)});
  }
  return found;
}
