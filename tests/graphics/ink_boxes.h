// Where a rendered page puts its frames and texts: the bounding boxes of the
// blue frames and of the dark ink inside each, in millimetres.
#pragma once

#include <QImage>
#include <QRectF>
#include <vector>

struct FramedInk {
  QRectF frame;
  QRectF ink;  // empty when the frame holds no dark ink
};

// Frames in reading order (top to bottom, then left to right).
std::vector<FramedInk> FramedInkBoxes(const QImage& image, double millimetresPerPixel);
